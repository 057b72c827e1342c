#pragma once
// Turns a pulse level into a call on the platform's vibrator, with fixed durations and
// amplitudes. A device without amplitude control gets the same pulses at a fixed strength.
#include <cstdint>
#include <vector>

#include "services/HapticTypes.h"

namespace engine {
class Vibrator;
}

class AndroidTaptic {
 public:
  inline static std::int64_t LightDuration = 20;
  inline static std::int64_t MediumDuration = 40;
  inline static std::int64_t HeavyDuration = 80;
  inline static int LightAmplitude = 40;
  inline static int MediumAmplitude = 120;
  inline static int HeavyAmplitude = 255;

  // Alternating off/on times in ms with the strength of each segment; built from the constants
  // above on first use, so a change made before that shows in them.
  inline static std::vector<std::int64_t> _successPattern;
  inline static std::vector<int> _successPatternAmplitude;
  inline static std::vector<std::int64_t> _warningPattern;
  inline static std::vector<int> _warningPatternAmplitude;
  inline static std::vector<std::int64_t> _failurePattern;
  inline static std::vector<int> _failurePatternAmplitude;

  // Levels outside HapticTypes do nothing.
  static void Haptic(HapticTypes type);

  // No platform installed: a warning, no pulse. A platform whose device has no vibrator: no
  // pulse, quietly (a desktop without a pad). The amplitude forms fall back to the plain ones
  // on a device without amplitude control.
  static void AndroidVibrate(std::int64_t milliseconds);
  static void AndroidVibrate(std::int64_t milliseconds, int amplitude);
  static void AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static void AndroidVibrate(const std::vector<std::int64_t>& pattern,
                             const std::vector<int>& amplitudes, int repeat);
  static void AndroidCancelVibrations();
  static void Vibrate() { AndroidVibrate(MediumDuration); }

  // Restores the constants and forgets the patterns, so the next use rebuilds them.
  static void ResetForTests();

 private:
  // The strength of a plain pulse, which has none of its own.
  static constexpr int kPlainAmplitude = 255;

  static void BuildPatterns();
  static engine::Vibrator* Device();
  inline static bool patternsBuilt_ = false;
};
