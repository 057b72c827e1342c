#pragma once
// The vibrator of a desktop: the rumble motors of the first game controller that has them, else
// the first haptic device that can rumble. Without either, HasVibrator() is false and every
// request is ignored (a desktop without a pad is the normal case, not a fault).
//
// Rumble has a strength but no waveform, so a waveform is played as a queue of rumbles, one per
// segment (0 amplitude stops the motors). Waveform() starts the queue; Tick() moves it on and
// is called by the platform once a frame. A segment therefore starts up to one frame late, but
// its end stays on the pattern's timeline. Without Tick() only the segments up to the first
// one with a length play. The device is chosen once, when the vibrator is made.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/haptics/Vibrator.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

class SdlRumbleVibrator : public Vibrator {
 public:
  // Starts SDL's game-controller and haptic subsystems (each released by the destructor).
  SdlRumbleVibrator();
  ~SdlRumbleVibrator() override;
  SdlRumbleVibrator(const SdlRumbleVibrator&) = delete;
  SdlRumbleVibrator& operator=(const SdlRumbleVibrator&) = delete;

  bool HasVibrator() const override;
  // Rumble strength is continuous, so any device found has it.
  bool HasAmplitudeControl() const override { return HasVibrator(); }

  // Amplitude 1..255 is the rumble strength 1/255..1. Invalid requests throw
  // std::invalid_argument, whether or not a device is present (see RecordingVibrator).
  void OneShot(std::int64_t milliseconds, int amplitude) override;
  void Waveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                int repeat) override;
  void Cancel() override;

  // Advances a running waveform to the current time.
  void Tick();
  bool waveformRunning() const { return running_; }

 private:
  struct Segment {
    std::int64_t milliseconds;
    int amplitude;
  };

  void OpenFirstDevice();
  // strength 0 stops the motors.
  void Rumble(float strength, std::uint32_t milliseconds);
  void Advance(std::uint64_t now);

  bool controllerSubsystem_ = false;
  bool hapticSubsystem_ = false;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
  bool warnedFailure_ = false;

  std::vector<Segment> segments_;
  std::size_t current_ = 0;
  int repeat_ = -1;
  std::uint64_t segmentEnd_ = 0;  // SDL ticks (ms) at which the current segment ends
  bool running_ = false;
};

}  // namespace engine
