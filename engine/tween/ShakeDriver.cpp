/*
 * Draws all offsets in the constructor, as evenly spaced keys with a zero at either end. Start
 * records the resting value, and Apply adds to it the offset interpolated between the two keys
 * around t.
 */
#include "engine/tween/ShakeDriver.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <utility>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// An even z and an even angle spread directions evenly over the sphere. The max keeps rounding
// from putting a negative number under the root.
glm::vec3 RandomDirection() {
  float z = Random::Range(-1.0f, 1.0f);
  float a = Random::Range(0.0f, kTau);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// `dir` turned by `angle` radians about a random axis at right angles to it.
glm::vec3 TurnAway(const glm::vec3& dir, float angle) {
  glm::vec3 axis = glm::cross(dir, RandomDirection());
  // A random direction almost parallel to dir gives no usable axis. X stands in for it, and Y when
  // dir itself lies along X.
  if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(dir, glm::vec3(1, 0, 0));
  if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(dir, glm::vec3(0, 1, 0));
  return glm::angleAxis(angle, glm::normalize(axis)) * dir;
}

}  // namespace

ShakeDriver::ShakeDriver(Getter getter, Setter setter, glm::vec3 strength, float duration,
                         int vibrato, float randomness, bool fadeOut)
    : getter_(std::move(getter)), setter_(std::move(setter)) {
  // Vibrato 10 over 0.5 seconds gives n = 5: six keys, four of them random.
  int n = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  float spread = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
  // A shake in a plane (a UI element, z strength 0) turns within that plane, so no offset is
  // wasted on the dead axis.
  bool planar = strength.z == 0.0f;
  keys_.reserve(n + 1);
  keys_.emplace_back(0.0f);
  glm::vec3 dir{0.0f};
  float angle = 0.0f;
  for (int k = 1; k < n; ++k) {
    if (planar) {
      // Adding pi points each offset opposite the previous one before the random turn.
      angle = k == 1 ? Random::Range(0.0f, kTau)
                     : angle + std::numbers::pi_v<float> + Random::Range(-spread, spread);
      dir = {std::cos(angle), std::sin(angle), 0.0f};
    } else {
      dir = k == 1 ? RandomDirection() : TurnAway(-dir, Random::Range(-spread, spread));
    }
    // With n = 5 the factors are 0.8, 0.6, 0.4 and 0.2.
    float fade = fadeOut ? 1.0f - static_cast<float>(k) / n : 1.0f;
    keys_.push_back(dir * strength * fade);
  }
  keys_.emplace_back(0.0f);
}

void ShakeDriver::Start(bool) {
  start_ = getter_();
}

glm::vec3 ShakeDriver::OffsetAt(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  float s = t * static_cast<float>(keys_.size() - 1);
  // At t = 1, s is the last key's index; capping i one below keeps i + 1 in range and the mix
  // lands on the last key.
  size_t i = std::min(static_cast<size_t>(s), keys_.size() - 2);
  return glm::mix(keys_[i], keys_[i + 1], s - static_cast<float>(i));
}

void ShakeDriver::Apply(float t, int) {
  setter_(start_ + OffsetAt(t));
}

}  // namespace engine
