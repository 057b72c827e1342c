#pragma once
// The game-state machine. Each change is sent as GameStateChangeEvent, and the end panels' moment
// as LevelEndPanelEvent, to whoever does a part of the state's effects.
#include "engine/core/Scheduler.h"
#include "frame/GameState.h"
#include "frame/SingletonManager.h"

class GameManager : public SingletonManager<GameManager> {
 public:
  // The one current state of the game.
  inline static GameState gameState = GameState::Ready;

  // The pending calls of the fail and win roads.
  engine::DelayedCall failedTween;
  engine::DelayedCall winTween;
  // A share counter the game never uses.
  int currentShareCount = 0;
  int maxShareCount = 0;

  // A repeat of the current state changes nothing.
  void ChangeGameState(GameState state);
  // Drops the pending fail and win calls without running them.
  void KillTween();
  bool CanShare() const { return false; }
  void UpdateCurrentShareCount() { ++currentShareCount; }

 protected:
  void Update() override;
};
