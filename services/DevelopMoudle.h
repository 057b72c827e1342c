#pragma once
#include "services/DataAnalyticsInterface.h"

// The development analytics module: logs every call, sends nothing.
class DevelopMoudle : public DataAnalyticsInterface {
 public:
  void Init(Action readyAction) override;
  void NotifyLevelStarted(long level, Action action) override;
  void NotifyLevelCompleted(long level, Action action) override;
  void NotifyLevelFailed(long level, Action action) override;
  void LevelFail(int level, const std::string& missionType, const std::string& missionName,
                 const std::string& failReason) override;

  Action onReadyAction;
};
