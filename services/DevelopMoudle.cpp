/*
 * Answers the analytics calls with log lines alone. Say is the way to the log, and Run calls a
 * passed Action after the line is written, so game flow that continues from an Action goes on
 * without a real report. Init runs the ready action before it returns. The lines for missions,
 * power-ups and ads are built by analytics_text, the others here.
 */
#include "services/DevelopMoudle.h"

#include "engine/core/Log.h"
#include "services/AnalyticsText.h"

namespace {
// Leads the lines put together in this file, except the one in Init and those of the string and
// bool config lookups, so a log search for it does not find everything.
const std::string kPrefix = "开发者模式:";

void Say(const std::string& line) { engine::Log::Info(line); }
void Run(const DataAnalyticsInterface::Action& action) {
  if (action) action();
}
}  // namespace

void DevelopMoudle::Init(Action readyAction) {
  // Must come before OnReady: readyAction is moved from here, so from now on it can be reached
  // only through onReadyAction.
  onReadyAction = analytics_text::Chain(std::move(onReadyAction), std::move(readyAction));
  Say("开发者模式实例化成功");
  OnReady();
}

void DevelopMoudle::OnReady() { Run(onReadyAction); }

void DevelopMoudle::NotifyLevelStarted(long level, Action action) {
  Say(kPrefix + "NotifyLevelStarted" + std::to_string(level));
  Run(action);
}
// The mission details are ignored, so level 7 logs "NotifyLevelStarted7" after the prefix in all
// three forms and the log does not show which one was called.
void DevelopMoudle::NotifyLevelStarted(long level, const std::string&, const std::string&, const Data&) {
  Say(kPrefix + "NotifyLevelStarted" + std::to_string(level));
}
void DevelopMoudle::NotifyLevelStarted(long level, const std::string&, int) {
  Say(kPrefix + "NotifyLevelStarted" + std::to_string(level));
}
void DevelopMoudle::NotifyLevelCompleted(long level, Action action) {
  Say(kPrefix + "NotifyLevelCompleted" + std::to_string(level));
  Run(action);
}
void DevelopMoudle::NotifyLevelCompleted(long level, const std::string&, const std::string&, const Data&) {
  Say(kPrefix + "NotifyLevelCompleted" + std::to_string(level));
}
void DevelopMoudle::NotifyLevelFailed(long level, Action action) {
  Say(kPrefix + "NotifyLevelFailed" + std::to_string(level));
  Run(action);
}
void DevelopMoudle::NotifyLevelFailed(long level, const std::string&, const std::string&) {
  Say(kPrefix + "NotifyLevelFailed" + std::to_string(level));
}
void DevelopMoudle::NotifyLevelRevived(long level, Action action) {
  Say(kPrefix + "NotifyLevelRevived" + std::to_string(level));
  Run(action);
}
void DevelopMoudle::NotifyLevelRevived(long level, LevelType, const std::string&) {
  Say(kPrefix + "NotifyLevelRevived" + std::to_string(level));
}
// The action has to run although nothing is skipped here, or a caller that moves on from it would
// stop.
void DevelopMoudle::NotifyLevelSkipped(long level, Action action) {
  Say(kPrefix + "NotifyLevelSkipped" + std::to_string(level));
  Run(action);
}

// The default comes back unchanged, so the logged value is also the one the caller goes on with.
int DevelopMoudle::GetConfigValue(const std::string& key, int defaultValue) {
  Say(kPrefix + "GetConfigValue:" + key + ":" + std::to_string(defaultValue));
  return defaultValue;
}
float DevelopMoudle::GetConfigValue(const std::string& key, float defaultValue) {
  Say(kPrefix + "GetConfigValue:" + key + ":" + engine::Json(defaultValue).dump());
  return defaultValue;
}
std::string DevelopMoudle::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  Say("DevelopHavMoudle:GetConfigValue:" + key + ":" + defaultValue);
  return defaultValue;
}
bool DevelopMoudle::GetConfigValue(const std::string& key, bool defaultValue) {
  Say("DevelopHavMoudle: GetConfigValue:" + key + ":" + analytics_text::Bool(defaultValue));
  return defaultValue;
}

void DevelopMoudle::MissionStarted(bool, const std::string& missionType, const std::string& missionName,
                                   const std::string& missionID, std::optional<int>, const Data&) {
  Say(analytics_text::DevelopMissionLine("MissionStarted", missionType, missionName, missionID));
}
// Score, attempt, extra data and reward are dropped; only the type, name and ID reach the line.
void DevelopMoudle::MissionStep(bool, const std::string& missionType, const std::string& missionName,
                                const std::string& missionID, int, std::optional<int>, const Data&,
                                const engine::Json&) {
  Say(analytics_text::DevelopMissionLine("MissionStep", missionType, missionName, missionID));
}
void DevelopMoudle::MissionCompleted(bool, const std::string& missionType, const std::string& missionName,
                                     const std::string& missionID, int, std::optional<int>, const Data&,
                                     const engine::Json&) {
  Say(analytics_text::DevelopMissionLine("MissionCompleted", missionType, missionName, missionID));
}
void DevelopMoudle::PowerUpUsed(const std::string& missionID, const std::string& missionType, int missionAttempt,
                                const std::string& powerUpName, const Data&) {
  Say(analytics_text::PowerUpLine(missionID, missionType, missionAttempt, powerUpName));
}

void DevelopMoudle::RewardVideoShow(const std::string& placement, std::optional<int> level) {
  Say(analytics_text::RewardVideoShowLine(placement, level));
}
// The reward is ignored, so the line is built from the placement and level alone.
void DevelopMoudle::RewardVideoCollect(const std::string& placement, const engine::Json&, std::optional<int> level) {
  Say(analytics_text::RewardVideoCollectLine(placement, level));
}
void DevelopMoudle::InterstitialShow(const std::string& placement, std::optional<int> level) {
  Say(analytics_text::InterstitialShowLine(placement, level));
}
