/*
 * Hooks the button on its own object so that a click gives feedback and then shows the settings
 * page; without a button it does nothing.
 */
#include "screens/UISettingBtn.h"

#include "engine/core/GameObject.h"
#include "frame/UIManager.h"
#include "screens/SettingPanel.h"
#include "services/ClickFeedback.h"

void UISettingBtn::Awake() {
  settingBtn.reset(GetComponent<engine::Button>());
  if (!settingBtn) return;
  settingBtn->onClick.AddListener([this] {
    ClickFeedback::Full(settingBtn ? &settingBtn->transform() : nullptr);
    UIManager::GetPanel<SettingPanel>().Show();
  });
}
