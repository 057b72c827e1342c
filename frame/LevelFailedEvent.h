#pragma once

// Sent when a lost level is given up (its restart reloads it); the SDK layer reports it.
struct LevelFailedEvent {
  // The total level number.
  int level = 0;
};
