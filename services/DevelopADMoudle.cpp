#include "services/DevelopADMoudle.h"

#include "engine/core/Log.h"

void DevelopADMoudle::ShowRewardVideo(RewardCallback callback, const std::string& placement) {
  engine::Log::Info("开发者广告模式:ShowRewardVideo_CallBack " + placement);
  if (callback) callback(true);
}
