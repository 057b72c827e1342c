#pragma once
// Physics queries in the style game code expects, over the current runtime's PhysicsWorld.
// Layer masks are ints with bit n for layer n (see LayerMask). A ray's direction need not be
// unit; distances are along the unit direction. A ray that starts inside a collider does not
// hit that collider.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  // What a ray cast sees unless told otherwise: every layer but "Ignore Raycast".
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest hit.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // One hit per collider on the ray, in no particular order (as in the engine the game was
  // written for): sort by distance where order matters.
  static std::vector<RaycastHit> RaycastAll(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside the sphere (a mesh only where its triangles come that close).
  // The pointers stay valid until a collider is destroyed.
  static std::vector<Collider*> OverlapSphere(
      const glm::vec3& centre, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Whether queries that use the global setting see triggers (true by default).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);
  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
  static void SyncTransforms();
};

}  // namespace engine
