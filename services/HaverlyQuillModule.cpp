/*
 * Forwards level reports and config look-ups to the HaverlyQuillCtr singleton, and turns mission
 * and power-up events into log lines. The module keeps no state of its own, and no method here
 * depends on Init having run first. Mission and power-up events bypass the controller:
 * analytics_text builds their text and engine::Log takes it.
 */
#include "services/HaverlyQuillModule.h"

#include "engine/core/Log.h"
#include "services/AnalyticsText.h"
#include "services/HaverlyQuillCtr.h"

// The action runs synchronously, before Init returns, so whatever it uses must be set up before
// Init is called. The test matters because calling an empty std::function throws
// std::bad_function_call.
void HaverlyQuillModule::Init(Action readyAction) {
  HaverlyQuillCtr::Instance();
  engine::Log::Info("HaverlySDK实例化成功");
  // Nothing else would ever report ready, and the home screen waits for it.
  if (readyAction) readyAction();
}

// The controller's empty body takes the action over and drops it, so no later step of the game may
// hang on it. The same holds for the four reports below.
void HaverlyQuillModule::NotifyLevelStarted(long level, Action action) {
  HaverlyQuillCtr::Instance().NotifyLevelStarted(level, std::move(action));
}
void HaverlyQuillModule::NotifyLevelCompleted(long level, Action action) {
  HaverlyQuillCtr::Instance().NotifyLevelCompleted(level, std::move(action));
}
void HaverlyQuillModule::NotifyLevelFailed(long level, Action action) {
  HaverlyQuillCtr::Instance().NotifyLevelFailed(level, std::move(action));
}
void HaverlyQuillModule::NotifyLevelRevived(long level, Action action) {
  HaverlyQuillCtr::Instance().NotifyLevelRevived(level, std::move(action));
}
void HaverlyQuillModule::NotifyLevelSkipped(long level, Action action) {
  HaverlyQuillCtr::Instance().NotifyLevelSkipped(level, std::move(action));
}

// The type of the default picks the overload, here and in the controller: 3 comes back as the int
// 3, 3.0f as a float.
int HaverlyQuillModule::GetConfigValue(const std::string& key, int defaultValue) {
  return HaverlyQuillCtr::Instance().GetConfigValue(key, defaultValue);
}
float HaverlyQuillModule::GetConfigValue(const std::string& key, float defaultValue) {
  return HaverlyQuillCtr::Instance().GetConfigValue(key, defaultValue);
}
// The default must reach the controller as a std::string: a bare literal would pick its bool
// overload, because pointer to bool ranks above a conversion to a class.
std::string HaverlyQuillModule::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  return HaverlyQuillCtr::Instance().GetConfigValue(key, defaultValue);
}
bool HaverlyQuillModule::GetConfigValue(const std::string& key, bool defaultValue) {
  return HaverlyQuillCtr::Instance().GetConfigValue(key, defaultValue);
}

// Only type, name and ID reach the log; the unnamed parameters, here the tutorial flag, the
// attempt and the extra data, are dropped.
void HaverlyQuillModule::MissionStarted(bool, const std::string& missionType, const std::string& missionName,
                                        const std::string& missionID, std::optional<int>, const Data&) {
  engine::Log::Info(analytics_text::DevelopMissionLine("MissionStarted", missionType, missionName, missionID));
}
void HaverlyQuillModule::MissionStep(bool, const std::string& missionType, const std::string& missionName,
                                     const std::string& missionID, int, std::optional<int>, const Data&,
                                     const engine::Json&) {
  engine::Log::Info(analytics_text::DevelopMissionLine("MissionStep", missionType, missionName, missionID));
}
void HaverlyQuillModule::MissionCompleted(bool, const std::string& missionType, const std::string& missionName,
                                          const std::string& missionID, int, std::optional<int>, const Data&,
                                          const engine::Json&) {
  engine::Log::Info(analytics_text::DevelopMissionLine("MissionCompleted", missionType, missionName, missionID));
}
// The ID comes before the type here, the reverse of the mission events; both are strings, so
// swapping them would still compile.
void HaverlyQuillModule::PowerUpUsed(const std::string& missionID, const std::string& missionType,
                                     int missionAttempt, const std::string& powerUpName, const Data&) {
  engine::Log::Info(analytics_text::PowerUpLine(missionID, missionType, missionAttempt, powerUpName));
}
