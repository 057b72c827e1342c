#include "frame/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"
#include "engine/input/Input.h"
#include "engine/store/StoreError.h"
#include "frame/DataStorage.h"
#include "frame/GameEvents.h"
#include "frame/FuncManager.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelCompletedEvent.h"
#include "frame/LevelEndPanelEvent.h"
#include "frame/LevelFailedEvent.h"
#include "frame/LevelManager.h"
#include "frame/LevelWinSaveEvent.h"

namespace {

constexpr float kEndPanelDelay = 1.5f;

int TotalLevelNum() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene");
  return mgr->GlobalModel().TotalLevelNum().Value();
}

// A lost level is reported once, when the loss is decided: also when the home hub keeps the
// rescue panel down, and not again when the rescue's restart reloads the level.
void ReportLoss() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) {
    engine::Log::Warning("the level-failed event is not sent (no level counters)");
    return;
  }
  GameEvents::Send(LevelFailedEvent{mgr->GlobalModel().TotalLevelNum().Value()});
}

void SendEndPanel(GameState state) { GameEvents::Send(LevelEndPanelEvent{state}); }

// The counters and whatever the handlers of LevelWinSaveEvent write (the coins, the album
// picture) are one transaction: a kill part-way leaves the level not won rather than won
// without its reward or with counters that disagree.
void SaveWin(int won) {
  try {
    DataStorage::Transaction([won] {
      FuncManager::GetManager<LevelManager>().AddLevelIndex();
      GameEvents::Send(LevelWinSaveEvent{won});
    });
  } catch (const engine::StoreError& e) {
    // Rolled back, memory included: the same level comes again, with nothing paid for it.
    engine::Log::Error("the win of level " + std::to_string(won) + " could not be saved: " + e.what());
  }
}

}  // namespace

// What each state does to the screens, the booster bar, the guide hand and the sounds is theirs:
// they hear GameStateChangeEvent and LevelEndPanelEvent. Here stay the state, the level counters,
// the reports of a win and a loss and the two pending calls that the home button and a new level call off.
void GameManager::ChangeGameState(GameState state) {
  if (state == gameState) return;
  gameState = state;

  auto& scheduler = engine::Runtime::Current().scheduler();
  switch (state) {
    case GameState::Playing:
      // An end decided behind the home screen is stale once a level is in play again.
      KillTween();
      break;
    case GameState::Fail:
      ReportLoss();
      failedTween.Cancel();
      failedTween = scheduler.Invoke(
          kEndPanelDelay, [] { SendEndPanel(GameState::Fail); }, engine::TimeKind::Unscaled, this);
      break;
    case GameState::Completed: {
      // The event carries the number of the level just won; the counters move on afterwards.
      // The win is saved before anything else can fail, so a faulty report never loses it.
      const int won = TotalLevelNum();
      SaveWin(won);
      GameEvents::Send(LevelCompletedEvent{won});
      winTween.Cancel();
      winTween = scheduler.Invoke(
          kEndPanelDelay, [] { SendEndPanel(GameState::Completed); }, engine::TimeKind::Unscaled, this);
      break;
    }
    case GameState::Refresh:
      KillTween();
      break;
    case GameState::Ready:
    case GameState::Pause:
    case GameState::End:
      break;
  }
  GameEvents::Send(GameStateChangeEvent{state});
}

void GameManager::KillTween() {
  failedTween.Cancel();
  winTween.Cancel();
}

void GameManager::Update() {
  if (engine::Application::devMode() && engine::Input::GetKeyDown(engine::KeyCode::H))
    ChangeGameState(GameState::Completed);
}
