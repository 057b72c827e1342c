/*
 * Adds a fading sine wave, scaled by the punch vector, to the value read at the start.
 */
#include "engine/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

// The swing count is fixed here from the duration: vibrato 10 over 0.5 seconds gives 10 half
// swings.
PunchDriver::PunchDriver(Getter getter, Setter setter, glm::vec3 punch, float duration, int vibrato,
                         float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      halfSwings_(std::max(2, static_cast<int>(std::lround(2.0f * vibrato * duration)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchDriver::Start(bool) {
  start_ = getter_();
}

float PunchDriver::Swing(float t) const {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  // A whole number of half swings puts the last zero crossing exactly on the end.
  float s = std::sin(std::numbers::pi_v<float> * halfSwings_ * t);
  // Negative half swings are the ones past the start, so elasticity weakens only those.
  if (s < 0.0f) s *= elasticity_;
  return (1.0f - t) * s;
}

void PunchDriver::Apply(float t, int) {
  setter_(start_ + punch_ * Swing(t));
}

}  // namespace engine
