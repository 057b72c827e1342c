#pragma once
#include <functional>
#include <string>

// The operations of an analytics module. `level` is the total level number.
class DataAnalyticsInterface {
 public:
  using Action = std::function<void()>;
  virtual ~DataAnalyticsInterface() = default;
  virtual void Init(Action readyAction) = 0;
  virtual void NotifyLevelStarted(long level, Action action) = 0;
  virtual void NotifyLevelCompleted(long level, Action action) = 0;
  virtual void NotifyLevelFailed(long level, Action action) = 0;
  virtual void LevelFail(int level, const std::string& missionType, const std::string& missionName,
                         const std::string& failReason) = 0;
};
