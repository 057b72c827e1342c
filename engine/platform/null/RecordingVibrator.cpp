/*
 * Turns each vibration call into a Pulse and appends it to one list. OneShot and Waveform first
 * hand their arguments to VibrationRequest, so a refused request throws before anything is logged
 * or stored; Cancel has no arguments to check. The three calls meet in Record, which stamps the
 * time, logs the text from Describe and keeps the pulse.
 */
#include "engine/platform/null/RecordingVibrator.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/haptics/VibrationRequest.h"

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
  VibrationRequest::CheckOneShot("RecordingVibrator", milliseconds, amplitude);
  Pulse p;
  p.kind = Kind::OneShot;
  p.milliseconds = milliseconds;
  p.amplitude = amplitude;
  Record(std::move(p));
}

void RecordingVibrator::Waveform(const std::vector<std::int64_t>& pattern,
                                 const std::vector<int>& amplitudes, int repeat) {
  VibrationRequest::CheckWaveform("RecordingVibrator", pattern, amplitudes, repeat);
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
  // Without a current runtime the time keeps its default of 0.
  if (Runtime* runtime = Runtime::TryCurrent()) pulse.time = runtime->time().unscaledTime;
  // The log line has to come before the push, which moves the strings of numbers out of the pulse.
  Log::Debug("vibrator: " + Describe(pulse));
  pulses_.push_back(std::move(pulse));
}

}  // namespace engine
