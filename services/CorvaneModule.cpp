/*
 * Turns the game's reports about levels, missions, power-ups and ads into named events with a JSON
 * payload and passes them through Send to PublisherAnalytics. The payload is built in layers:
 * Mission gives type and name, MissionEvent adds the fields the mission events share, and WithData
 * nests the caller's own values. In a report the log line comes after the event, and a caller's
 * Action runs last. Skipped levels and config lookups send no event. State lives in onReadyAction
 * and in a start count that DataStorage keeps under a key made from the mission type.
 */
#include "services/CorvaneModule.h"

#include <exception>

#include "engine/core/Log.h"
#include "frame/DataStorage.h"
#include "services/AnalyticsText.h"
#include "services/PublisherAnalytics.h"

namespace {

// Far beyond any player's starts, and below an int's overflow.
constexpr int kMaxStartCount = 1'000'000'000;

const std::string kLevel = "Level";

// Calling an empty std::function throws std::bad_function_call, so an Action left null is skipped
// here.
void Run(const DataAnalyticsInterface::Action& action) {
  if (action) action();
}

// A level of std::nullopt marks an event that belongs to no level, which stays distinct from level
// 0. PublisherAnalytics takes placement before extra; here placement comes last so that callers
// without one can leave it out.
void Send(const std::string& event, std::optional<long> level, const engine::Json& extra = engine::Json::object(),
          const std::string& placement = "") {
  PublisherAnalytics::Instance().Send(event, level, placement, extra);
}

engine::Json Mission(const std::string& type, const std::string& name) {
  return engine::Json{{"missionType", type}, {"missionName", name}};
}

// The caller's values go into a nested "data" object, so a key such as "missionType" among them
// cannot overwrite the event's own field. A map with coins = 5 adds "data":{"coins":5}; an empty
// map adds no "data" key at all.
engine::Json WithData(engine::Json extra, const DataAnalyticsInterface::Data& data) {
  if (!data.empty()) {
    engine::Json& out = extra["data"] = engine::Json::object();
    for (const auto& [key, value] : data) out[key] = value;
  }
  return extra;
}

// NotifyLevelRevived sends these spellings as missionType, so changing one changes the event data.
// The switch has no default, which lets a compiler warn when a new LevelType lacks a case; a value
// outside the cases ends at "Unknown".
const char* LevelTypeName(LevelType type) {
  switch (type) {
    case LevelType::NormaLevel: return "NormaLevel";
    case LevelType::BonusLevel: return "BonusLevel";
    case LevelType::ChallengeEasyLevel: return "ChallengeEasyLevel";
    case LevelType::ChallengeHardLevel: return "ChallengeHardLevel";
    case LevelType::BossLevel: return "BossLevel";
  }
  return "Unknown";
}

// Nothing is put between operation and level, so a separator has to come with operation:
// "NotifyLevelStarted:" with level 7 gives "CorvaneModule:NotifyLevelStarted:7,...", while
// "NotifyLevelFailed" gives "CorvaneModule:NotifyLevelFailed7,...".
std::string Detail(const char* operation, long level, const std::string& type, const std::string& name) {
  return std::string("CorvaneModule:") + operation + std::to_string(level) + ",missionType:" + type +
         ",missionName:" + name;
}

// Without an attempt the "missionAttempt" key is left out, so the event does not claim an attempt
// 0.
engine::Json MissionEvent(bool isTutorial, const std::string& type, const std::string& name, const std::string& id,
                          std::optional<int> attempt, const DataAnalyticsInterface::Data& data) {
  engine::Json extra = Mission(type, name);
  extra["isTutorial"] = isTutorial;
  extra["missionID"] = id;
  if (attempt) extra["missionAttempt"] = *attempt;
  return WithData(std::move(extra), data);
}

}  // namespace

void CorvaneModule::Init(Action readyAction) {
  // The stored action and the new one both go into Chain, and its result is stored in their place.
  // This has to come before OnReady, which runs whatever is stored at that moment.
  onReadyAction = analytics_text::Chain(std::move(onReadyAction), std::move(readyAction));
  engine::Log::Info("CorvaneModule:Init");
  // Sent on each Init call and ahead of the ready action, so events which that action reports come
  // after game_start.
  Send("game_start", std::nullopt);
  OnReady();
}

void CorvaneModule::OnReady() { Run(onReadyAction); }

// With no mission details to send, kLevel fills both missionType and missionName. The action runs
// after the event is handed over, so anything it reports comes later.
void CorvaneModule::NotifyLevelStarted(long level, Action action) {
  Send("level_start", level, Mission(kLevel, kLevel));
  engine::Log::Info("CorvaneModule:NotifyLevelStarted" + std::to_string(level));
  Run(action);
}

