/*
 * Gives game code static calls that end in the PhysicsWorld of the moment. Nothing is stored here:
 * the world is fetched at every call, and gravity and the trigger setting are fields of that
 * world, so a value set through this class belongs to the world that was current then. The
 * overloads only repack their arguments into a Ray or a result list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  // The hit is thrown away. Sharing the other overload's path keeps the yes or no answer the same
  // as there, but saves no work over asking for the hit.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // The direction goes in as given; it is not normalised at this level.
  return PhysicsWorld::Current().Raycast(Ray{origin, direction}, hit, maxDistance, layerMask,
                                         triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(Ray{origin, direction}, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers, out);
  return out;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  // The list belongs to the caller, the colliders in it do not.
  std::vector<Collider*> out;
  PhysicsWorld::Current().OverlapSphere(centre, radius, layerMask, triggers, out);
  return out;
}

bool Physics::queriesHitTriggers() {
  return PhysicsWorld::Current().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool on) {
  PhysicsWorld::Current().queriesHitTriggers = on;
}
// Returned by value, so changing the result leaves the world's gravity alone; use SetGravity for
// that.
glm::vec3 Physics::gravity() {
  return PhysicsWorld::Current().gravity;
}
void Physics::SetGravity(const glm::vec3& g) {
  PhysicsWorld::Current().gravity = g;
}
void Physics::SyncTransforms() {
  PhysicsWorld::Current().SyncTransforms();
}

}  // namespace engine
