#pragma once
#include "frame/GameState.h"

// Sent by GameManager 1.5 s of real time after a loss (state Fail) or a win (state Completed),
// unless its pending calls were killed on the way (a new level in play, the home button): the
// moment for the rescue or the next-level panel to open.
struct LevelEndPanelEvent {
  GameState state = GameState::Fail;
};
