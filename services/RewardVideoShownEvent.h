#pragma once
// Sent by an ad module when it is about to show a rewarded video; SDKManager reports it to the
// analytics module (RewardVideoShow). The ad modules that SDKManager makes reach it this way.
#include <optional>
#include <string>

struct RewardVideoShownEvent {
  std::string placement;
  // The total level number, when the level counters are at hand.
  std::optional<int> level;
};
