#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

// One object under a screen point: a UI graphic or a world object.
struct RaycastResult {
  Ref<GameObject> gameObject;
  bool isUi = false;
  float distance = 0.0f;  // from the camera (0 for overlay canvases)
  glm::vec2 screenPosition{0.0f};
  glm::vec3 worldPosition{0.0f};
  Ref<Camera> eventCamera;  // empty for overlay canvases and world hits

  bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace engine
