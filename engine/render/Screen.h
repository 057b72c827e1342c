#pragma once
// The drawable size in pixels as game code reads it. The platform sets it at the start of every
// frame from its graphics device; tests set it directly.
#include <glm/glm.hpp>

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static glm::ivec2 size();
  // Sizes below one pixel are raised to one, so projections never divide by zero.
  static void SetSize(int width, int height);
};

}  // namespace engine
