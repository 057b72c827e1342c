/*
 * Keeps colour and alpha keys sorted by time and evaluates the two lists with one shared sampling
 * routine. SetKeys does the sorting that Sample relies on, and Reflect ends by going through it
 * too.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Expects keys in ascending time; the first key at or after t closes the segment. Blending keys at
// 0.2 and 0.6 for t 0.3 gives k 0.25. An empty list yields the fallback.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // A fixed key takes effect exactly at its own time.
    if (mode == GradientMode::Fixed) return t < b.time ? get(a) : get(b);
    const float span = b.time - a.time;
    // Keys at practically the same time make a step rather than a division by nearly zero.
    const float k = span > 1e-6f ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * k;
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient() {
  SetKeys({{glm::vec3(1.0f), 0.0f}, {glm::vec3(1.0f), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

Gradient Gradient::TwoKey(const glm::vec4& from, const glm::vec4& to) {
  Gradient g;
  g.SetKeys({{glm::vec3(from), 0.0f}, {glm::vec3(to), 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
  return g;
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  // Stable, so keys with equal times stay in the order given: the earlier one ends the segment
  // before that time and the later one starts the next.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), byTime);
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), byTime);
}

glm::vec4 Gradient::Evaluate(float t) const {
  glm::vec3 rgb =
      Sample(colorKeys_, t, mode, glm::vec3(1.0f), [](const ColorKey& k) { return k.color; });
  float a = Sample(alphaKeys_, t, mode, 1.0f, [](const AlphaKey& k) { return k.alpha; });
  return glm::vec4(rgb, a);
}

void Gradient::Reflect(FieldVisitor& v) {
  Visit(v, "mode", mode);
  Visit(v, "colorKeys", colorKeys_);
  Visit(v, "alphaKeys", alphaKeys_);
  // A reader may hand keys over in any order.
  SetKeys(std::move(colorKeys_), std::move(alphaKeys_));
}

}  // namespace engine
