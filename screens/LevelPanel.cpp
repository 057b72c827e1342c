#include "screens/LevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/GameManager.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "screens/ClickFeedback.h"
#include "screens/HomePanel.h"
#include "screens/MenuPanel.h"
#include "screens/SelectLevel.h"
#include "screens/SettingPanel.h"

namespace {

engine::Button* FindButton(engine::Transform& root, const char* name, const std::string& owner) {
  engine::Button* button = SearchUtils::LFirstOrDefault<engine::Button>(&root, name, true);
  if (!button) engine::Log::Error(owner + ": no button \"" + name + "\" below the HUD");
  return button;
}

}  // namespace

void LevelPanel::Init() {
  pauseBtn.reset(FindButton(transform(), "PauseBtn", DebugName()));
  homeBtn.reset(FindButton(transform(), "HomeBtn", DebugName()));
  if (pauseBtn) pauseBtn->onClick.AddListener([this] { OnPauseBtnClick(); });
  if (homeBtn) homeBtn->onClick.AddListener([this] { OnHomeBtnClick(); });
  if (::CollectBtn* album = CollectBtn()) album->InitData();
  isInit = true;
}

void LevelPanel::LShow() {
  if (!isInit) Init();
  EnablePauseBtn(true);
  BaseUIManager::LShow();
}

void LevelPanel::EnablePauseBtn(bool enable) {
  pauseBtnEnabled_ = enable;
  if (pauseBtn) pauseBtn->SetInteractable(enable);
}

void LevelPanel::OnPauseBtnClick() {
  ClickFeedback::Full(pauseBtn ? &pauseBtn->transform() : nullptr);
  UIManager::GetPanel<SettingPanel>().Show();
}

void LevelPanel::OnHomeBtnClick() {
  ClickFeedback::Light();
  // A win or loss just before the tap would otherwise open its panel over the home screen.
  if (GameManager* game = GameManager::Instance()) game->KillTween();
  UIManager::GetPanel<MenuPanel>().Show();
  HomePanel& home = UIManager::GetPanel<HomePanel>();
  home.Show();
  if (::SelectLevel* path = home.SelectLevel()) path->UpdateLevel();
}
