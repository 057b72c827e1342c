/*
 * Static calls that start a movement of scale, colour, position, anchored position or rotation and
 * return at once, leaving the work to a component on the object. Durations are in seconds, and one
 * of 0 or less still lands, and completes, on the driver's next update. The returned driver is a
 * component of the animated object, so the caller must not delete it.
 */
#pragma once
// Entry points of the constant-rate drivers: each takes the driver of its kind on the object
// (adding one the first time), starts it, clears its completion action and returns it, so a
// caller may chain ->OnComplete(...).
#include <glm/glm.hpp>

#include "services/VellTweenAnchorPosDriver.h"
#include "services/VellTweenColorDriver.h"
#include "services/VellTweenPositionDriver.h"
#include "services/VellTweenRotationDriver.h"
#include "services/VellTweenScaleDriver.h"

namespace engine {
// Declarations are enough here because the signatures take these types by reference; the source
// file includes the full headers.
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class VellTweenExtension {
 public:
  VellTweenExtension() = delete;

  static VellTweenScaleDriver* VellTweenDoScale(engine::Transform& t, const glm::vec3& target, float duration);
  static VellTweenColorDriver* VellTweenDoColor(engine::Image& image, const glm::vec4& target, float duration);
  // Moves to the given alpha from the present one, keeping the other channels as they are at the
  // call.
  static VellTweenColorDriver* VellTweenDoFade(engine::Image& image, float alpha, float duration);

  // The target is a world position here and one relative to the parent in the local variant.
  static VellTweenPositionDriver* VellTweenDoMove(engine::Transform& t, const glm::vec3& target, float duration);
  static VellTweenPositionDriver* VellTweenDoLocalMove(engine::Transform& t, const glm::vec3& target,
                                                       float duration);

  static VellTweenAnchorPosDriver* VellTweenDoAnchorMove(engine::RectTransform& rect, const glm::vec2& target,
                                                         float duration);
  // The other coordinate is read once, at the call, and becomes part of the target.
  static VellTweenAnchorPosDriver* VellTweenDoAnchorMoveX(engine::RectTransform& rect, float x, float duration);
  static VellTweenAnchorPosDriver* VellTweenDoAnchorMoveY(engine::RectTransform& rect, float y, float duration);

  // Angles are in degrees and each axis runs straight from its present number to the target
  // number.
  static VellTweenRotationDriver* VellTweenDoEuler(engine::Transform& t, const glm::vec3& target, float duration);
  static VellTweenRotationDriver* VellTweenDoEulerX(engine::Transform& t, float x, float duration);
  static VellTweenRotationDriver* VellTweenDoEulerY(engine::Transform& t, float y, float duration);
  static VellTweenRotationDriver* VellTweenDoEulerZ(engine::Transform& t, float z, float duration);
  static VellTweenRotationDriver* VellTweenDoLocalEuler(engine::Transform& t, const glm::vec3& target,
                                                        float duration);
  static VellTweenRotationDriver* VellTweenDoLocalEulerX(engine::Transform& t, float x, float duration);
  static VellTweenRotationDriver* VellTweenDoLocalEulerY(engine::Transform& t, float y, float duration);
  static VellTweenRotationDriver* VellTweenDoLocalEulerZ(engine::Transform& t, float z, float duration);

 private:
  // `axis` is 0 for x, 1 for y and 2 for z; `isLocal` picks both the angles read and the angles
  // written.
  static VellTweenRotationDriver* EulerAxis(engine::Transform& t, int axis, float value, float duration,
                                            bool isLocal);
};
