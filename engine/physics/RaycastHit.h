#pragma once
// What a ray met: where, the surface normal there, how far along the ray, and which collider.
// Holds the collider by a handle, so a hit kept across frames reads as empty once its
// collider is gone.
#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  // The triangle of a mesh collider (its index in the mesh's index list / 3); -1 otherwise.
  int triangleIndex = -1;
  glm::vec3 barycentricCoordinate{0.0f};
  Ref<Collider> collider;

  Transform* transform() const;
  GameObject* gameObject() const;
  Rigidbody* rigidbody() const;

  // Field by field, so a list of hits can refuse a hit it already holds.
  bool operator==(const RaycastHit& o) const;
};

}  // namespace engine
