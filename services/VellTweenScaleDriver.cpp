/*
 * Grows or shrinks the object from its present scale by a fixed step per second.
 */
#include "services/VellTweenScaleDriver.h"

#include "engine/core/Transform.h"

void VellTweenScaleDriver::StartTween(const glm::vec3& target, float duration) {
  _target = target;
  _speed = Rate(target - transform().localScale(), duration);
  tweenDuration = RunTime(duration);
}

void VellTweenScaleDriver::Advance(float dt) {
  transform().SetLocalScale(transform().localScale() + _speed * dt);
}

// The last step can pass the target when the frame outlasts the time left; this corrects it in the
// same update.
void VellTweenScaleDriver::Snap() { transform().SetLocalScale(_target); }
