#pragma once
#include <functional>
#include <string>

// The operations of an ad module that the game needs. The reward callback arrives on the main
// thread with true when the reward was granted.
class ADInterface {
 public:
  using RewardCallback = std::function<void(bool)>;
  virtual ~ADInterface() = default;
  virtual bool IsRewardedAdReady() = 0;
  virtual void ShowRewardVideo(RewardCallback callback, const std::string& placement) = 0;
};
