#pragma once
// Text sizes without a font: wide enough for layout in tests and when the font is missing.
// A character is 0.55 of the pixel size wide and a line 1.2 of it high.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/GraphicsDevice.h"

namespace engine {

class RoughTextMeasure {
 public:
  static glm::ivec2 Measure(const std::string& utf8, const TextStyle& style);
};

}  // namespace engine
