/*
 * The reward callback runs inside ShowRewardVideo, before it returns, and gets true whether or not
 * IsRewardedAdReady was asked; an empty callback is skipped.
 */
#include "services/DevelopADMoudle.h"

#include "engine/core/Log.h"

void DevelopADMoudle::Init() { engine::Log::Info("开发者广告模式:Init"); }

void DevelopADMoudle::LoadRewardedAd() { engine::Log::Info("开发者广告模式:LoadRewardedAd"); }

bool DevelopADMoudle::IsRewardedAdReady() {
  engine::Log::Info("开发者广告模式:IsRewardedAdReady");
  return true;
}

void DevelopADMoudle::ShowRewardVideo(RewardCallback callBack, const std::string& placement) {
  engine::Log::Info("开发者广告模式:ShowRewardVideo_CallBack " + placement);
  if (callBack) callBack(true);
}
