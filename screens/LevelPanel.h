#pragma once
// The in-level HUD: the level title, the pause button (opens the settings page), the home
// button (brings the home screen over the running level), the link counter and the album
// progress button. It wires itself at its first show.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/BaseUIManager.h"
#include "frame/ILevelHud.h"
#include "meta/CollectBtn.h"
#include "screens/LevelBarPanel.h"
#include "screens/LinkCountPanel.h"

class LevelPanel : public BaseUIManager, public ILevelHud {
 public:
  engine::Ref<engine::Button> pauseBtn;
  engine::Ref<engine::Button> homeBtn;
  bool isInit = false;

  // Finds the buttons and wires them; runs once, at the first show.
  void Init();
  void LShow() override;
  // Whether the pause button can be pressed: on while playing, off from a win or loss on.
  void EnablePauseBtn(bool enable);
  bool pauseBtnEnabled() const { return pauseBtnEnabled_; }

  void OnPauseBtnClick();
  // The tab bar and the home screen over the level; the level, the HUD and the game state stay,
  // but the pending end-of-level panels are called off.
  void OnHomeBtnClick();

  ::LevelBarPanel* LevelBarPanel() const { return GetComponentInChildren<::LevelBarPanel>(true); }
  ::LinkCountPanel* LinkCountPanel() const {
    return GetComponentInChildren<::LinkCountPanel>(true);
  }
  // The album progress button below the HUD.
  ::CollectBtn* CollectBtn() const { return GetComponentInChildren<::CollectBtn>(true); }

  // What the level loader and a level's set-up and bottles show on the HUD.
  void ShowLevelNumber(int total) override;
  void ResetLinkCount() override;
  // The album picture is the item the album panel is collecting now.
  void InitAlbumButton(int bottleCount) override;
  void FlyStarsToAlbum(const glm::vec3& from, std::function<std::optional<float>()> landed,
                       engine::Object* owner) override;

  // The pause button follows the game state: on while playing, off from a win or loss on.
  void OnRegistered() override;

 private:
  bool pauseBtnEnabled_ = false;
};
