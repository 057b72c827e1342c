#pragma once
// Window events to screen coordinates: drawable pixels, origin bottom-left, y up. The window's
// size (in which mouse events come) and the drawable size differ on high-DPI displays.
#include <glm/glm.hpp>

namespace engine {

class ScreenCoords {
 public:
  // A mouse position in window units (origin top-left) to the screen point at that pixel's
  // centre.
  static glm::vec2 WindowToScreen(int x, int y, glm::ivec2 windowSize, glm::ivec2 drawableSize);
  // A touch position normalised to 0..1 over the window (origin top-left).
  static glm::vec2 TouchToScreen(float x, float y, glm::ivec2 drawableSize);
};

}  // namespace engine
