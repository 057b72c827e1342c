/*
 * Turns linear blend progress into the incoming camera's weight by picking an easing curve for the
 * style. Progress is clamped first, so overshoot counts as 1.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include <algorithm>

#include "engine/tween/Ease.h"

namespace engine {

float CameraBlendDefinition::Weight(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (style) {
    case CameraBlendStyle::Cut:
      return 1.0f;
    case CameraBlendStyle::EaseInOut:
      return EvaluateEase(Ease::InOutSine, t);
    case CameraBlendStyle::EaseIn:
      return EvaluateEase(Ease::InQuad, t);
    case CameraBlendStyle::EaseOut:
      return EvaluateEase(Ease::OutQuad, t);
    case CameraBlendStyle::HardIn:
      return EvaluateEase(Ease::InCubic, t);
    case CameraBlendStyle::HardOut:
      return EvaluateEase(Ease::OutCubic, t);
    case CameraBlendStyle::Linear:
      return t;
  }
  // Reached only by a value outside the enumerators, which then blends linearly.
  return t;
}

}  // namespace engine
