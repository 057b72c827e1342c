#pragma once
#include "frame/GameState.h"

// Sent by GameManager.ChangeGameState once the new state is in place (after a win, once the
// level counters have moved on). The panels, the booster bar, the guide hand and the audio
// service each do their part of the state's effects on it.
struct GameStateChangeEvent {
  GameState state = GameState::Ready;
};
