/*
 * Converts top-left pointer positions to bottom-left drawable pixels by scaling to the drawable
 * size and flipping y.
 */
#include "engine/platform/ScreenCoords.h"

#include <algorithm>

namespace engine {

glm::vec2 ScreenCoords::WindowToScreen(int x, int y, glm::ivec2 windowSize,
                                       glm::ivec2 drawableSize) {
  // A window reported with zero size would otherwise divide by zero.
  const glm::vec2 window(std::max(windowSize.x, 1), std::max(windowSize.y, 1));
  const glm::vec2 scale = glm::vec2(drawableSize) / window;
  // The half is added before scaling: with a drawable twice a window 100 high, y 0 becomes 1, then
  // 200 - 1 = 199.
  const glm::vec2 pixel = (glm::vec2(x, y) + 0.5f) * scale;
  return {pixel.x, static_cast<float>(drawableSize.y) - pixel.y};
}

glm::vec2 ScreenCoords::TouchToScreen(float x, float y, glm::ivec2 drawableSize) {
  const glm::vec2 size(drawableSize);
  return {x * size.x, (1.0f - y) * size.y};
}

}  // namespace engine
