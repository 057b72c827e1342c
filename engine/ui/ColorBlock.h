#pragma once
#include <glm/glm.hpp>

#include "engine/core/Reflect.h"

namespace engine {

// The tints of a selectable's target graphic per state, and how long a change fades.
struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;

  void Reflect(FieldVisitor& v) {
    Visit(v, "normalColor", normalColor);
    Visit(v, "highlightedColor", highlightedColor);
    Visit(v, "pressedColor", pressedColor);
    Visit(v, "selectedColor", selectedColor);
    Visit(v, "disabledColor", disabledColor);
    Visit(v, "colorMultiplier", colorMultiplier);
    Visit(v, "fadeDuration", fadeDuration);
  }
};

}  // namespace engine
