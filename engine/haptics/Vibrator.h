#pragma once
// The device's vibrator: one-shot pulses and waveforms of alternating off/on segments. A request
// the device would refuse throws std::invalid_argument (see VibrationRequest).
#include <cstdint>
#include <vector>

namespace engine {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual bool HasVibrator() const = 0;
  virtual bool HasAmplitudeControl() const = 0;
  // amplitude 1..255
  virtual void OneShot(std::int64_t milliseconds, int amplitude) = 0;
  // pattern: off, on, off, on ... in ms; amplitudes per segment (0 for off); repeat -1 for none.
  virtual void Waveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                        int repeat) = 0;
  virtual void Cancel() = 0;
};

}  // namespace engine
