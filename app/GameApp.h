#pragma once
#include "app/CommandLine.h"

// One run of the game: the runtime, the player's store, the boot scene and the main loop.
class GameApp {
 public:
  explicit GameApp(const CommandLine& options) : options_(options) {}
  // Returns the process exit code.
  int Run();

 private:
  CommandLine options_;
};
