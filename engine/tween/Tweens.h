#pragma once
// Making tweens of any value, and the queries and kills over all of them.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine {
class Object;
}

namespace engine::Tweens {

// Tweens whatever `getter` reads (float, double, int, vec2, vec3, vec4 for colours, quat by the
// short way) to `endValue` over `duration` seconds, writing through `setter`. The value type is
// the getter's, so an int end value for a float property still tweens a float. The start value
// is read when the tween starts, after its delay.
template <class Getter, class Setter, class V>
Tween To(Getter getter, Setter setter, const V& endValue, float duration) {
  using T = std::decay_t<std::invoke_result_t<Getter&>>;
  static_assert(tweenmath::kTweenable<T>, "tweens animate float, double, int, vec2-4 and quat");
  auto driver = std::make_unique<ValueDriver<T>>(typename ValueDriver<T>::Getter(std::move(getter)),
                                                 typename ValueDriver<T>::Setter(std::move(setter)),
                                                 static_cast<T>(endValue));
  return TweenManager::Instance().Create(std::move(driver), duration);
}

// A float that exists only for the tween: every step passes it to onValue.
Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);

// Runs fn after `seconds`, at the end of every pass when given loops (SetLoops(n) repeats it n
// times); OnComplete stays free. Killing the tween drops the call.
Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = true);

Sequence NewSequence();

int Kill(const Object* target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillById(int id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object* target);
bool IsTweening(const Object* target, bool onlyPlaying = false);
// Live top-level tweens and sequences; PlayingCount leaves out paused and finished ones.
int ActiveCount();
int PlayingCount();

}  // namespace engine::Tweens
