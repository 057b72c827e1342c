/*
 * Measures a box, tests points against it and grows it to take in more points.
 */
#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box by its corners.
struct Bounds {
  // A default box is the origin point, which Encapsulate then keeps inside.
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  // Points on a face count as inside.
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
  }
  void Encapsulate(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
