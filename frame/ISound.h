#pragma once
// A sound channel with an on/off switch, playing through the player it was initialised with.
#include <memory>

#include "frame/ISoundPlayer.h"
#include "frame/PropertyEvent.h"

class ISound {
 public:
  virtual ~ISound() = default;
  // The channel's switch: true lets it play.
  virtual PropertyEvent<bool>& Property() = 0;
  virtual void Init(std::shared_ptr<ISoundPlayer> player) = 0;
  virtual void Play(int id, bool isLoop) = 0;
  virtual void Stop(int id) = 0;
};
