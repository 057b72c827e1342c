/*
 * Numbers the level path's entries and checks the list. Validate stops at the first entry that
 * breaks a rule and throws with its place in the document, so a caller that gets past it can rely
 * on every entry.
 */
#include "frame/MainPanelLevelData.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "frame/GameEnumNames.h"

void MainPanelLevelData::OnLevelDatasValueChange() {
  for (size_t i = 0; i < levelDatas.size(); ++i) levelDatas[i].Index = static_cast<int>(i) + 1;
}

void MainPanelLevelData::Validate(const std::string& file) const {
  if (levelDatas.empty())
    throw engine::AssetError(file, "levelDatas", "the level path has no entries");
  for (size_t i = 0; i < levelDatas.size(); ++i) {
    const SingleLevelData& entry = levelDatas[i];
    const std::string at = "levelDatas[" + std::to_string(i) + "]";
    // Always throws, so each check below may rely on the ones before it. Places count from 0 while
    // Index counts from 1: a second entry with Index 3 is reported at levelDatas[1].Index,
    // expected 2.
    auto fail = [&](const std::string& field, const std::string& detail) {
      throw engine::AssetError(file, at + field, detail);
    };
    if (entry.Index != static_cast<int>(i) + 1)
      fail(".Index", "expected " + std::to_string(i + 1) +
                         " (entries are numbered 1, 2, 3 ... in list order), got " +
                         std::to_string(entry.Index));
    if (entry.LevelTypes.empty())
      fail(".LevelTypes", "no level type; a plain level is [\"Normal\"]");
    for (size_t t = 0; t < entry.LevelTypes.size(); ++t) {
      const LevelDataLevelType type = entry.LevelTypes[t];
      const std::string field = ".LevelTypes[" + std::to_string(t) + "]";
      if (!GameEnumNames::IsNamed(type))
        fail(field, "unknown level type " + GameEnumNames::NameOf(type));
      // Counts only the items before t, so the repeat is the one reported: [Hard, Hard] fails at
      // LevelTypes[1].
      if (std::count(entry.LevelTypes.begin(), entry.LevelTypes.begin() + static_cast<long>(t),
                     type) > 0)
        fail(field, GameEnumNames::NameOf(type) + " is listed twice");
    }
    const auto has = [&](LevelDataLevelType type) {
      return std::find(entry.LevelTypes.begin(), entry.LevelTypes.end(), type) !=
             entry.LevelTypes.end();
    };
    // The path bubble hides every mark of a list holding Normal while the play button still
    // shows Hard or Reward, so such a level would look different in the two places.
    if (has(LevelDataLevelType::Normal) && entry.LevelTypes.size() > 1)
      fail(".LevelTypes", "Normal cannot be combined with Hard or Reward");
    // Rewards are checked for every level type, so a Hard level with a bad reward is rejected too.
    for (size_t r = 0; r < entry.RewardDatas.size(); ++r)
      entry.RewardDatas[r].Validate(file, at + ".RewardDatas[" + std::to_string(r) + "]");
    if (has(LevelDataLevelType::Reward) && entry.RewardDatas.empty())
      fail(".RewardDatas", "a Reward level names at least one reward");
  }
}
