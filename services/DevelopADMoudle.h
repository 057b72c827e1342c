#pragma once
// The development ad module: logs every call, a video is always ready and every request is
// granted at once, without a video and without an analytics event.
#include "services/ADInterface.h"

class DevelopADMoudle : public ADInterface {
 public:
  void Init() override;
  void LoadRewardedAd() override;
  bool IsRewardedAdReady() override;
  void ShowRewardVideo(RewardCallback callBack, const std::string& placement) override;
  bool IsInterstitialReady() override { return false; }
  void ShowInterstit() override {}
  bool ShowBanner() override { return false; }
  bool IsBannerReady() override { return false; }
  void HideBanner() override {}
  void ResetInterstitTime() override {}
  bool CheckPlayAd() override { return false; }
};
