/*
 * Turns a screen point into a ray from the main camera and returns the object of the nearest
 * collider hit. A missing camera, a point outside its pixel rectangle or a miss gives null and
 * leaves distance untouched. InstallPhysicsPointer reuses a raycaster the runtime already has.
 */
#include "engine/physics/PhysicsPointerRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

GameObject* PhysicsPointerRaycaster::Raycast(glm::vec2 screenPoint, float& distance) {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  const glm::vec4 r = cam->pixelRect();
  if (screenPoint.x < r.x || screenPoint.y < r.y || screenPoint.x > r.x + r.z ||
      screenPoint.y > r.y + r.w)
    return nullptr;
  const Ray ray = cam->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
  // As far as the far plane along this ray.
  const float along = glm::dot(ray.direction, cam->transform().forward());
  const float depth = cam->farClipPlane - cam->effectiveNear();
  // A slanted ray needs more length to cross the same depth: depth 100 with along 0.8 gives 125.
  // Near zero or below, the division would blow up or turn negative, so the ray is unlimited.
  const float maxDistance = along > 1e-6f ? depth / along : Physics::Infinity;
  RaycastHit hit;
  if (!Physics::Raycast(ray, hit, maxDistance, eventMask & cam->cullingMask)) return nullptr;
  distance = hit.distance;
  return hit.gameObject();
}

PhysicsPointerRaycaster& InstallPhysicsPointer() {
  Runtime& rt = Runtime::Current();
  EventSystem& events = rt.System<EventSystem>();
  PhysicsPointerRaycaster* raycaster = rt.FindSystem<PhysicsPointerRaycaster>();
  if (!raycaster) raycaster = &rt.Install<PhysicsPointerRaycaster>();
  events.AddWorldRaycaster(raycaster);
  return *raycaster;
}

}  // namespace engine
