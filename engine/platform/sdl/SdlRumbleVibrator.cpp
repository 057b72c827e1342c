/*
 * Plays vibration requests on one rumble device, a game controller or else a haptic one, picked in
 * the constructor. OneShot and Waveform check the request, end a running waveform and then hand
 * strengths and times to Rumble. A waveform lives in segments_, with current_ and segmentEnd_
 * marking the place; Waveform starts it and Tick moves it on through Advance. OneShot and Cancel
 * clear running_ so that a later Tick leaves the motors alone.
 */
#include "engine/platform/sdl/SdlRumbleVibrator.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/haptics/VibrationRequest.h"

namespace engine {
namespace {

// Maps 0..255 to 0..1, so 51 gives 0.2; values outside are clamped first.
float Strength(int amplitude) {
  return static_cast<float>(std::clamp(amplitude, 0, 255)) / 255.0f;
}

}  // namespace

SdlRumbleVibrator::SdlRumbleVibrator() {
  // Separately, so that a machine without one still gets the other.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    controllerSubsystem_ = true;
  else
    Log::Info(std::string("vibrator: no game controllers (") + SDL_GetError() + ")");
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0)
    hapticSubsystem_ = true;
  else
    Log::Info(std::string("vibrator: no haptic devices (") + SDL_GetError() + ")");
  OpenFirstDevice();
}

// Motors stop before their device closes, and devices close before the subsystems that were
// started are quit.
SdlRumbleVibrator::~SdlRumbleVibrator() {
  if (controller_) {
    SDL_GameControllerRumble(controller_, 0, 0, 0);
    SDL_GameControllerClose(controller_);
  }
  if (haptic_) {
    SDL_HapticRumbleStop(haptic_);
    SDL_HapticClose(haptic_);
  }
  if (hapticSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumbleVibrator::OpenFirstDevice() {
  if (controllerSubsystem_) {
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
      if (!SDL_IsGameController(i)) continue;
      SDL_GameController* c = SDL_GameControllerOpen(i);
      if (!c) continue;
      // Rumble can be asked about only on an open controller, so one without it is closed again
      // and the search goes on.
      if (SDL_GameControllerHasRumble(c)) {
        controller_ = c;
        Log::Info(std::string("vibrator: rumble of controller \"") + SDL_GameControllerName(c) +
                  "\"");
      } else {
        SDL_GameControllerClose(c);
      }
    }
  }
  if (hapticSubsystem_ && !controller_) {
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      if (!h) continue;
      if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
        haptic_ = h;
        const char* name = SDL_HapticName(i);
        Log::Info(std::string("vibrator: rumble of haptic device \"") + (name ? name : "?") + "\"");
      } else {
        SDL_HapticClose(h);
      }
    }
  }
}

bool SdlRumbleVibrator::HasVibrator() const {
  return controller_ != nullptr || haptic_ != nullptr;
}

void SdlRumbleVibrator::Rumble(float strength, std::uint32_t milliseconds) {
  int result = 0;
  if (controller_) {
    // Scales 0..1 to SDL's 16-bit range, 1 giving 65535, for both motors alike.
    const auto level = static_cast<Uint16>(strength * 0xFFFF);
    result = SDL_GameControllerRumble(controller_, level, level, milliseconds);
  } else if (haptic_) {
    result = strength > 0.0f ? SDL_HapticRumblePlay(haptic_, strength, milliseconds)
                             : SDL_HapticRumbleStop(haptic_);
  }
  // Once: a pad pulled out mid-game would otherwise log on every tap.
  if (result != 0 && !warnedFailure_) {
    warnedFailure_ = true;
    Log::Warning(std::string("vibrator: rumble failed (") + SDL_GetError() + ")");
  }
}

void SdlRumbleVibrator::OneShot(std::int64_t milliseconds, int amplitude) {
  VibrationRequest::CheckOneShot("SdlRumbleVibrator", milliseconds, amplitude);
  running_ = false;
  if (!HasVibrator()) return;
  // Longer times are capped at the 32-bit maximum; a plain cast would wrap them.
  Rumble(Strength(amplitude),
         static_cast<std::uint32_t>(std::min<std::int64_t>(milliseconds, UINT32_MAX)));
}

void SdlRumbleVibrator::Waveform(const std::vector<std::int64_t>& pattern,
                                 const std::vector<int>& amplitudes, int repeat) {
  VibrationRequest::CheckWaveform("SdlRumbleVibrator", pattern, amplitudes, repeat);
  running_ = false;
  if (!HasVibrator()) return;
  segments_.clear();
  for (size_t i = 0; i < pattern.size(); ++i) segments_.push_back({pattern[i], amplitudes[i]});
  repeat_ = repeat;
  running_ = true;
  current_ = 0;
  const std::uint64_t now = SDL_GetTicks64();
  segmentEnd_ = now + static_cast<std::uint64_t>(segments_[0].milliseconds);
  if (segments_[0].milliseconds > 0)
    Rumble(Strength(segments_[0].amplitude), static_cast<std::uint32_t>(segments_[0].milliseconds));
  // With the same now, this steps past a first segment of zero length, so the next one starts
  // without waiting for a Tick.
  Advance(now);
}

void SdlRumbleVibrator::Cancel() {
  running_ = false;
  if (HasVibrator()) Rumble(0.0f, 0);
}

void SdlRumbleVibrator::Tick() {
  if (running_) Advance(SDL_GetTicks64());
}

// Steps through the segments whose end has passed, rumbling just for one still running. Lengths
// 100, 50 and 200 started at 1000 end at 1100, 1150 and 1350: a tick at 1160 skips the second and
// rumbles the third for the remaining 190 ms.
void SdlRumbleVibrator::Advance(std::uint64_t now) {
  while (running_ && now >= segmentEnd_) {
    if (++current_ == segments_.size()) {
      // A negative repeat_ plays the pattern once; otherwise it is the segment to go back to. The
      // last rumble was given its length, so no stop is needed.
      if (repeat_ < 0) {
        running_ = false;
        return;
      }
      current_ = static_cast<size_t>(repeat_);
    }
    const Segment& s = segments_[current_];
    // The timeline, not the late tick, fixes when a segment ends.
    segmentEnd_ += static_cast<std::uint64_t>(s.milliseconds);
    if (segmentEnd_ > now)
      Rumble(Strength(s.amplitude), static_cast<std::uint32_t>(segmentEnd_ - now));
  }
}

}  // namespace engine
