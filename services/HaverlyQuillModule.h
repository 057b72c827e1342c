#pragma once
// Analytics for a second publisher, through HaverlyQuillCtr; it sends nothing. Unlike that
// publisher's module it reports ready at once, so a scene that picks it still gets its set-up.
#include "services/DataAnalyticsInterface.h"

class HaverlyQuillModule : public DataAnalyticsInterface {
 public:
  void Init(Action readyAction) override;

  // The forms with an action reach the controller and do not run the action.
  void NotifyLevelStarted(long level, Action action) override;
  void NotifyLevelCompleted(long level, Action action) override;
  void NotifyLevelFailed(long level, Action action) override;
  void NotifyLevelRevived(long level, Action action) override;
  void NotifyLevelSkipped(long level, Action action) override;
  void LevelFail(int, const std::string&, const std::string&, const std::string&) override {}

  int GetConfigValue(const std::string& key, int defaultValue) override;
  float GetConfigValue(const std::string& key, float defaultValue) override;
  std::string GetConfigValue(const std::string& key, const std::string& defaultValue) override;
  bool GetConfigValue(const std::string& key, bool defaultValue) override;
  using DataAnalyticsInterface::GetConfigValue;

  void MissionStarted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                      const std::string& missionID, std::optional<int> missionAttempt,
                      const Data& additionalData) override;
  void MissionStep(bool isTutorial, const std::string& missionType, const std::string& missionName,
                   const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                   const Data& additionalData, const engine::Json& reward) override;
  void MissionCompleted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                        const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                        const Data& additionalData, const engine::Json& reward) override;
  void PowerUpUsed(const std::string& missionID, const std::string& missionType, int missionAttempt,
                   const std::string& powerUpName, const Data& additionalData) override;
  std::string GetNetwork() override { return "unknown"; }
};
