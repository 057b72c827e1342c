/*
 * Checks one level template's configuration and throws at the first rule it breaks, naming the
 * file, the field and the offending value. The counts are checked first and the booster allowances
 * after them.
 */
#include "frame/LevelData.h"

#include "engine/assets/AssetError.h"
#include "frame/GameEnumNames.h"

namespace {
// Builds the field path for an error: "levels[2]" and "bottleCount" give "levels[2].bottleCount",
// while an empty place gives just "bottleCount".
std::string Below(const std::string& place, const std::string& field) {
  return place.empty() ? field : place + "." + field;
}
}  // namespace

void LevelData::Validate(const std::string& file, const std::string& place) const {
  auto fail = [&](const std::string& field, const std::string& detail) {
    throw engine::AssetError(file, Below(place, field), detail);
  };
  if (startSlotCount < 1)
    fail("startSlotCount",
         "a level starts with at least 1 slot, not " + std::to_string(startSlotCount));
  if (startBottleCount < 1)
    fail("startBottleCount", "a level starts with at least 1 open bottle place, not " +
                                 std::to_string(startBottleCount));
  // startBottleCount is at least 1 by now, so passing this also proves bottleCount positive. With
  // 3 places and 4 open at the start it fails.
  if (bottleCount < startBottleCount)
    fail("bottleCount", std::to_string(bottleCount) + " places cannot have " +
                            std::to_string(startBottleCount) +
                            " open at the start (startBottleCount)");
  for (size_t i = 0; i < funcBtnUsedCounts.size(); ++i) {
    const FuncBtnUsedCount& entry = funcBtnUsedCounts[i];
    const std::string at = "funcBtnUsedCounts[" + std::to_string(i) + "]";
    if (!GameEnumNames::IsNamed(entry.ButtonType))
      fail(at + ".ButtonType", "unknown booster " + GameEnumNames::NameOf(entry.ButtonType));
    if (entry.UsedCount < -1)
      fail(at + ".UsedCount", "an allowance is -1 (unlimited) or a count from 0, not " +
                                  std::to_string(entry.UsedCount));
    // Compares with earlier entries only, so the later duplicate is reported: equal boosters at 0
    // and 2 fail at i = 2, j = 0, and the message points back to entry 0.
    for (size_t j = 0; j < i; ++j)
      if (funcBtnUsedCounts[j].ButtonType == entry.ButtonType)
        // The booster bar reads the first entry only, so a second one would be silently ignored.
        fail(at + ".ButtonType", GameEnumNames::NameOf(entry.ButtonType) +
                                     " already has an allowance at funcBtnUsedCounts[" +
                                     std::to_string(j) + "]");
  }
}
