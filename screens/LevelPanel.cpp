/*
 * Wires the HUD's two buttons and passes level numbers, link resets and album progress on to the
 * child components that show them. LShow does the set-up at the first show, before the base class
 * shows the panel. After that the pause button is driven from two sides: each show turns it on,
 * and the state events listened to in OnRegistered turn it on or off. The child components are
 * looked up at each use, and a missing one is passed over.
 */
#include "screens/LevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/GameEvents.h"
#include "frame/GameManager.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "meta/CollectPanel.h"
#include "services/ClickFeedback.h"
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
  // Stored even when no button was found, so pauseBtnEnabled() gives the state last asked for.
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
  // The tab bar goes back to its Home tab when shown, so the home screen opens on that tab
  // whichever one was left.
  UIManager::GetPanel<MenuPanel>().Show();
  HomePanel& home = UIManager::GetPanel<HomePanel>();
  home.Show();
  if (::SelectLevel* path = home.SelectLevel()) path->UpdateLevel();
}

void LevelPanel::OnRegistered() {
  GameEvents::Listen<GameStateChangeEvent>(this, [](LevelPanel& hud, const GameStateChangeEvent& e) {
    // A state other than these three leaves the button as it was.
    if (e.state == GameState::Playing) hud.EnablePauseBtn(true);
    if (e.state == GameState::Fail || e.state == GameState::Completed) hud.EnablePauseBtn(false);
  });
}

void LevelPanel::ShowLevelNumber(int total) {
  if (::LevelBarPanel* bar = LevelBarPanel())
    bar->SetLevelNun(total);
  else
    engine::Log::Debug("no LevelBarPanel below LevelPanel: level " + std::to_string(total) + " is not shown");
}

void LevelPanel::ResetLinkCount() {
  if (::LinkCountPanel* counter = LinkCountPanel()) counter->InitCount();
}

void LevelPanel::InitAlbumButton(int bottleCount) {
  ::CollectBtn* button = CollectBtn();
  if (!button) return;
  std::string sprite;
  if (CollectPanel* album = UIManager::FindPanel<CollectPanel>()) sprite = album->GetCurrentItemSprite();
  button->Init(sprite, bottleCount);
}

void LevelPanel::FlyStarsToAlbum(const glm::vec3& from, std::function<std::optional<float>()> landed,
                                 engine::Object* owner) {
  ::CollectBtn::FlyStars(CollectBtn(), from, [landed = std::move(landed)](::CollectBtn* button) {
    // The callback runs even when there is no button, so what it does besides returning a number
    // does not depend on the HUD. The progress moves only if it returns a value.
    const std::optional<float> left = landed ? landed() : std::nullopt;
    if (button && left) button->UpdateProgress(*left);
  }, owner);
}
