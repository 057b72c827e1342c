#pragma once
// The operations of an analytics module. `level` is the total level number. The five level
// reports the game sends must be implemented; the rest default to doing nothing (returning the
// default), so a test double needs only what it watches.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/Json.h"
#include "services/LevelType.h"

class DataAnalyticsInterface {
 public:
  using Action = std::function<void()>;
  // Extra values of an event.
  using Data = std::map<std::string, engine::Json>;

  virtual ~DataAnalyticsInterface() = default;

  virtual void Init(Action readyAction) = 0;
  virtual void NotifyLevelStarted(long level, Action action) = 0;
  virtual void NotifyLevelCompleted(long level, Action action) = 0;
  virtual void NotifyLevelCompleted(long, const std::string& /*missionType*/, const std::string& /*missionName*/,
                                    const Data& /*additionalData*/) {}
  virtual void NotifyLevelFailed(long level, Action action) = 0;
  virtual void NotifyLevelFailed(long, const std::string& /*missionType*/, const std::string& /*missionName*/) {}
  // No caller passes extra data with a failure, so the form without it is the one to implement.
  virtual void LevelFail(int level, const std::string& missionType, const std::string& missionName,
                         const std::string& failReason) = 0;
  virtual void NotifyLevelStarted(long, const std::string& /*missionType*/, const std::string& /*missionName*/,
                                  const Data& /*additionalData*/) {}
  virtual void NotifyLevelStarted(long, const std::string& /*missionType*/, int /*time*/) {}
  virtual void NotifyLevelRevived(long, Action action) {
    if (action) action();
  }
  virtual void NotifyLevelRevived(long, LevelType, const std::string& /*levelTypeName*/) {}
  virtual void NotifyLevelSkipped(long, Action action) {
    if (action) action();
  }

  // Remote configuration; every module answers the default.
  virtual int GetConfigValue(const std::string&, int defaultValue) { return defaultValue; }
  virtual float GetConfigValue(const std::string&, float defaultValue) { return defaultValue; }
  virtual std::string GetConfigValue(const std::string&, const std::string& defaultValue) { return defaultValue; }
  virtual bool GetConfigValue(const std::string&, bool defaultValue) { return defaultValue; }
  // Without this a string literal would pick the bool form.
  std::string GetConfigValue(const std::string& key, const char* defaultValue) {
    return GetConfigValue(key, std::string(defaultValue));
  }

  virtual void MissionStarted(bool /*isTutorial*/, const std::string& /*missionType*/,
                              const std::string& /*missionName*/, const std::string& /*missionID*/,
                              std::optional<int> /*missionAttempt*/, const Data& /*additionalData*/) {}
  // `reward` is the publisher's own reward record; nothing in the game builds one.
  virtual void MissionStep(bool /*isTutorial*/, const std::string& /*missionType*/, const std::string& /*missionName*/,
                           const std::string& /*missionID*/, int /*userScore*/, std::optional<int> /*missionAttempt*/,
                           const Data& /*additionalData*/, const engine::Json& /*reward*/) {}
  virtual void MissionCompleted(bool /*isTutorial*/, const std::string& /*missionType*/,
                                const std::string& /*missionName*/, const std::string& /*missionID*/,
                                int /*userScore*/, std::optional<int> /*missionAttempt*/, const Data& /*additionalData*/,
                                const engine::Json& /*reward*/) {}
  virtual void PowerUpUsed(const std::string& /*missionID*/, const std::string& /*missionType*/,
                           int /*missionAttempt*/, const std::string& /*powerUpName*/, const Data& /*additionalData*/) {}
  virtual std::string GetNetwork() { return "unknown"; }

  virtual void RewardVideoShow(const std::string& /*placement*/, std::optional<int> /*level*/) {}
  virtual void RewardVideoCollect(const std::string& /*placement*/, const engine::Json& /*reward*/,
                                  std::optional<int> /*level*/) {}
  virtual void InterstitialShow(const std::string& /*placement*/, std::optional<int> /*level*/) {}
};
