#pragma once
// The home screen's bottom tab bar: exactly one tab is current, and showing the bar always
// returns it to the Home tab at once.
#include <vector>

#include "engine/core/Object.h"
#include "frame/BaseUIManager.h"
#include "screens/MenuBtn.h"
#include "screens/MenuPanelBtnType.h"

class MenuPanel : public BaseUIManager {
 public:
  // The seconds of a tab change started by a tap.
  static constexpr float kTabTime = 0.25f;

  // Every active tab below the bar, in hierarchy order.
  std::vector<engine::Ref<MenuBtn>> menuBtns;
  bool isInit = false;

  MenuBtn* CurrentMenuBtn() const { return currentMenuBtn_.get(); }
  // Collects and wires the tabs, unchecks them all and checks Home. Run once, by the home
  // screen's set-up.
  void Init();
  // Unchecks the current tab over `time` and checks the first tab of `btnType`. The bar must
  // hold such a tab (a scene error otherwise).
  void ChangeMenuBtn(MenuPanelBtnType btnType, float time);
  MenuBtn* GetMenuBtn(MenuPanelBtnType btnType) const;
  void LShow() override;

 private:
  engine::Ref<MenuBtn> currentMenuBtn_;
};
