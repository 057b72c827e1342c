#pragma once
// A sound channel: forwards plays and stops to its player while the switch is on, and keeps the
// player's open state following the switch.
#include <memory>

#include "frame/ISound.h"

class SoundManager : public ISound {
 public:
  SoundManager() = default;
  // The switch's listener points back at this channel.
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  PropertyEvent<bool>& Property() override { return property_; }
  // Takes the player and follows the switch from the next write on (the current value is not
  // pushed at once). Initialising again replaces the player.
  void Init(std::shared_ptr<ISoundPlayer> player) override;
  void Play(int id, bool isLoop) override;
  // Before Init this is a set-up fault and is logged as an error.
  void Stop(int id) override;

  ISoundPlayer* curSound() const { return curSound_.get(); }

 private:
  void OnSwicth(bool isOpen);

  PropertyEvent<bool> property_{false};
  std::shared_ptr<ISoundPlayer> curSound_;
  int listenerId_ = 0;
};
