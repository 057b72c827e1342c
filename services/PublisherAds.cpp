/*
 * Shows one rewarded video at a time and tells listeners when availability flips. The methods here
 * that change available_ or showing_ call Notify afterwards, which compares the result with the
 * last value sent.
 */
#include "services/PublisherAds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/RewardedVideoOverlay.h"

namespace {
// Null without a runtime, without an active scene, or when that scene is not running.
engine::Scene* ActiveScene() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  engine::Scene* scene = runtime ? runtime->activeScene() : nullptr;
  return scene && scene->running() ? scene : nullptr;
}
}  // namespace

bool PublisherAds::IsRewardedReady() const { return available_ && !IsShowing(); }

void PublisherAds::SetRewardedAvailable(bool available) {
  available_ = available;
  Notify();
}

engine::Unregister PublisherAds::OnRewardedStatusChanged(std::function<void(const bool&)> handler) {
  return statusChanged_.Add(std::move(handler));
}

void PublisherAds::Notify() {
  const bool ready = IsRewardedReady();
  if (ready == lastReported_) return;
  // Stored before the call, so a handler that changes availability again is compared with the new
  // value. As it starts true, the first report is always false.
  lastReported_ = ready;
  statusChanged_.Invoke(ready, "rewarded-video availability");
}

bool PublisherAds::TryShowRewarded(const std::string& placement, Callback onRewarded, Callback onClosed) {
  engine::Scene* scene = ActiveScene();
  if (!IsRewardedReady() || !scene) {
    engine::Log::Info("rewarded video " + placement + (scene ? ": none available" : ": no scene to show it in"));
    return false;
  }
  RewardedVideoOverlay& overlay = RewardedVideoOverlay::Create(
      *scene, placement, videoSeconds,
      [this, placement, onRewarded = std::move(onRewarded), onClosed = std::move(onClosed)](bool rewarded) {
        // Cleared before the answer, so that a callback asking for another video does not find
        // this one still showing.
        showing_.reset();
        engine::Log::Info("rewarded video " + placement + (rewarded ? ": rewarded" : ": closed early"));
        Notify();
        const Callback& answer = rewarded ? onRewarded : onClosed;
        if (answer) answer();
      });
  showing_.reset(&overlay);
  // With showing_ set the supply counts as not ready, and listeners hear so before this call
  // returns.
  Notify();
  return true;
}
