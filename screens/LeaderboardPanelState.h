#pragma once

// Where the league stands.
enum class LeaderboardPanelState {
  Lock = 0,
  UnStart = 1,
  Underway = 2,
  Finish = 3,
};
