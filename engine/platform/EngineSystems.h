#pragma once
// Puts a whole engine together in a runtime: the platform (window or offscreen), input, the
// event system with taps on colliders, tweens, the render system with the UI drawn over it, and the presentation of
// each frame. The game and the headless tests boot through the same call.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"

namespace engine {

class EngineSystems {
 public:
  // Installs everything in `runtime` (the current one) and returns the platform.
  static Platform& Install(std::unique_ptr<Platform> platform);
  // A headless engine on SDL's offscreen driver at the given size: real pixels, no window.
  static Platform& InstallHeadless(int width = 540, int height = 960);
  // Runs one frame with the platform's clock.
  static void Frame();
};

}  // namespace engine
