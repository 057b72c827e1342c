/*
 * Reads and writes the position through one pair of helpers that choose world or local space, so
 * stepping and landing stay in the space the run began in.
 */
#include "services/VellTweenPositionDriver.h"

#include "engine/core/Transform.h"

glm::vec3 VellTweenPositionDriver::Current() const {
  return _isLocal ? transform().localPosition() : transform().position();
}

void VellTweenPositionDriver::Write(const glm::vec3& p) {
  if (_isLocal) transform().SetLocalPosition(p);
  else transform().SetPosition(p);
}

void VellTweenPositionDriver::StartTween(const glm::vec3& target, float duration, bool isLocal) {
  // Has to come before Current(), which uses it to choose the starting position.
  _isLocal = isLocal;
  _target = target;
  _speed = Rate(target - Current(), duration);
  tweenDuration = RunTime(duration);
}

void VellTweenPositionDriver::Advance(float dt) { Write(Current() + _speed * dt); }

void VellTweenPositionDriver::Snap() { Write(_target); }
