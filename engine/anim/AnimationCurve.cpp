/*
 * Samples a curve that is straight between its keys. The filling constructor, SetKeys and Reflect
 * all pass through one stable sort, which gives Evaluate the time order its binary search needs.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

void AnimationCurve::SetKeys(std::vector<Key> keys) {
  keys_ = std::move(keys);
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time now lies strictly between the end keys, so hi is neither the first key nor past the
  // last, and hi - 1 exists. With keys (0, 0) and (2, 10), time 0.5 gives 10 * 0.5 / 2 = 2.5.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Key& k) { return t < k.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  if (span <= 0.0f) return hi->value;
  return lo->value + (hi->value - lo->value) * (time - lo->time) / span;
}

void AnimationCurve::Reflect(FieldVisitor& v) {
  Visit(v, "keys", keys_);
  // Puts whatever the visitor wrote back in time order.
  SetKeys(std::move(keys_));
}

}  // namespace engine
