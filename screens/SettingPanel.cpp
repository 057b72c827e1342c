#include "screens/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "frame/ExtendTools.h"
#include "frame/GameEvents.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "services/ClickFeedback.h"

void SettingPanel::Init() {
  if (isInit) return;
  isInit = true;
  closeBtn.reset(SearchUtils::LFirstOrDefault<engine::Button>(
      &transform(), NameCode::ObjSettingPanel_CloseBtn, true));
  if (closeBtn) closeBtn->onClick.AddListener([this] { OnCloseBtnClick(); });
  // The home screen's settings button opens the page too.
  if (UIManager* ui = UIManager::Instance())
    if (engine::GameObject* button = ui->settingBtn.get())
      if (auto* b = button->GetComponent<engine::Button>())
        b->onClick.AddListener([this, b] {
          ClickFeedback::Light();
          ExtendTools::ClickBtnEffect(&b->transform());
          Show();
        });
}

void SettingPanel::OnCloseBtnClick() {
  ClickFeedback::Full(closeBtn ? &closeBtn->transform() : nullptr);
  Hide();
}

void SettingPanel::OnRegistered() {
  GameEvents::Listen<GameStateChangeEvent>(this, [](SettingPanel& page, const GameStateChangeEvent&) {
    if (page.ShowIng) page.BaseUIManager::Hide();
  });
}
