/*
 * Declares an analytics module that also overrides the operations its interface would leave
 * silent, so that they show up in the log. Init puts the ready action into onReadyAction and runs
 * it through OnReady before returning. Overloads are told apart by their argument types: those
 * with an Action call it back, those with mission details have nothing to call.
 */
#pragma once
// The development analytics module: logs every call and sends nothing; reports ready at once.
#include "services/DataAnalyticsInterface.h"

class DevelopMoudle : public DataAnalyticsInterface {
 public:
  void Init(Action readyAction) override;
  // Not part of the interface, so it is reachable only through this type. Each call runs the
  // stored action again.
  void OnReady();

  void NotifyLevelStarted(long level, Action action) override;
  void NotifyLevelStarted(long level, const std::string& missionType, const std::string& missionName,
                          const Data& additionalData) override;
  void NotifyLevelStarted(long level, const std::string& missionType, int time) override;
  void NotifyLevelCompleted(long level, Action action) override;
  void NotifyLevelCompleted(long level, const std::string& missionType, const std::string& missionName,
                            const Data& additionalData) override;
  void NotifyLevelFailed(long level, Action action) override;
  void NotifyLevelFailed(long level, const std::string& missionType, const std::string& missionName) override;
  // Pure virtual in the interface, so a body is needed for the class to be created; a failure
  // reported this way leaves no log line.
  void LevelFail(int, const std::string&, const std::string&, const std::string&) override {}
  void NotifyLevelRevived(long level, Action action) override;
  void NotifyLevelRevived(long level, LevelType levelType, const std::string& levelTypeName) override;
  void NotifyLevelSkipped(long level, Action action) override;

  // Declaring these four hides the interface's const char* form. The using line below them brings
  // it back; without it a string literal would convert to bool and pick that form.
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

  void RewardVideoShow(const std::string& placement, std::optional<int> level) override;
  void RewardVideoCollect(const std::string& placement, const engine::Json& reward,
                          std::optional<int> level) override;
  void InterstitialShow(const std::string& placement, std::optional<int> level) override;

  // Empty until set. It is not cleared after running, and an action placed here before Init is
  // passed to Chain along with Init's own.
  Action onReadyAction;
};
