#pragma once
#include <glm/glm.hpp>

namespace engine {

// A ray hit on one collider's shape before it becomes a RaycastHit; cheap to make per candidate.
struct ShapeHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  int triangleIndex = -1;
  glm::vec3 barycentric{0.0f};
};

}  // namespace engine
