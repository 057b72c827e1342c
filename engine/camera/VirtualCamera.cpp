/*
 * Keeps a program-wide list of enabled virtual cameras and picks the one to show. Enabling a
 * camera lists and stamps it; disabling or destroying it takes it off the list, so the list keeps
 * no pointer to a dead camera.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/FramingTransposer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<VirtualCamera*>& Registry() {
  static std::vector<VirtualCamera*> all;
  return all;
}
std::uint64_t nextStamp = 0;
}  // namespace

VirtualCamera::~VirtualCamera() {
  Unlist();
}

const std::vector<VirtualCamera*>& VirtualCamera::All() {
  return Registry();
}

VirtualCamera* VirtualCamera::Highest() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : Registry()) {
    // Stamps are unique, so equal priorities still have one winner: of two cameras at 10 stamped 3
    // and 7, the one stamped 7 is chosen.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->enabledStamp_ > best->enabledStamp_))
      best = v;
  }
  return best;
}

FramingTransposer* VirtualCamera::body() const {
  return GetComponent<FramingTransposer>();
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
  const std::uint64_t frame = Time::frameCount();
  if (frame == updatedFrame_) return;
  // Marked before the body runs, so a nested call in the same frame returns at once.
  updatedFrame_ = frame;
  if (FramingTransposer* b = body(); b && b->enabled()) b->MutateCameraState(*this, deltaTime);
  previousStateValid_ = true;
}

CameraState VirtualCamera::State() const {
  const Transform& t = transform();
  return {t.position(), t.rotation(), lens};
}

void VirtualCamera::Reflect(FieldVisitor& v) {
  Visit(v, "priority", priority);
  Visit(v, "follow", follow);
  Visit(v, "lens", lens);
}

void VirtualCamera::OnEnable() {
  if (!listed_) Registry().push_back(this);
  listed_ = true;
  enabledStamp_ = ++nextStamp;
  previousStateValid_ = false;
  // No real frame has this number, so a camera enabled again within a frame it was already updated
  // in can still be placed.
  updatedFrame_ = ~std::uint64_t{0};
}

void VirtualCamera::OnDisable() {
  Unlist();
}

void VirtualCamera::Unlist() {
  if (!listed_) return;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  listed_ = false;
}

}  // namespace engine
