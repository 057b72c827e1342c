#pragma once
#include "frame/IGlobalModel.h"

// The level counters: read from the preference store when the model initialises (a value out
// of range is put right and saved), and written back on every change.
class GlobalModel : public IGlobalModel {
 public:
  // The highest level number kept: far beyond any player, far below an int's overflow.
  static constexpr int kMaxLevelNum = 1'000'000;

  engine::Bindable<int>& CurrentParentLevelNum() override { return currentParentLevelNum_; }
  engine::Bindable<int>& CurrentChildLevelNum() override { return currentChildLevelNum_; }
  engine::Bindable<int>& LastLevelNum() override { return lastLevelNum_; }
  engine::Bindable<int>& TotalLevelNum() override { return totalLevelNum_; }
  void DataReset(bool) override {}
  void LoadGlobalData() {}

 protected:
  void Init() override;

 private:
  engine::Bindable<int> currentParentLevelNum_{0};
  engine::Bindable<int> currentChildLevelNum_{0};
  engine::Bindable<int> lastLevelNum_{0};
  engine::Bindable<int> totalLevelNum_{0};
};
