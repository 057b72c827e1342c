/*
 * Collects the tabs and moves the selection between them. A tap comes back through the callback
 * given to each tab in Init and ends in ChangeMenuBtn, which unchecks the old tab first, so its
 * page is hidden before the new one is shown.
 */
#include "screens/MenuPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SetupError.h"

void MenuPanel::Init() {
  menuBtns.clear();
  for (MenuBtn* tab : GetComponentsInChildren<MenuBtn>(false)) menuBtns.emplace_back(tab);
  for (const auto& tab : menuBtns) {
    tab->Init([this](MenuPanelBtnType type) { ChangeMenuBtn(type, kTabTime); });
    // Gives the tabs a common starting look and hides their pages, before Home is checked below.
    tab->UnCheck(0.0f);
  }
  isInit = true;
  ChangeMenuBtn(MenuPanelBtnType::Home, 0.0f);
}

MenuBtn* MenuPanel::GetMenuBtn(MenuPanelBtnType btnType) const {
  for (const auto& tab : menuBtns)
    if (tab && tab->BtnType == btnType) return tab.get();
  return nullptr;
}

void MenuPanel::ChangeMenuBtn(MenuPanelBtnType btnType, float time) {
  MenuBtn* next = GetMenuBtn(btnType);
  // Tested before the old tab is touched, so a missing type leaves the selection as it was.
  if (!next)
    throw engine::SetupError(gameObject().Path() + ": the tab bar has no tab of type " +
                             std::to_string(static_cast<int>(btnType)));
  if (MenuBtn* current = currentMenuBtn_.get()) current->UnCheck(time);
  currentMenuBtn_.reset(next);
  next->BeCheck(time);
}

void MenuPanel::LShow() {
  // Before the home screen's set-up there are no tabs to select yet.
  if (isInit) ChangeMenuBtn(MenuPanelBtnType::Home, 0.0f);
  transform().SetLocalScale(glm::vec3(1.0f));
  BaseUIManager::LShow();
}
