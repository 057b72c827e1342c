/*
 * Turns pointer drags on a band's handle into length changes of that band. Pointer down records
 * the world point under the finger, each drag event measures the move since the last point and
 * passes a signed step to the band, and pointer up reports the end of the drag. All three do
 * nothing while isDrag is off.
 */
#include "puzzle/DragBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "frame/GlobalModelMgr.h"
#include "puzzle/LevelContext.h"
#include "puzzle/RingAni.h"
#include "services/VibratorManager.h"

namespace {
constexpr float kTiny = 0.00001f;
}

void DragBox::Awake() { SetDrag(isDrag); }

void DragBox::Start() { Band(); }

RingAni* DragBox::Band() {
  // Looked up again after a reuse: the handle may now sit on another band.
  if (!ring) ring.reset(gameObject().GetComponentInParent<RingAni>());
  return ring.get();
}

void DragBox::SetDrag(bool on) {
  isDrag = on;
  if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(on);
}

glm::vec3 DragBox::WorldUnder(const glm::vec2& screen) const {
  const engine::Camera* cam = engine::Camera::main();
  // Without a camera the handle's own position comes back, which OnDrag then drops as lying inside
  // the dead zone.
  if (!cam) return transform().position();
  const float depth = cam->WorldToScreenPoint(transform().position()).z;
  return cam->ScreenToWorldPoint(glm::vec3(screen, depth));
}

void DragBox::OnPointerDown(engine::PointerEventData& eventData) {
  if (!isDrag) return;
  oldPosition = glm::vec3(eventData.position, 0.0f);
  oldDragPos = WorldUnder(eventData.position);
}

void DragBox::OnDrag(engine::PointerEventData& eventData) {
  if (!isDrag || !Band() || ring->IsLeaving()) return;
  VibratorManager::Trigger(0);
  const glm::vec3 p = WorldUnder(eventData.position);
  const glm::vec3 delta = p - oldDragPos;
  oldDragPos = p;
  const float m = glm::length(delta);
  const glm::vec3 u = m > kTiny ? delta / m : glm::vec3(0.0f);
  // The axis stays zero when a handle is missing or both coincide; the cosine is then 0 and
  // neither branch below runs.
  glm::vec3 a(0.0f);
  if (ring->dragBoxHead && ring->dragBoxEnd) {
    const glm::vec3 axis = ring->dragBoxHead->position() - ring->dragBoxEnd->position();
    if (glm::length(axis) > kTiny) a = glm::normalize(axis);
  }
  // Tested after oldDragPos has moved on, so a move ending in the dead zone is dropped, not added
  // to the next one.
  if (glm::length(p - transform().position()) <= kDeadZone) return;
  const float c = glm::dot(u, a);
  const GlobalModelMgr* tuning = LevelContext::Tuning();
  const float step = m * (tuning ? tuning->dragSpeed : 0.1f);
  // Outward gives a negative step on either side. With a speed of 0.1, a move of 0.5 from end
  // towards head passes -0.05 for the head handle and 0.05 for the end handle.
  if (c > kAxisCos) ring->RingDragDeformUpdate(isHead, isHead ? -step : step);
  else if (c < -kAxisCos) ring->RingDragDeformUpdate(isHead, isHead ? step : -step);
}

void DragBox::OnPointerUp(engine::PointerEventData&) {
  if (!isDrag || !Band() || ring->IsLeaving()) return;
  ring->DragMouseUpUpdate(isHead);
}
