#pragma once

// Sent by LevelManager when a level has been loaded and set up; the SDK layer reports it.
struct LevelStartedEvent {
  // The total level number.
  int level = 0;
};
