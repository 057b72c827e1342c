#pragma once
#include "engine/core/Scheduler.h"
#include "frame/BaseUIManager.h"

// The booster bar.
class FuncBtnPanel : public BaseUIManager {
 public:
  // Shows or hides the bar over `time` seconds.
  void Show(float time);
  void Hide(float time);

 private:
  engine::DelayedCall pendingHide_;
};
