#pragma once
#include "services/ADInterface.h"

// The development ad module: a video is always ready and every request is granted at once.
class DevelopADMoudle : public ADInterface {
 public:
  bool IsRewardedAdReady() override { return true; }
  void ShowRewardVideo(RewardCallback callback, const std::string& placement) override;
};
