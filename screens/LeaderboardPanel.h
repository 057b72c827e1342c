#pragma once
// The league page. For now only its lock: locked below the unlock level, not started above it.
// The league itself (rows, trophies, countdown, rewards) is still to come.
#include "frame/BaseUIManager.h"
#include "screens/LeaderboardPanelState.h"

class LeaderboardPanel : public BaseUIManager {
 public:
  ::LeaderboardPanelState LeaderboardPanelState = ::LeaderboardPanelState::Lock;
  bool isInit = false;

  void Init();
  // Unlocks once the total level number has reached the unlock level.
  void UpdateState();
  void LShow() override;
};
