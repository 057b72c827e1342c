/*
 * Moves a UI rectangle by a fixed amount per second, using the rectangle it was given or else the
 * one on its own object.
 */
#include "services/VellTweenAnchorPosDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* VellTweenAnchorPosDriver::Rect() {
  // A rectangle that is already set is kept, so the lookup runs only while there is none.
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  if (!_rectTransform)
    engine::Log::Error("VellTweenAnchorPosDriver on " + gameObject().Path() + ": no UI rectangle to move");
  return _rectTransform.get();
}

glm::vec2 VellTweenAnchorPosDriver::Current() {
  engine::RectTransform* rect = Rect();
  return rect ? rect->anchoredPosition() : glm::vec2(0.0f);
}

void VellTweenAnchorPosDriver::StartTween(const glm::vec2& target, float duration) {
  _target = target;
  // From x 20 to x 120 in 0.5 seconds the rate is 200 per second.
  _speed = Rate(target - Current(), duration);
  tweenDuration = RunTime(duration);
}

void VellTweenAnchorPosDriver::Advance(float dt) {
  if (engine::RectTransform* rect = _rectTransform.get())
    rect->SetAnchoredPosition(rect->anchoredPosition() + _speed * dt);
}

void VellTweenAnchorPosDriver::Snap() {
  if (engine::RectTransform* rect = _rectTransform.get()) rect->SetAnchoredPosition(_target);
}
