/*
 * Moves a point in a straight line and adds a sine-shaped hop on Y.
 */
#include "engine/tween/JumpDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

JumpDriver::JumpDriver(Getter getter, Setter setter, glm::vec3 end, float power, int jumps)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      power_(power),
      jumps_(std::max(1, jumps)) {}

void JumpDriver::Start(bool relative) {
  start_ = getter_();
  if (relative) end_ += start_;
}

void JumpDriver::Apply(float t, int) {
  // With two jumps the peaks fall at t = 0.25 and 0.75, with a landing at 0.5.
  float hop = std::abs(std::sin(std::numbers::pi_v<float> * jumps_ * t));
  // Float sine of a multiple of pi isn't exactly zero.
  if (t <= 0.0f || t >= 1.0f) hop = 0.0f;
  setter_(glm::mix(start_, end_, t) + glm::vec3(0.0f, power_ * hop, 0.0f));
}

}  // namespace engine
