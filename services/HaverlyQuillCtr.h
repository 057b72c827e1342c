#pragma once
// The controller of the second publisher's SDK. That SDK is not part of this game, so the
// controller makes no call: its level reports do nothing and its config answers the default.
#include <functional>
#include <string>

#include "frame/Singleton.h"

class HaverlyQuillCtr : public Singleton<HaverlyQuillCtr> {
 public:
  using Action = std::function<void()>;

  bool isCanHav() const { return _isCanHav; }

  void InitHaverlyQuill(Action) {}
  void OnReady() {}
  void CheckIsCanHav(Action, const std::string& /*failLog*/) {}
  void NotifyLevelStarted(long, Action) {}
  void NotifyLevelCompleted(long, Action) {}
  void NotifyLevelFailed(long, Action) {}
  void NotifyLevelRevived(long, Action) {}
  void NotifyLevelSkipped(long, Action) {}

  int GetConfigValue(const std::string&, int defaultValue) { return defaultValue; }
  float GetConfigValue(const std::string&, float defaultValue) { return defaultValue; }
  std::string GetConfigValue(const std::string&, const std::string& defaultValue) { return defaultValue; }
  bool GetConfigValue(const std::string&, bool defaultValue) { return defaultValue; }

  Action onReadyAction;

 private:
  friend class Singleton<HaverlyQuillCtr>;
  HaverlyQuillCtr() = default;
  bool _isCanHav = false;
};
