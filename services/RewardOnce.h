#pragma once
// Wraps a reward callback so that it runs at most once, whichever of the ad SDK's answers
// (rewarded, closed, failed, unavailable) arrives first; copies share the one run.
#include <memory>
#include <utility>

#include "services/ADInterface.h"

inline ADInterface::RewardCallback RewardOnce(ADInterface::RewardCallback callBack) {
  auto pending = std::make_shared<ADInterface::RewardCallback>(std::move(callBack));
  return [pending](bool rewarded) {
    // Taken out before the call: a callback that asks for the next video must not re-enter this one.
    ADInterface::RewardCallback run = std::exchange(*pending, nullptr);
    if (run) run(rewarded);
  };
}
