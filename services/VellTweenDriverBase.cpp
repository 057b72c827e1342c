#include "services/VellTweenDriverBase.h"

#include <limits>

#include "engine/core/Time.h"

VellTweenDriverBase* VellTweenDriverBase::OnComplete(std::function<void()> action) {
  _onComplete = std::move(action);
  return this;
}

void VellTweenDriverBase::InvokeCompleteAction() {
  if (!_onComplete) return;
  // The action may start this driver again with a new action; run the one that was set.
  std::function<void()> action = std::move(_onComplete);
  _onComplete = nullptr;
  action();
}

void VellTweenDriverBase::Update() {
  if (tweenDuration <= 0.0f) return;
  const float dt = engine::Time::deltaTime();
  Advance(dt);
  tweenDuration -= dt;
  if (tweenDuration > 0.0f) return;
  Snap();
  InvokeCompleteAction();
}

float VellTweenDriverBase::RunTime(float duration) {
  return duration > 0.0f ? duration : std::numeric_limits<float>::min();
}
