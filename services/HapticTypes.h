#pragma once

// The pulse levels of VibratorManager::Trigger; the game passes Selection for taps and
// MediumImpact when a stretched band reaches a blocker.
enum class HapticTypes : int {
  Selection = 0,
  LightImpact = 1,
  MediumImpact = 2,
  HeavyImpact = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
};
