#pragma once
// The UI graphics under a screen point, top-most first: graphics that catch the pointer
// (raycastTarget), lie inside every mask around them and have no canvas group above them
// that lets the pointer through.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/RaycastResult.h"

namespace engine {

class UiRaycaster {
 public:
  static void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results);
  static bool HitsAny(glm::vec2 screenPoint);
};

}  // namespace engine
