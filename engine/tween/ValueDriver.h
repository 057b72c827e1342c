/*
 * Reads the start value once in Start, then each Apply interpolates from it and writes through the
 * setter, so Start has to come first.
 */
#pragma once
// Drives any tweenable value through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenMath.h"

namespace engine {

template <class T>
class ValueDriver final : public TweenDriver {
  static_assert(tweenmath::kTweenable<T>, "tweens animate float, double, int, vec2-4 and quat");

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueDriver(Getter getter, Setter setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Start(bool relative) override {
    start_ = getter_();
    // Until here end_ holds an offset: start 3 and offset 2 make it 5.
    if (relative) end_ = tweenmath::Offset(start_, end_);
  }

  void Apply(float t, int pass) override {
    if (pass == 0) {
      setter_(tweenmath::Lerp(start_, end_, t));
      return;
    }
    // Later passes shift both ends: 0 to 10 at pass 2 runs from 20 to 30.
    T a, b;
    tweenmath::Pass(start_, end_, pass, a, b);
    setter_(tweenmath::Lerp(a, b, t));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace engine
