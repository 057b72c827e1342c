#pragma once
// Our stand-in for the publisher's ad SDK. A rewarded video is "shown" as a full-screen
// overlay in the active scene (RewardedVideoOverlay) for `videoSeconds`; it answers through
// exactly one of the two callbacks: onRewarded when the countdown ran out, onClosed when the
// player closed it early. A video is unavailable while switched off (SetRewardedAvailable),
// or while another one shows (and none can show while no scene runs); TryShowRewarded then
// returns false and calls neither. Listeners hear every change of availability.
#include <functional>
#include <string>

#include "engine/arch/ListenerList.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"

class RewardedVideoOverlay;

class PublisherAds : public Singleton<PublisherAds> {
 public:
  using Callback = std::function<void()>;

  bool IsRewardedReady() const;
  bool IsShowing() const { return showing_.get() != nullptr; }
  // Switches the stand-in's supply of videos (on at start); tells the listeners on a change.
  void SetRewardedAvailable(bool available);
  // `handler` gets the new availability on every change.
  engine::Unregister OnRewardedStatusChanged(std::function<void(const bool&)> handler);

  bool TryShowRewarded(const std::string& placement, Callback onRewarded, Callback onClosed);
  // The overlay on screen, if any.
  RewardedVideoOverlay* overlay() const { return showing_.get(); }

  float videoSeconds = 5.0f;

 private:
  friend class Singleton<PublisherAds>;
  PublisherAds() = default;
  void Notify();

  bool available_ = true;
  bool lastReported_ = true;
  engine::Ref<RewardedVideoOverlay> showing_;
  engine::ListenerList<bool> statusChanged_;
};
