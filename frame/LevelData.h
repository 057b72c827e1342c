#pragma once
// The configuration of one level template: its slots, its bottle places and its boosters.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "frame/FuncBtnUsedCount.h"

class LevelData {
 public:
  int startSlotCount = 0;
  int bottleCount = 0;
  // Bottle places open at the start; the rest stay locked until a video opens them.
  int startBottleCount = 0;
  std::vector<FuncBtnUsedCount> funcBtnUsedCounts;

  int StartSlotCount() const { return startSlotCount; }
  int BottleCount() const { return bottleCount; }
  int StartBottleCount() const { return startBottleCount; }
  const std::vector<FuncBtnUsedCount>& FuncBtnUsedCounts() const { return funcBtnUsedCounts; }

  void Reflect(engine::FieldVisitor& v) {
    engine::Visit(v, "startSlotCount", startSlotCount);
    engine::Visit(v, "bottleCount", bottleCount);
    engine::Visit(v, "startBottleCount", startBottleCount);
    engine::Visit(v, "funcBtnUsedCounts", funcBtnUsedCounts);
  }

  // A level needs a slot and an open bottle place to be playable, cannot open more places than
  // it has, and gives each booster one allowance (-1 or more). AssetError naming `file` and the
  // field below `place` (empty for a document of its own) otherwise.
  void Validate(const std::string& file, const std::string& place = "") const;
};
