#pragma once
// The first screen and the hub between levels. On its first frame it waits for the SDK layer
// (whose modules the scene's SDKStarter creates); the ready report wires the tab bar, the level
// path and the settings page, and below the league unlock level starts the current level at once.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/BaseUIManager.h"
#include "screens/SelectLevel.h"

class HomePanel : public BaseUIManager {
 public:
  engine::Ref<engine::Button> myCollectBtn;
  // Set once Init has run: a second ready report changes nothing.
  bool isInit = false;

  // The level path below the home screen; found by Init.
  ::SelectLevel* SelectLevel() const { return selectLevel_.get(); }

  // Runs Init once the SDK layer is ready; a failure on the way is logged and Init runs anyway.
  void InitSDK();
  // The set-up; the SDK layer's ready action. Runs once, even when called again.
  void Init();
  // With a heart left: the HUD instead of the home screen, the current level, play. Without
  // one: the hearts popup.
  void LoadLevel();
  // A level that could not be loaded (the loader has logged which template and why) leaves the
  // player on the home screen, not in a HUD over an empty or finished board.
  static void BackHomeAfterFailedLoad();
  // The HUD and the level go, the tab bar and the home screen with its path come.
  static void BackHome();
  // Whether the home hub (home, or any page of its tab bar) is up: no end panel opens over it; a
  // level that ends behind it (a band still flying when the player went home) is left for the
  // next play.
  static bool HubIsUp();
  // The path follows the counters, also for a level won behind the home screen.
  void OnRegistered() override;
  void OnPlayBtnClick();
  void OnMyCollectBtnClick();
  void LShow() override;

 protected:
  void Awake() override;
  void Start() override { InitSDK(); }

 private:
  engine::Ref<::SelectLevel> selectLevel_;
};
