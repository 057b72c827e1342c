/*
 * Checks a configured reward, type before count, and throws at the first fault, so the error names
 * a single field even when both are bad.
 */
#include "frame/RewardData.h"

#include "engine/assets/AssetError.h"

void RewardData::Validate(const std::string& file, const std::string& place) const {
  if (!GameEnumNames::IsNamed(rewardType))
    throw engine::AssetError(file, place + ".rewardType",
                             "unknown reward type " + GameEnumNames::NameOf(rewardType));
  if (rewardType == ::RewardType::None)
    throw engine::AssetError(file, place + ".rewardType",
                             "None gives nothing; leave the reward out");
  // Zero, the default, fails too, so a reward whose count was never set is rejected.
  if (count <= 0)
    throw engine::AssetError(file, place + ".count",
                             "a reward gives at least 1, not " + std::to_string(count));
}
