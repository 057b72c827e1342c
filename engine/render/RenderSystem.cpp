/*
 * Rebuilds one draw list from scratch on each BuildDrawList call: cameras are copied and sorted by
 * depth, lights are flattened into plain values, then each camera takes one Begin, Collect, End
 * round through the shared ScenePass. Overlay passes come last and append to the same list, which
 * is why they cover the 3D image.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Logs whatever the callback throws under the name `what`, so that one failing hook or overlay
// does not end the frame. Anything it appended before throwing stays in the list.
template <class Fn>
void Guarded(const char* what, Fn fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + ": unknown exception");
  }
}

bool Clears(const Camera& c) {
  return c.clearFlags == CameraClearFlags::SolidColor || c.clearFlags == CameraClearFlags::Skybox;
}

}  // namespace

RenderSystem& RenderSystem::Current() {
  return Runtime::Current().System<RenderSystem>();
}

int RenderSystem::AddOverlayPass(OverlayPass pass, int order) {
  Overlay o{++lastOverlay_, order, std::move(pass)};
  // upper_bound finds the first larger order, so an equal one goes behind those present: adding 5
  // to orders 0, 5, 10 inserts at index 2.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int value, const Overlay& e) { return value < e.order; });
  overlays_.insert(at, std::move(o));
  return lastOverlay_;
}

void RenderSystem::RemoveOverlayPass(int id) {
  overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(),
                                 [id](const Overlay& o) { return o.id == id; }),
                  overlays_.end());
}

void RenderSystem::Background(const Camera& camera) {
  const glm::vec4 r = camera.pixelRect();
  const float h = static_cast<float>(Screen::height());
  // The rect counts y up from the bottom, the list down from the top: h 600 with y 0 and height
  // 200 gives top 400, bottom 600.
  const float top = h - r.y - r.w, bottom = h - r.y;
  const glm::vec4 c = camera.backgroundColor;
  const DrawVertex corners[4] = {{{r.x, top}, c, {0, 0}},
                                 {{r.x + r.z, top}, c, {1, 0}},
                                 {{r.x + r.z, bottom}, c, {1, 1}},
                                 {{r.x, bottom}, c, {0, 1}}};
  list_.AddQuad(corners);
}

void RenderSystem::BuildDrawList() {
  list_.Clear();
  pass_.ResetStats();

  cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  // Few cameras; an insertion sort keeps equal depths in enabling order without a buffer.
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j - 1]->depth > cameras_[j]->depth; --j)
      std::swap(cameras_[j - 1], cameras_[j]);

  lights_.clear();
  // Negated because shading needs the direction toward the light.
  for (const Light* l : Light::Active())
    lights_.push_back(
        {-l->transform().forward(), glm::vec3(l->color) * l->intensity, l->cullingMask});

  const glm::vec2 screen(Screen::size());
  for (size_t i = 0; i < cameras_.size(); ++i) {
    Camera& cam = *cameras_[i];
    // The hook runs before the flags, rect and matrix are read, so its changes to them count in
    // this frame; the depth order is already fixed.
    Guarded("Camera.onPreRender", [&] { Camera::onPreRender().Invoke(cam); });
    if (Clears(cam)) {
      const glm::vec4 r = cam.pixelRect();
      const bool full =
          r.x <= 0.5f && r.y <= 0.5f && r.z >= screen.x - 0.5f && r.w >= screen.y - 0.5f;
      if (i == 0 && full)
        list_.clearColor = cam.backgroundColor;
      else
        Background(cam);
    }
    pass_.Begin(cam, ambientColor, lights_);
    for (Renderer* r : Renderer::Active()) {
      const int layer = r->gameObject().layer();
      // The range test comes first because shifting by a value outside 0 to 31 is undefined.
      if (layer < 0 || layer > 31 || !(cam.cullingMask & (1 << layer))) continue;
      pass_.SetLayer(layer);
      r->Collect(pass_);
    }
    pass_.End(list_);
    Guarded("Camera.onPostRender", [&] { Camera::onPostRender().Invoke(cam); });
  }

  for (size_t i = 0; i < overlays_.size(); ++i)
    Guarded("overlay pass", [&] { overlays_[i].pass(list_); });
}

}  // namespace engine
