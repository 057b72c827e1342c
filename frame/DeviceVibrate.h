#pragma once
// The vibration service of the game: hands each pulse to the haptics manager (the services'
// VibratorManager, found by the interface it implements) while its switch is on.
// The switch starts off, so nothing vibrates before the audio service has read the setting.
#include "frame/IVibrate.h"

class DeviceVibrate : public IVibrate {
 public:
  PropertyEvent<bool>& Property() override { return property; }
  // The type's number becomes the pulse level unchanged (VibrateShort is level 0); `repeat`
  // has no effect.
  void Trigger(VibrateType type, int repeat) override;
  // Patterns are not supported: nothing vibrates.
  void Trigger(const std::vector<std::int64_t>& pattern, int repeat) override;
  // Only logs; a pulse is short enough to end by itself.
  void Stop() override;

  PropertyEvent<bool> property{false};
};
