#pragma once
// The settings page: the sound, vibration and music switches drawn as toggles with a sliding
// handle, a close button, and a hidden group of developer buttons that a run of taps on the
// switches reveals in a developer run. It fades in and out over 0.15 s and takes input only
// once fully shown; any change of the game state closes it at once.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/BaseUIManager.h"

class AudioManager;

class SettingPanel : public BaseUIManager {
 public:
  static constexpr float kFadeTime = 0.15f;
  static constexpr float kHandleTime = 0.2f;
  static constexpr float kHandleX = 37.5f;
  // Which switch a tap of the lock came from.
  enum Switch : int { kSound = 0, kVibration = 1, kMusic = 2 };

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> soundHandleBtn;
  engine::Ref<engine::Button> vibHandleBtn;
  engine::Ref<engine::Button> musicHandleBtn;
  engine::Ref<engine::Button> addMoneyBtn;
  engine::Ref<engine::Button> debugADBtn;
  engine::Ref<engine::Button> lastLevelBtn;
  engine::Ref<engine::Button> nextLevelBtn;
  engine::Ref<engine::Image> soundToggle;
  engine::Ref<engine::Image> soundHandle;
  engine::Ref<engine::Image> vibToggle;
  engine::Ref<engine::Image> vibHandle;
  engine::Ref<engine::Image> musicToggle;
  engine::Ref<engine::Image> musicHandle;
  engine::Ref<engine::GameObject> btnGroup;
  std::string closeToggleBack = "ui/toggle_off.svg";
  std::string openToggleBack = "ui/toggle_on.svg";
  engine::Ref<::AudioManager> audioManager;
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  engine::Sequence quence;
  int debugIndex = 0;
  int clickCount = 12;
  // Set by the first Init: a second run would add every listener again, so that one tap
  // flipped a switch twice.
  bool isInit = false;

  void Init();
  // Fades in; the page takes input once the fade has ended.
  void Show();
  // Fades out, then the page goes.
  void Hide();
  // `isInit`: only draw the switch as it stands.
  void SetSound(bool isInit);
  void SetVibration(bool isInit);
  void SetMusic(bool isInit);
  // One tap of the lock; in a developer run the right run of `clickCount` taps reveals the
  // developer buttons.
  void ShowDebugPanel(int value);
  // The order of the lock: vibration, sound, music, and again. The set-up's refreshes (sound,
  // vibration, music) therefore leave the run at 0.
  static int LockSwitchAt(int index);

  void OnRegistered() override;
  void Reflect(engine::FieldVisitor& v) override;

 private:
  void DrawSwitch(int value, engine::Image* toggle, engine::Image* handle);
  void WireDeveloperButtons();
  void Fade(float from, float to, bool thenDeactivate);
  engine::Tween soundHandleTween_;
  engine::Tween vibHandleTween_;
  engine::Tween musicHandleTween_;
};
