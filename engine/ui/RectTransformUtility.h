#pragma once
// Conversions between screen points (pixels, origin bottom-left) and UI rectangles. The camera
// is the canvas's event camera; null stands for a screen-space overlay canvas, whose world units
// are screen pixels.
#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
  static Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint);
  // The point of the rectangle's plane under the screen point; false when the ray misses the
  // plane (parallel, or the plane lies behind the camera).
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                 const Camera* camera, glm::vec3& worldPoint);
  // The same point in the rectangle's local units (relative to its pivot).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                 const Camera* camera, glm::vec2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                           const Camera* camera);
};

}  // namespace engine
