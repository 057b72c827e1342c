#pragma once

// Sent by GameManager on a win, after the counters have moved on; the SDK layer reports it.
struct LevelCompletedEvent {
  // The total level number of the level just won.
  int level = 0;
};
