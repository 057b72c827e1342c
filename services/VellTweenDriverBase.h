#pragma once
// Base of the constant-rate drivers: each lives on the object it animates and moves one value
// by a fixed rate per second until its time is used up, then lands exactly on its target.
// They need no easing and allocate nothing per frame, which suits effects started in bursts.
#include <functional>

#include "engine/core/Component.h"

class VellTweenDriverBase : public engine::Component {
 public:
  // Seconds still to run; at or below 0 the driver is idle.
  float tweenDuration = 0.0f;
  std::function<void()> _onComplete;

  bool IsRunning() const { return tweenDuration > 0.0f; }
  // Sets the completion action and hands the driver back for chaining.
  VellTweenDriverBase* OnComplete(std::function<void()> action);
  void ClearCompleteAction() { _onComplete = nullptr; }
  void InvokeCompleteAction();

 protected:
  void Update() override;
  // Adds the rate times `dt` to the animated value.
  virtual void Advance(float dt) = 0;
  // Puts the animated value on the target exactly.
  virtual void Snap() = 0;
  // The time a start runs for: a duration of 0 or less still lands, on the next frame.
  static float RunTime(float duration);
  // The rate that covers `delta` in `duration` (none when it lands at once).
  template <class V>
  static V Rate(const V& delta, float duration) {
    return duration > 0.0f ? delta / duration : V(0.0f);
  }
};
