/*
 * Steps a stored triple of angles and writes it out whole, in world or local space, rather than
 * reading the transform back on each step.
 */
#include "services/VellTweenRotationDriver.h"

#include "engine/core/Transform.h"

glm::vec3 VellTweenRotationDriver::CurrentEuler(bool isLocal) const {
  return isLocal ? transform().localEulerAngles() : transform().eulerAngles();
}

void VellTweenRotationDriver::Write(const glm::vec3& euler) {
  if (_isLocal) transform().SetLocalEulerAngles(euler);
  else transform().SetEulerAngles(euler);
}

void VellTweenRotationDriver::StartTween(const glm::vec3& target, float duration, bool isLocal) {
  _isLocal = isLocal;
  _target = target;
  now_ = CurrentEuler(isLocal);
  // A plain difference: from 350 to 10 an axis turns back through 340 degrees, not forward through
  // 20.
  _speed = Rate(target - now_, duration);
  tweenDuration = RunTime(duration);
}

void VellTweenRotationDriver::Advance(float dt) {
  now_ += _speed * dt;
  Write(now_);
}

void VellTweenRotationDriver::Snap() {
  now_ = _target;
  Write(_target);
}
