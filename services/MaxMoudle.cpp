/*
 * Adapts PublisherAds to the ad interface: availability changes become global events, and the
 * outcomes of a video are folded into one callback.
 */
#include "services/MaxMoudle.h"

#include <optional>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/Log.h"
#include "frame/GlobalModelMgr.h"
#include "frame/MaxRewardedAdLoadedEvent.h"
#include "services/PublisherAds.h"
#include "services/RewardOnce.h"
#include "services/RewardVideoShownEvent.h"

// The listener captures this module, so it must be gone before the module is.
MaxMoudle::~MaxMoudle() { statusListener_.UnRegister(); }

void MaxMoudle::Init() {
  // Dropping the earlier registration first leaves a single listener when Init runs again.
  statusListener_.UnRegister();
  statusListener_ =
      PublisherAds::Instance().OnRewardedStatusChanged([this](const bool& value) { PMAdsOnRewardedStatusChanged(value); });
}

void MaxMoudle::PMAdsOnRewardedStatusChanged(bool /*value*/) {
  engine::TypeEventSystem::Global().Send<MaxRewardedAdLoadedEvent>();
}

bool MaxMoudle::IsRewardedAdReady() { return PublisherAds::Instance().IsRewardedReady(); }

void MaxMoudle::ShowRewardVideo(RewardCallback callBack, const std::string& placement) {
  RewardCallback once = RewardOnce(std::move(callBack));
  std::optional<int> level;
  if (GlobalModelMgr* mgr = GlobalModelMgr::Instance()) level = mgr->GlobalModel().TotalLevelNum().Value();
  // Sent before the attempt, so listeners hear of it even when no video can be shown; the level
  // stays empty without a GlobalModelMgr.
  engine::TypeEventSystem::Global().Send(RewardVideoShownEvent{placement, level});
  // Both lambdas and the fallback below share one wrapper, so the first answer uses up the
  // callback.
  const bool shown =
      PublisherAds::Instance().TryShowRewarded(placement, [once] { once(true); }, [once] { once(false); });
  if (!shown) once(false);
}

void MaxMoudle::ShowInterstit() {
  // The stand-in has no interstitials; the game never asks for one.
  engine::Log::Info("interstitial levelup: none available");
}
