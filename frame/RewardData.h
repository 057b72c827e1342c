#pragma once
// One reward of a tile, a level or a table row.
#include <string>

#include "engine/core/Reflect.h"
#include "frame/GameEnumNames.h"
#include "frame/RewardType.h"

struct RewardData {
  ::RewardType rewardType = ::RewardType::None;
  int count = 0;

  RewardData() = default;
  RewardData(::RewardType rewardType, int count) : rewardType(rewardType), count(count) {}

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "rewardType", rewardType);
    engine::Visit(v, "count", count);
  }
  // A configured reward gives something: a named type other than None and a count above 0.
  // AssetError naming `file` and `place` otherwise.
  void Validate(const std::string& file, const std::string& place) const;

  bool operator==(const RewardData&) const = default;
};
