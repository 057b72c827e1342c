#pragma once
// Texts shared by the analytics modules' log lines.
#include <optional>
#include <string>

namespace analytics_text {

// An optional level as log lines write it: the number, or nothing.
inline std::string Level(std::optional<int> level) { return level ? std::to_string(*level) : std::string(); }

inline std::string Bool(bool value) { return value ? "True" : "False"; }

// Adds `next` after `first` so that both run, in that order.
template <class Action>
Action Chain(Action first, Action next) {
  if (!first) return next;
  if (!next) return first;
  return [first = std::move(first), next = std::move(next)] {
    first();
    next();
  };
}

inline std::string PowerUpLine(const std::string& missionID, const std::string& missionType, int missionAttempt,
                               const std::string& powerUpName) {
  return "CorvaneModule:PowerUpUsed:missionID" + missionID + ",missionType" + missionType + ",missionAttempt" +
         std::to_string(missionAttempt) + ",powerUpName" + powerUpName;
}

inline std::string RewardVideoShowLine(const std::string& placement, std::optional<int> level) {
  return "CorvaneModule:RewardVideoShow:" + placement + ",level:" + Level(level);
}
inline std::string RewardVideoCollectLine(const std::string& placement, std::optional<int> level) {
  return "CorvaneModule:RewardVideoCollect:" + placement + ",level:" + Level(level);
}
inline std::string InterstitialShowLine(const std::string& placement, std::optional<int> level) {
  return "CorvaneModule:InterstitialShow:" + placement + ",level:" + Level(level);
}

// The development modules' mission lines (no colon after the labels, as the modules write them).
inline std::string DevelopMissionLine(const char* operation, const std::string& missionType,
                                      const std::string& missionName, const std::string& missionID) {
  return std::string("CorvaneModule:") + operation + ":missionType" + missionType + ",missionName" + missionName +
         ",missionID" + missionID;
}

}  // namespace analytics_text
