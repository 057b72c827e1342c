#pragma once
// The gate of every haptic pulse: a pulse fires only while this manager's own flag and the
// player's vibration switch (kept by AudioManager) are both on. Everything but the wake and the
// per-frame handler is static, so callers need no instance; the game scene holds one, whose
// wake loads the flag, and until then no pulse fires.
#include <string>

#include "engine/arch/ListenerList.h"
#include "engine/arch/Unregister.h"
#include "frame/BaseFuncManager.h"
#include "frame/IHapticPulse.h"

class VibratorManager : public BaseFuncManager, public IHapticPulse {
 public:
  // The preference int behind VibratorEnable: 1 on, 0 off.
  static constexpr const char* kVibratorEnableKey = "VibratorEnable";

  // Told of every write of VibratorEnable, also when the value is unchanged.
  inline static engine::ListenerList<bool> OnSwitch;
  inline static bool vibratorEnable = false;
  inline static float timer = 0.0f;  // seconds left before UpdateTrigger may pulse again
  inline static int vLevel = 0;
  inline static float fInterval = 0.1f;
  // The device's model name, as IsTapticEngine reads it ("iPhone10,3", "iPad7,5", ...).
  inline static std::string deviceModel = "Linux";

  static bool VibratorEnable() { return vibratorEnable; }
  // Stores the value, persists it and tells OnSwitch.
  static void SetVibratorEnable(bool value);

  // One pulse of the given HapticTypes level. Never throws: a fault on the way (no audio
  // manager, a device refusing the pulse) only drops the pulse, logged at debug level.
  static void Trigger(int level);
  // Trigger(level), for the click wrapper of the frame (CustomTools.Vibrate).
  void Pulse(int level) override { Trigger(level); }
  // At most one pulse per 0.05 s of game time; `interval` is not used.
  static void UpdateTrigger(int i, float interval);
  static void Switch() { SetVibratorEnable(!VibratorEnable()); }
  // Adds the listener, then calls every listener with the current value.
  static engine::Unregister BindEvent(engine::ListenerList<bool>::Handler callback);

  static bool IsiPad();
  // Whether an iPhone's model number is above 8. Names that are not of that form ("Linux")
  // answer false.
  static bool IsTapticEngine();

  // Back to the state of a fresh process: no listeners, flag off, timer 0, model "Linux".
  static void ResetForTests();

 protected:
  void Awake() override;
  void Update() override;
};
