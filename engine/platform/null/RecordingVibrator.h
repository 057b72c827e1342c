#pragma once
// A vibrator without hardware: it keeps every request, so tests and headless runs can see what
// the game asked for, and logs each one at debug level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/haptics/Vibrator.h"

namespace engine {

class RecordingVibrator : public Vibrator {
 public:
  enum class Kind { OneShot, Waveform, Cancel };

  struct Pulse {
    Kind kind = Kind::OneShot;
    double time = 0.0;              // unscaled seconds of the current runtime; 0 without one
    std::int64_t milliseconds = 0;  // one-shot only
    int amplitude = 0;              // one-shot only
    std::vector<std::int64_t> pattern;
    std::vector<int> amplitudes;
    int repeat = -1;
  };

  explicit RecordingVibrator(bool amplitudeControl = true) : amplitudeControl_(amplitudeControl) {}

  bool HasVibrator() const override { return true; }
  bool HasAmplitudeControl() const override { return amplitudeControl_; }
  // Lets a test stand in for a device whose strength is fixed.
  void SetAmplitudeControl(bool on) { amplitudeControl_ = on; }

  // Invalid requests throw std::invalid_argument, as a real device refuses them: a duration
  // of 0 or less, an amplitude outside 1..255 (0..255 per waveform segment), a waveform whose
  // amplitude count differs from its segment count, a repeat index outside the pattern.
  void OneShot(std::int64_t milliseconds, int amplitude) override;
  void Waveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                int repeat) override;
  void Cancel() override;

  // Every request since the start or the last Clear, oldest first.
  const std::vector<Pulse>& pulses() const { return pulses_; }
  void Clear() { pulses_.clear(); }

  // "20 ms at 40", "waveform {0, 20, 20, 80} at {0, 40, 0, 255} repeat -1", "cancel".
  static std::string Describe(const Pulse& pulse);

 private:
  void Record(Pulse pulse);

  bool amplitudeControl_;
  std::vector<Pulse> pulses_;
};

}  // namespace engine
