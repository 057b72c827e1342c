#pragma once
// The league tab: locked (a lock and a pop-up tip) below the unlock level, with a red dot while
// a league waits to start or to be claimed.
#include "screens/MenuBtn.h"
#include "screens/TipsPanel.h"

class MenuBtn_LeaderboardPanel : public MenuBtn {
 public:
  engine::Ref<engine::GameObject> tipIcon;
  engine::Ref<TipsPanel> tipPanel;
  engine::Ref<engine::GameObject> lockTran;

  void Init(std::function<void(MenuPanelBtnType)> callback) override;
  void OnBtnClick() override;
  void UnCheck(float time) override;
  void UpdateBtnState();
  void ShowTip();
};