void CorvaneModule::NotifyLevelStarted(long level, const std::string& missionType, const std::string& missionName,
                                       const Data& additionalData) {
  Send("level_start", level, WithData(Mission(missionType, missionName), additionalData));
  engine::Log::Info(Detail("NotifyLevelStarted:", level, missionType, missionName));
}

// The start count itself is sent as the mission name: when 4 is read back, 5 is saved and
// missionName is "5". A std::exception from the storage is logged and the event still goes out.
void CorvaneModule::NotifyLevelStarted(long level, const std::string& missionType, int time) {
  // Stands when reading the stored count throws: a time of 0 then gives the name "1". If only
  // SaveInt throws, count already holds the raised value, and that one is sent.
  int count = time + 1;
  try {
    const std::string key = MissionCountKey(missionType);
    // Checked on the way in, so the count never overflows on the next start.
    count = DataStorage::GetIntInRange(key, time, 0, kMaxStartCount - 1, true) + 1;
    DataStorage::SaveInt(key, count, true);
  } catch (const std::exception& e) {
    engine::Log::Error("analytics: the start count of " + missionType + " is not kept: " + e.what());
  }
  const std::string name = std::to_string(count);
  Send("level_start", level, Mission(missionType, name));
  engine::Log::Info(Detail("NotifyLevelStarted:", level, missionType, name));
}

void CorvaneModule::NotifyLevelCompleted(long level, Action action) {
  engine::Json extra = Mission(kLevel, kLevel);
  extra["attempt"] = 0;
  Send("level_complete", level, extra);
  engine::Log::Info("CorvaneModule:NotifyLevelCompleted" + std::to_string(level));
  Run(action);
}

void CorvaneModule::NotifyLevelCompleted(long level, const std::string& missionType, const std::string& missionName,
                                         const Data& additionalData) {
  engine::Json extra = Mission(missionType, missionName);
  // The attempt is fixed by the form called, not counted: 1 here, 0 in the form that takes an
  // Action.
  extra["attempt"] = 1;
  Send("level_complete", level, WithData(std::move(extra), additionalData));
  engine::Log::Info(Detail("NotifyLevelCompleted", level, missionType, missionName));
}

void CorvaneModule::NotifyLevelFailed(long level, Action action) {
  engine::Json extra = Mission(kLevel, kLevel);
  extra["attempt"] = 0;
  Send("level_fail", level, extra);
  engine::Log::Info("CorvaneModule:NotifyLevelFailed" + std::to_string(level));
  Run(action);
}

void CorvaneModule::NotifyLevelFailed(long level, const std::string& missionType, const std::string& missionName) {
  Send("level_fail", level, Mission(missionType, missionName));
  engine::Log::Info(Detail("NotifyLevelFailed", level, missionType, missionName));
}

// Sends the same event as the NotifyLevelFailed form with mission names and logs under that name
// too, so only a failReason tells the two apart. An empty reason leaves the key out.
void CorvaneModule::LevelFail(int level, const std::string& missionType, const std::string& missionName,
                              const std::string& failReason) {
  engine::Json extra = Mission(missionType, missionName);
  if (!failReason.empty()) extra["failReason"] = failReason;
  Send("level_fail", level, extra);
  engine::Log::Info(Detail("NotifyLevelFailed", level, missionType, missionName));
}

// A revive goes out as level_restart. The log label of this form follows the event name, while the
// form with a LevelType logs NotifyLevelRevived.
void CorvaneModule::NotifyLevelRevived(long level, Action action) {
  engine::Json extra = Mission(kLevel, kLevel);
  extra["attempt"] = 0;
  Send("level_restart", level, extra);
  engine::Log::Info("CorvaneModule:LevelRestart" + std::to_string(level));
  Run(action);
}

void CorvaneModule::NotifyLevelRevived(long level, LevelType levelType, const std::string& levelTypeName) {
  Send("level_restart", level, Mission(LevelTypeName(levelType), levelTypeName));
  engine::Log::Info("CorvaneModule:NotifyLevelRevived" + std::to_string(level) + ",levelType:" +
                    LevelTypeName(levelType) + ",levelTypeName:" + levelTypeName);
}

// A skip is only logged, but the action still runs, so a caller that continues from it is not held
// up.
void CorvaneModule::NotifyLevelSkipped(long level, Action action) {
  engine::Log::Info("CorvaneModule:NotifyLevelSkipped" + std::to_string(level));
  Run(action);
}

