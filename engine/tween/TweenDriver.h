#pragma once
// What a tween animates. The manager owns the timing (delay, loops, ease); a driver only turns
// eased progress into a value and writes it.

namespace engine {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Runs once, when the tween starts after its delay: the driver reads its start value then,
  // so that a tween queued behind another starts from where that one ended. With `relative`,
  // the end value given is an offset from that start.
  virtual void Start(bool relative) = 0;
  // Writes the value at eased progress `t` (0 start, 1 end; eases may overshoot). `pass` counts
  // the passes before this one for incremental loops and is 0 otherwise.
  virtual void Apply(float t, int pass) = 0;
};

}  // namespace engine
