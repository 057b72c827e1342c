/*
 * Casts a centre ray and two rays shifted sideways from it, picks the hit that decides and maps a
 * hit object back to its band model. Cast ties the steps together, and Nearest holds the tie rule
 * on its own, without touching physics.
 */
#include "puzzle/RingProbe.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "frame/NameCode.h"
#include "puzzle/RingAni.h"

namespace {
std::optional<engine::RaycastHit> One(const glm::vec3& origin, const glm::vec3& direction) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, hit, RingProbe::kMaxDistance, 1 << NameCode::Layer13,
                                engine::QueryTriggerInteraction::Ignore))
    return std::nullopt;
  return hit;
}

// Needs a hit in a; a missing b counts as farther than any hit.
bool NotFarther(const std::optional<engine::RaycastHit>& a, const std::optional<engine::RaycastHit>& b) {
  return !b || a->distance <= b->distance;
}
}  // namespace

std::optional<engine::RaycastHit> RingProbe::Nearest(const std::optional<engine::RaycastHit>& ray1,
                                                     const std::optional<engine::RaycastHit>& ray2,
                                                     const std::optional<engine::RaycastHit>& centre) {
  if (ray1 && NotFarther(ray1, ray2) && NotFarther(ray1, centre)) return ray1;
  if (ray2 && NotFarther(ray2, ray1) && NotFarther(ray2, centre)) return ray2;
  // Reached when the centre hit is strictly nearer than both side hits, or when nothing was hit.
  // With ray 1 at 3, ray 2 missing and the centre at 2, ray 1 loses and the centre is returned.
  return centre;
}

std::optional<RingProbe::Result> RingProbe::Cast(const glm::vec3& origin, const glm::vec3& direction,
                                                 const glm::vec3& side, float offset) {
  // Transforms moved since the last physics step must reach the colliders first, or the rays would
  // test old positions.
  engine::Physics::SyncTransforms();
  std::optional<engine::RaycastHit> centre = One(origin, direction);
  // The shift is offset times the length of side, so side should be a unit vector for offset to be
  // a distance.
  std::optional<engine::RaycastHit> ray1 = One(origin + offset * side, direction);
  std::optional<engine::RaycastHit> ray2 = One(origin - offset * side, direction);
  std::optional<engine::RaycastHit> nearest = Nearest(ray1, ray2, centre);
  if (!nearest) return std::nullopt;
  return Result{*nearest, centre};
}

RingAni* RingProbe::BandOf(const engine::RaycastHit& hit) {
  engine::GameObject* go = hit.gameObject();
  if (!go) return nullptr;
  if (auto* ani = go->GetComponent<RingAni>()) return ani;
  return go->GetComponentInParent<RingAni>();
}
