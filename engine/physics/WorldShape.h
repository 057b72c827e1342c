#pragma once
// A collider's shape placed in the world, refreshed when its object moves: what overlap tests
// between colliders read. Mesh shapes take part only by their bounds here.
#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

struct WorldShape {
  enum class Kind { None, Sphere, Capsule, Box, Mesh };

  Kind kind = Kind::None;
  Bounds aabb;
  glm::vec3 centre{0.0f};                                 // sphere and box
  float radius = 0.0f;                                    // sphere and capsule
  glm::vec3 p0{0.0f}, p1{0.0f};                           // capsule segment
  glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box, unit
  glm::vec3 half{0.0f};                                   // box

  bool OverlapsAabb(const WorldShape& other) const {
    return aabb.min.x <= other.aabb.max.x && aabb.max.x >= other.aabb.min.x &&
           aabb.min.y <= other.aabb.max.y && aabb.max.y >= other.aabb.min.y &&
           aabb.min.z <= other.aabb.max.z && aabb.max.z >= other.aabb.min.z;
  }
  // Touching counts. Pairs with a mesh (or an empty shape) compare bounds only.
  static bool Overlaps(const WorldShape& a, const WorldShape& b);
  // Exact for spheres, capsules and boxes; bounds for meshes (which test their triangles).
  bool OverlapsSphere(const glm::vec3& c, float r) const;
};

}  // namespace engine