// No lookup takes place in any of the four forms: each logs the key and hands the caller's default
// back.
int CorvaneModule::GetConfigValue(const std::string& key, int defaultValue) {
  engine::Log::Info("CorvaneModule:GetConfigValue:" + key + ":" + std::to_string(defaultValue));
  return defaultValue;
}
float CorvaneModule::GetConfigValue(const std::string& key, float defaultValue) {
  engine::Log::Info("CorvaneModule:GetConfigValue:" + key + ":" + engine::Json(defaultValue).dump());
  return defaultValue;
}
std::string CorvaneModule::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  engine::Log::Info("CorvaneModule:GetConfigValue:" + key + ":" + defaultValue);
  return defaultValue;
}
bool CorvaneModule::GetConfigValue(const std::string& key, bool defaultValue) {
  engine::Log::Info("CorvaneModule: GetConfigValue:" + key + ":" + analytics_text::Bool(defaultValue));
  return defaultValue;
}

void CorvaneModule::MissionStarted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                   const std::string& missionID, std::optional<int>, const Data& additionalData) {
  // The publisher's mission start takes no attempt number.
  Send("mission_started", std::nullopt,
       MissionEvent(isTutorial, missionType, missionName, missionID, std::nullopt, additionalData));
  engine::Log::Info("CorvaneModule:MissionStarted:missionType:" + missionType + ",missionName:" + missionName +
                    ",missionID:" + missionID);
}

// A score of 0 is sent like any other, whereas a null reward is left out so that the event carries
// no "reward": null.
void CorvaneModule::MissionStep(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                const Data& additionalData, const engine::Json& reward) {
  engine::Json extra = MissionEvent(isTutorial, missionType, missionName, missionID, missionAttempt, additionalData);
  extra["userScore"] = userScore;
  if (!reward.is_null()) extra["reward"] = reward;
  Send("mission_step", std::nullopt, extra);
  engine::Log::Info("CorvaneModule:MissionStep:missionType:" + missionType + ",missionName:" + missionName +
                    ",missionID:" + missionID);
}

void CorvaneModule::MissionCompleted(bool isTutorial, const std::string& missionType, const std::string& missionName,
                                     const std::string& missionID, int userScore, std::optional<int> missionAttempt,
                                     const Data& additionalData, const engine::Json& reward) {
  engine::Json extra = MissionEvent(isTutorial, missionType, missionName, missionID, missionAttempt, additionalData);
  extra["userScore"] = userScore;
  if (!reward.is_null()) extra["reward"] = reward;
  Send("mission_completed", std::nullopt, extra);
  engine::Log::Info("CorvaneModule:MissionCompleted:missionType:" + missionType + ",missionName:" + missionName +
                    ",missionID:" + missionID);
}

// Builds its own payload because MissionEvent would also write isTutorial and missionName, which
// this call does not receive. The attempt is a plain int here, so it is present in every such
// event.
void CorvaneModule::PowerUpUsed(const std::string& missionID, const std::string& missionType, int missionAttempt,
                                const std::string& powerUpName, const Data& additionalData) {
  engine::Json extra{{"missionID", missionID}, {"missionType", missionType}, {"missionAttempt", missionAttempt},
                     {"powerUpName", powerUpName}};
  Send("power_up_used", std::nullopt, WithData(std::move(extra), additionalData));
  engine::Log::Info(analytics_text::PowerUpLine(missionID, missionType, missionAttempt, powerUpName));
}

// The level is widened to long only when there is one; an absent level stays std::nullopt and does
// not turn into 0.
void CorvaneModule::RewardVideoShow(const std::string& placement, std::optional<int> level) {
  Send("rewarded_video_shown", level ? std::optional<long>(*level) : std::nullopt, {{"network", GetNetwork()}},
       placement);
  engine::Log::Info(analytics_text::RewardVideoShowLine(placement, level));
}

void CorvaneModule::RewardVideoCollect(const std::string& placement, const engine::Json& reward,
                                       std::optional<int> level) {
  // Starts as an empty object, so that a collect without a reward still sends an object as its
  // payload.
  engine::Json extra = engine::Json::object();
  if (!reward.is_null()) extra["reward"] = reward;
  Send("rewarded_video_collected", level ? std::optional<long>(*level) : std::nullopt, extra, placement);
  engine::Log::Info(analytics_text::RewardVideoCollectLine(placement, level));
}

void CorvaneModule::InterstitialShow(const std::string& placement, std::optional<int> level) {
  Send("interstitial_shown", level ? std::optional<long>(*level) : std::nullopt, {{"network", GetNetwork()}},
       placement);
  engine::Log::Info(analytics_text::InterstitialShowLine(placement, level));
}
