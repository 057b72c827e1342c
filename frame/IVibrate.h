#pragma once
// The click and tap vibration service, with an on/off switch that the audio service keeps in
// step with the player's vibration setting.
#include <cstdint>
#include <vector>

#include "frame/PropertyEvent.h"

class IVibrate {
 public:
  enum class VibrateType : int {
    VibrateShort = 0,
    VibrateLong = 1,
    Selection = 2,
    Success = 3,
    Warning = 4,
    Failure = 5,
    LightImpact = 6,
    MediumImpact = 7,
    HeavyImpact = 8,
    RigidImpact = 9,
    SoftImpact = 10,
    None = 11,
  };

  virtual ~IVibrate() = default;
  // True lets the service vibrate.
  virtual PropertyEvent<bool>& Property() = 0;
  virtual void Trigger(VibrateType type, int repeat) = 0;
  virtual void Trigger(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void Stop() = 0;
};
