#pragma once
// One entry of the reward icon table.
#include <string>

#include "engine/core/Reflect.h"
#include "frame/GameEnumNames.h"
#include "frame/RewardType.h"

struct RewardMap {
  ::RewardType rewardType = ::RewardType::None;
  // A sprite's asset path; empty for none.
  std::string Icon;

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "rewardType", rewardType);
    engine::Visit(v, "Icon", Icon);
  }
};
