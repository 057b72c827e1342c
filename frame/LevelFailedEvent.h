#pragma once

// Sent by GameManager once per loss, when the state becomes Fail; the SDK layer reports it.
struct LevelFailedEvent {
  // The total level number.
  int level = 0;
};
