#pragma once
// The scene holder of the level counters (and of the board's tuning values).
#include <memory>

#include "frame/IGlobalModel.h"
#include "frame/SingletonManager.h"

class GlobalModelMgr : public SingletonManager<GlobalModelMgr> {
 public:
  int ExecutionOrder() const override { return -800; }
  IGlobalModel& GlobalModel() const { return *globalModel_; }
  void ClearLevelData(bool isClearAll) { globalModel_->DataReset(isClearAll); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<IGlobalModel> globalModel_;
};
