#pragma once
#include "engine/core/Scheduler.h"
#include <vector>

#include "frame/BaseUIManager.h"
#include "frame/FuncBtnUsedCount.h"

class LevelMessage;

// The booster bar.
class FuncBtnPanel : public BaseUIManager {
 public:
  // Shows or hides the bar over `time` seconds.
  void Show(float time);
  void Hide(float time);
  // Takes this level's booster allowances.
  void UpdateBtnUsedCount(LevelMessage* levelMessage);
  void EnableAllBtn(bool enable) { btnsEnabled = enable; }

  std::vector<FuncBtnUsedCount> usedCounts;
  bool btnsEnabled = false;

 private:
  engine::DelayedCall pendingHide_;
};
