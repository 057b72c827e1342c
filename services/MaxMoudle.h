#pragma once
// The release ad module, over the publisher's ad SDK (our stand-in PublisherAds).
#include <functional>

#include "engine/arch/Unregister.h"
#include "services/ADInterface.h"

class MaxMoudle : public ADInterface {
 public:
  ~MaxMoudle() override;

  // Listens to the SDK's availability changes for as long as the module lives.
  void Init() override;
  void LoadRewardedAd() override {}
  bool IsRewardedAdReady() override;
  // Sends the rewarded-video-shown event (with the total level number), then asks the SDK for
  // a video. Unlike the SDK, which only calls back on a reward, the module also answers false
  // when the video is closed early or none could be shown.
  void ShowRewardVideo(RewardCallback callBack, const std::string& placement) override;
  bool IsInterstitialReady() override { return false; }
  void ShowInterstit() override;
  bool ShowBanner() override { return false; }
  bool IsBannerReady() override { return false; }
  void HideBanner() override {}
  void ResetInterstitTime() override {
    if (actionResetInterstitTime) actionResetInterstitTime();
  }
  bool CheckPlayAd() override { return false; }

  // Sends one MaxRewardedAdLoadedEvent; the value is not looked at.
  void PMAdsOnRewardedStatusChanged(bool value);

  std::function<void()> actionResetInterstitTime;

 private:
  engine::Unregister statusListener_;
};
