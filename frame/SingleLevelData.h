#pragma once
// One entry of the level path.
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"
#include "frame/GameEnumNames.h"
#include "frame/LevelDataLevelType.h"
#include "frame/RewardData.h"

struct SingleLevelData {
  // The level number, from 1.
  int Index = 0;
  std::vector<LevelDataLevelType> LevelTypes;
  std::vector<RewardData> RewardDatas;

  // Documents fill an entry field by field.
  SingleLevelData() = default;
  SingleLevelData(int index, std::vector<LevelDataLevelType> levelTypes,
                  std::vector<RewardData> rewardDatas)
      : Index(index), LevelTypes(std::move(levelTypes)), RewardDatas(std::move(rewardDatas)) {}

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "Index", Index);
    engine::Visit(v, "LevelTypes", LevelTypes);
    engine::Visit(v, "RewardDatas", RewardDatas);
  }
};
