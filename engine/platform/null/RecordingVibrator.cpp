#include "engine/platform/null/RecordingVibrator.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

template <class T>
std::string List(const std::vector<T>& values) {
  std::string out = "{";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    out += std::to_string(values[i]);
  }
  return out + "}";
}

}  // namespace

void RecordingVibrator::OneShot(std::int64_t milliseconds, int amplitude) {
  if (milliseconds <= 0)
    throw std::invalid_argument("RecordingVibrator::OneShot: duration " +
                                std::to_string(milliseconds) + " ms is not positive");
  if (amplitude < 1 || amplitude > 255)
    throw std::invalid_argument("RecordingVibrator::OneShot: amplitude " +
                                std::to_string(amplitude) + " is outside 1..255");
  Pulse p;
  p.kind = Kind::OneShot;
  p.milliseconds = milliseconds;
  p.amplitude = amplitude;
  Record(std::move(p));
}

void RecordingVibrator::Waveform(const std::vector<std::int64_t>& pattern,
                                 const std::vector<int>& amplitudes, int repeat) {
  const std::string where = "RecordingVibrator::Waveform " + List(pattern) + ": ";
  if (pattern.empty()) throw std::invalid_argument(where + "no segments");
  if (amplitudes.size() != pattern.size())
    throw std::invalid_argument(where + std::to_string(pattern.size()) + " segments but " +
                                std::to_string(amplitudes.size()) + " amplitudes");
  if (repeat < -1 || repeat >= static_cast<int>(pattern.size()))
    throw std::invalid_argument(where + "repeat index " + std::to_string(repeat) +
                                " is outside the pattern");
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] < 0)
      throw std::invalid_argument(where + "segment " + std::to_string(i) + " is negative");
    if (amplitudes[i] < 0 || amplitudes[i] > 255)
      throw std::invalid_argument(where + "amplitude " + std::to_string(amplitudes[i]) +
                                  " of segment " + std::to_string(i) + " is outside 0..255");
  }
  Pulse p;
  p.kind = Kind::Waveform;
  p.pattern = pattern;
  p.amplitudes = amplitudes;
  p.repeat = repeat;
  Record(std::move(p));
}

void RecordingVibrator::Cancel() {
  Pulse p;
  p.kind = Kind::Cancel;
  Record(std::move(p));
}

std::string RecordingVibrator::Describe(const Pulse& pulse) {
  switch (pulse.kind) {
    case Kind::OneShot:
      return std::to_string(pulse.milliseconds) + " ms at " + std::to_string(pulse.amplitude);
    case Kind::Waveform:
      return "waveform " + List(pulse.pattern) + " at " + List(pulse.amplitudes) + " repeat " +
             std::to_string(pulse.repeat);
    case Kind::Cancel:
      break;
  }
  return "cancel";
}

void RecordingVibrator::Record(Pulse pulse) {
  if (Runtime* runtime = Runtime::TryCurrent()) pulse.time = runtime->time().unscaledTime;
  Log::Debug("vibrator: " + Describe(pulse));
  pulses_.push_back(std::move(pulse));
}

}  // namespace engine
