#pragma once
// The frame clock of the running engine. Scaled time follows timeScale (0 stops it);
// unscaled time always runs at real speed.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0.0;
  bool inFixedStep = false;
  std::uint64_t frameCount = 0;
  int targetFrameRate = -1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int maxFixedStepsPerFrame = 8;
};

// Static access to the current runtime's clock, as game code expects it.
class Time {
 public:
  // Inside a fixed step, deltaTime reads as the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static std::uint64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static TimeState& State();
};

}  // namespace engine
