#pragma once
// An analytics module that records what the game sends to it.
#include <string>
#include <vector>

#include "services/DataAnalyticsInterface.h"

class RecordingAnalytics : public DataAnalyticsInterface {
 public:
  struct Call {
    std::string what;
    long level;
  };
  std::vector<Call> calls;
  void Init(Action ready) override {
    if (ready) ready();
  }
  void NotifyLevelStarted(long level, Action) override { calls.push_back({"started", level}); }
  void NotifyLevelCompleted(long level, Action) override { calls.push_back({"completed", level}); }
  void NotifyLevelFailed(long level, Action) override { calls.push_back({"failed", level}); }
  void LevelFail(int level, const std::string& missionType, const std::string& missionName,
                 const std::string& failReason) override {
    calls.push_back({"LevelFail", level});
    lastFail = {missionType, missionName, failReason};
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what;
    return n;
  }
  // The texts of the last LevelFail: mission type, mission name, reason.
  std::vector<std::string> lastFail;
};
