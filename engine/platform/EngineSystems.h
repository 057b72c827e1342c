#pragma once
// Puts a whole engine together in a runtime. The engine's systems are installed here and only
// here, in the one order in which each phase of a frame runs them (EngineSystems.cpp lists it
// with what each does in which phase). Nothing makes a system on first use: asking the runtime
// for one that was not installed is a SetupError. The game and the headless tests boot through
// the same call; the player store joins apart (PlayerStore::Install), since only the game knows
// its file, and has no phase.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"

namespace engine {

class EngineSystems {
 public:
  // Installs everything in the current runtime and returns the platform.
  static Platform& Install(std::unique_ptr<Platform> platform);
  // A headless engine on SDL's offscreen driver at the given size: real pixels, no window.
  static Platform& InstallHeadless(int width = 540, int height = 960);
  // The same systems in the same order without a platform and without drawing: no events are
  // pumped, no sound is heard and no frame is drawn. For tests and tools that run the game's
  // logic (input queued by hand still reaches the UI and the colliders).
  static void InstallWithoutPlatform();
  // Runs one frame with the platform's clock.
  static void Frame();
};

}  // namespace engine
