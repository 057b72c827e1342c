#pragma once
// Conversions between world, screen and canvas positions, for effects that fly from the 3D
// board into the UI and between UI elements of different anchors.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

class TransformTools : public engine::Component {
 public:
  // Where `worldPos` appears on the UI canvas, through the main camera, relative to the canvas
  // centre in canvas units.
  static glm::vec2 WorldPosToUI(const glm::vec3& worldPos);
  // The local point of `selfTrans`'s parent rectangle at which `selfTrans` sits over
  // `targetTrans`, whatever the anchors of the two. Without `canvas`, the UI canvas; the
  // conversion goes through that canvas's world camera (none: overlay pixels).
  static glm::vec2 ConvertUIPosWithDiffAnchorPresets(engine::RectTransform* selfTrans,
                                                     engine::RectTransform* targetTrans,
                                                     engine::Canvas* canvas = nullptr);
  // Moves a 3D object onto the UI canvas over the point where it is seen, as a UI object.
  // A zero `scale` stands for (100, 100, 100), a zero `rotation` for (33, 142, -19) degrees.
  static void ConvertToRectTransform(engine::Transform* selfTransform, const glm::vec3& scale,
                                     const glm::vec3& rotation);
  // The direction of (x, y) from the x axis in degrees, taken into 0..360, minus 90.
  static float CalculaAngle(float x, float y);
};
