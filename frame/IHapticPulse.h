#pragma once
// The one haptic pulse of the game (the services' VibratorManager.Trigger), for the device
// wrapper of the frame; found with FuncManager::FindManagerOf.

class IHapticPulse {
 public:
  virtual ~IHapticPulse() = default;
  // One pulse of the given haptic level, through the pulse gate.
  virtual void Pulse(int level) = 0;
};
