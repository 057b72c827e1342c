#pragma once
// How big canvas units are on the screen. With ScaleWithScreenSize the canvas keeps the
// reference resolution's proportions: the scale is the screen/reference ratio of the width,
// of the height, or between the two (in log space) by matchWidthOrHeight 0..1.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFactorFor(glm::vec2 screenSize) const;

  void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
