#pragma once
// The operations of an ad module. Every rewarded-video request ends in exactly one call of its
// callback, on the main thread: true when the reward was earned, false when the video was
// closed early, failed or was not available (so a caller can enable its buttons again). The
// call may come before ShowRewardVideo returns. Interstitials and banners are never requested
// by the game; they default to nothing, so a test double needs only the rewarded-video pair.
#include <functional>
#include <string>

class ADInterface {
 public:
  using RewardCallback = std::function<void(bool rewarded)>;
  virtual ~ADInterface() = default;

  virtual void Init() {}
  virtual void LoadRewardedAd() {}
  virtual bool IsRewardedAdReady() = 0;
  virtual void ShowRewardVideo(RewardCallback callBack, const std::string& placement) = 0;
  virtual bool IsInterstitialReady() { return false; }
  virtual void ShowInterstit() {}
  virtual bool ShowBanner() { return false; }
  virtual bool IsBannerReady() { return false; }
  virtual void HideBanner() {}
  virtual void ResetInterstitTime() {}
  virtual bool CheckPlayAd() { return false; }
};
