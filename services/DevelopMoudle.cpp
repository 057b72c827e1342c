#include "services/DevelopMoudle.h"

#include "engine/core/Log.h"

void DevelopMoudle::Init(Action readyAction) {
  onReadyAction = std::move(readyAction);
  engine::Log::Info("analytics (development): Init");
  if (onReadyAction) onReadyAction();
}

void DevelopMoudle::NotifyLevelStarted(long level, Action action) {
  engine::Log::Info("analytics (development): level started " + std::to_string(level));
  if (action) action();
}

void DevelopMoudle::NotifyLevelCompleted(long level, Action action) {
  engine::Log::Info("analytics (development): level completed " + std::to_string(level));
  if (action) action();
}

void DevelopMoudle::NotifyLevelFailed(long level, Action action) {
  engine::Log::Info("analytics (development): level failed " + std::to_string(level));
  if (action) action();
}

void DevelopMoudle::LevelFail(int level, const std::string& missionType, const std::string& missionName,
                              const std::string& failReason) {
  engine::Log::Info("analytics (development): LevelFail " + std::to_string(level) + " " + missionType + " " +
                    missionName + " " + failReason);
}
