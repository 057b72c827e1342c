#pragma once
#include "engine/arch/Bindable.h"
#include "engine/arch/IModel.h"

// The persisted level counters, each 1-based.
class IGlobalModel : public engine::IModel {
 public:
  // The template index: which level template is loaded.
  virtual engine::Bindable<int>& CurrentParentLevelNum() = 0;
  // A sub-level counter that nothing changes.
  virtual engine::Bindable<int>& CurrentChildLevelNum() = 0;
  // The template index of the level played before the current one.
  virtual engine::Bindable<int>& LastLevelNum() = 0;
  // The level number the HUD shows and every level event carries.
  virtual engine::Bindable<int>& TotalLevelNum() = 0;
  virtual void DataReset(bool isClearAll) = 0;
};
