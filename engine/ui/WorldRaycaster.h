#pragma once
// Finds what lies under the pointer in the 3D world, for taps that hit no UI. The physics
// module provides one; the event system asks every registered one and takes the nearest hit.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

class WorldRaycaster {
 public:
  virtual ~WorldRaycaster() = default;
  // The nearest object under the screen point and its distance; null when nothing is hit.
  virtual GameObject* Raycast(glm::vec2 screenPoint, float& distance) = 0;
};

}  // namespace engine
