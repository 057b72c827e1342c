/*
 * Maps each haptic type to a single pulse or a timed pattern and sends it to the vibrator. Calls
 * reach the hardware through Device, and a null from it drops the pulse. The overloads that take
 * amplitudes use them only where the device can vary its strength, and otherwise send the same
 * timing at the plain strength.
 */
#include "services/AndroidTaptic.h"

#include "engine/core/Log.h"
#include "engine/haptics/Vibrator.h"
#include "engine/platform/Platform.h"

void AndroidTaptic::BuildPatterns() {
  if (patternsBuilt_) return;
  patternsBuilt_ = true;
  // Even slots are off times, odd slots on times, and the amplitude list matches them slot for
  // slot with 0 for off. With the default constants this is 20 ms at 40, a gap of 20 ms, then 80
  // ms at 255.
  _successPattern = {0, LightDuration, LightDuration, HeavyDuration};
  _successPatternAmplitude = {0, LightAmplitude, 0, HeavyAmplitude};
  _warningPattern = {0, HeavyDuration, LightDuration, MediumDuration};
  _warningPatternAmplitude = {0, HeavyAmplitude, 0, MediumAmplitude};
  // Four pulses with gaps of 20 ms: 40 ms twice at 120, 80 ms at 255 and 20 ms at 40, which makes
  // 240 ms in all with the default constants.
  _failurePattern = {0,
                     MediumDuration,
                     LightDuration,
                     MediumDuration,
                     LightDuration,
                     HeavyDuration,
                     LightDuration,
                     LightDuration};
  _failurePatternAmplitude = {0, MediumAmplitude, 0, MediumAmplitude,
                              0, HeavyAmplitude,  0, LightAmplitude};
}

void AndroidTaptic::ResetForTests() {
  LightDuration = 20;
  MediumDuration = 40;
  HeavyDuration = 80;
  LightAmplitude = 40;
  MediumAmplitude = 120;
  HeavyAmplitude = 255;
  // Cleared together with the patterns; if it stayed true, BuildPatterns would return early and
  // leave the emptied patterns empty.
  patternsBuilt_ = false;
  _successPattern.clear();
  _successPatternAmplitude.clear();
  _warningPattern.clear();
  _warningPatternAmplitude.clear();
  _failurePattern.clear();
  _failurePatternAmplitude.clear();
}

engine::Vibrator* AndroidTaptic::Device() {
  engine::Platform* platform = engine::Platform::Current();
  if (!platform) {
    engine::Log::Warning("AndroidTaptic: no platform installed, so no vibrator; pulse dropped");
    return nullptr;
  }
  engine::Vibrator& vibrator = platform->vibrator();
  return vibrator.HasVibrator() ? &vibrator : nullptr;
}

void AndroidTaptic::Haptic(HapticTypes type) {
  // Comes before the switch because the patterns are empty until they are built.
  BuildPatterns();
  switch (type) {
    case HapticTypes::Selection:
    case HapticTypes::LightImpact:
      AndroidVibrate(LightDuration, LightAmplitude);
      break;
    case HapticTypes::MediumImpact:
      AndroidVibrate(MediumDuration, MediumAmplitude);
      break;
    case HapticTypes::HeavyImpact:
      AndroidVibrate(HeavyDuration, HeavyAmplitude);
      break;
    case HapticTypes::Success:
      AndroidVibrate(_successPattern, _successPatternAmplitude, -1);
      break;
    case HapticTypes::Warning:
      AndroidVibrate(_warningPattern, _warningPatternAmplitude, -1);
      break;
    case HapticTypes::Failure:
      AndroidVibrate(_failurePattern, _failurePatternAmplitude, -1);
      break;
  }
}

void AndroidTaptic::AndroidVibrate(std::int64_t milliseconds) {
  if (engine::Vibrator* v = Device()) v->OneShot(milliseconds, kPlainAmplitude);
}

void AndroidTaptic::AndroidVibrate(std::int64_t milliseconds, int amplitude) {
  engine::Vibrator* v = Device();
  if (!v) return;
  // Without amplitude control the asked strength is dropped but the length stays: a light pulse is
  // still 20 ms, at 255 instead of 40.
  if (v->HasAmplitudeControl())
    v->OneShot(milliseconds, amplitude);
  else
    v->OneShot(milliseconds, kPlainAmplitude);
}

void AndroidTaptic::AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  engine::Vibrator* v = Device();
  if (!v) return;
  // Every on segment at the plain strength.
  std::vector<int> amplitudes(pattern.size(), 0);
  // Starts at 1 and steps by 2 to reach only the on segments; a pattern of four entries gets 0,
  // 255, 0, 255.
  for (size_t i = 1; i < amplitudes.size(); i += 2) amplitudes[i] = kPlainAmplitude;
  v->Waveform(pattern, amplitudes, repeat);
}

void AndroidTaptic::AndroidVibrate(const std::vector<std::int64_t>& pattern,
                                   const std::vector<int>& amplitudes, int repeat) {
  engine::Vibrator* v = Device();
  if (!v) return;
  // The fallback builds its own amplitudes from the pattern, so only the strengths change and the
  // timing and repeat stay.
  if (v->HasAmplitudeControl())
    v->Waveform(pattern, amplitudes, repeat);
  else
    AndroidVibrate(pattern, repeat);
}

void AndroidTaptic::AndroidCancelVibrations() {
  if (engine::Vibrator* v = Device()) v->Cancel();
}
