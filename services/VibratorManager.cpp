#include "services/VibratorManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerStore.h"
#include "frame/FuncManager.h"
#include "services/AndroidTaptic.h"
#include "services/AudioManager.h"

void VibratorManager::Awake() {
  const int stored = engine::PlayerStore::Current().prefs().GetInt(kVibratorEnableKey, 1);
  if (stored != 0 && stored != 1)
    engine::Log::Warning(std::string("the \"") + kVibratorEnableKey + "\" switch read " + std::to_string(stored) +
                         "; it is set to 0");
  // Through the setter, so a fresh install writes the key and listeners hear the value.
  SetVibratorEnable(stored == 1);
}

void VibratorManager::Update() {
  if (timer > 0.0f) timer -= engine::Time::deltaTime();
}

void VibratorManager::SetVibratorEnable(bool value) {
  vibratorEnable = value;
  engine::PlayerStore::Current().prefs().SetInt(kVibratorEnableKey, value ? 1 : 0);
  OnSwitch.Invoke(value, "VibratorManager.OnSwitch");
}

void VibratorManager::Trigger(int level) {
  // A missed pulse is not worth interrupting a tap for; the debug line keeps it findable.
  try {
    // The switch is read on every call, as that read is also what keeps the click wrapper's
    // switch current.
    const bool playerSwitch = FuncManager::GetManager<AudioManager>().vibratorSwitch() == 1;
    if (VibratorEnable() && playerSwitch) AndroidTaptic::Haptic(static_cast<HapticTypes>(level));
  } catch (const std::exception& e) {
    engine::Log::Debug("VibratorManager.Trigger(" + std::to_string(level) +
                       ") dropped: " + e.what());
  } catch (...) {
    engine::Log::Debug("VibratorManager.Trigger(" + std::to_string(level) +
                       ") dropped an exception that is not a std::exception");
  }
}

void VibratorManager::UpdateTrigger(int i, float /*interval*/) {
  if (timer > 0.0f) return;
  Trigger(i);
  timer = 0.05f;
}

engine::Unregister VibratorManager::BindEvent(engine::ListenerList<bool>::Handler callback) {
  engine::Unregister handle = OnSwitch.Add(std::move(callback));
  OnSwitch.Invoke(VibratorEnable(), "VibratorManager.OnSwitch");
  return handle;
}

bool VibratorManager::IsiPad() {
  return deviceModel.find("iPad") != std::string::npos;
}

bool VibratorManager::IsTapticEngine() {
  if (IsiPad()) return false;
  // "iPhone10,3": the digits after the six-letter prefix, up to the comma.
  const std::string& m = deviceModel;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (m.size() < 7 || !digit(m[6])) return false;
  int number = m[6] - '0';
  if (m.size() > 7 && m[7] != ',') {
    if (!digit(m[7])) return false;
    number = number * 10 + (m[7] - '0');
  }
  return number > 8;
}

void VibratorManager::ResetForTests() {
  OnSwitch.Clear();
  vibratorEnable = false;
  timer = 0.0f;
  vLevel = 0;
  fInterval = 0.1f;
  deviceModel = "Linux";
}
