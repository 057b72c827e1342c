/*
 * Derives the league lock from the player's total level number, on set-up, on each show and
 * whenever another screen asks.
 */
#include "screens/LeaderboardPanel.h"

#include "engine/core/SetupError.h"
#include "frame/GlobalModelMgr.h"

void LeaderboardPanel::Init() {
  isInit = true;
  UpdateState();
}

void LeaderboardPanel::UpdateState() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene (league lock)");
  const bool locked = mgr->GlobalModel().TotalLevelNum().Value() < mgr->unLockLeaderboardPanelLevel;
  // Only Lock turns into UnStart once the level is reached, so a refresh keeps any other state.
  if (locked)
    LeaderboardPanelState = ::LeaderboardPanelState::Lock;
  else if (LeaderboardPanelState == ::LeaderboardPanelState::Lock)
    LeaderboardPanelState = ::LeaderboardPanelState::UnStart;
}

void LeaderboardPanel::LShow() {
  if (!isInit) Init();
  UpdateState();
  BaseUIManager::LShow();
}
