#pragma once
// The settings page. For now its page and close button; the sound, music and vibration
// switches and the hidden developer panel are still to come.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/BaseUIManager.h"

class SettingPanel : public BaseUIManager {
 public:
  engine::Ref<engine::Button> closeBtn;
  bool isInit = false;

  // Wires "CloseBtn" once; the home screen's set-up runs it.
  void Init();
  void OnCloseBtnClick();
  // Every change of the game state closes an open page (the base's immediate hide).
  void OnRegistered() override;
};
