#pragma once

// Sent by GameManager while a win is being saved, inside the one store transaction that moves the
// level counters on. It is where every other writer of the win joins it: the level's coins, its
// album picture. What a handler writes reaches the save together with the counters or not at
// all (a failed write rolls the whole win back); a handler must not wait for a tap, a flight or
// the end panel, which a kill, the home button or the home screen can keep from ever coming.
struct LevelWinSaveEvent {
  // The total level number of the level just won; the counters have already moved on.
  int level = 0;
};
