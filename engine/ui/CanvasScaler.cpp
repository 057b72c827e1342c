/*
 * Turns a screen size in pixels into screen pixels per canvas unit, either as a fixed factor or
 * from the ratio of the screen to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
  const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
  const float sx = screen.x / ref.x;
  const float sy = screen.y / ref.y;
  float s = 1.0f;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Blending the logarithms lets opposite ratios cancel out: sx = 2 and sy = 0.5 at t = 0.5
      // have logs 1 and -1, so s = 1, where a plain average would give 1.25.
      s = std::exp2(std::log2(sx) * (1.0f - t) + std::log2(sy) * t);
      break;
    }
    case ScreenMatchMode::Expand:
      s = std::min(sx, sy);
      break;
    case ScreenMatchMode::Shrink:
      s = std::max(sx, sy);
      break;
  }
  return std::max(s, 1e-4f);
}

void CanvasScaler::Reflect(FieldVisitor& v) {
  Visit(v, "uiScaleMode", uiScaleMode);
  Visit(v, "referenceResolution", referenceResolution);
  Visit(v, "screenMatchMode", screenMatchMode);
  Visit(v, "matchWidthOrHeight", matchWidthOrHeight);
  Visit(v, "scaleFactor", scaleFactor);
}

}  // namespace engine
