/*
 * Steps a running colour of its own and copies it to the image, so a colour written to the image
 * by others during a run is overwritten at the next step.
 */
#include "services/VellTweenColorDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

engine::Image* VellTweenColorDriver::TakeImage() {
  if (!_image) _image = GetComponent<engine::Image>();
  if (!_image) engine::Log::Error("VellTweenColorDriver on " + gameObject().Path() + ": no image to colour");
  return _image.get();
}

void VellTweenColorDriver::StartTween(const glm::vec4& target, float duration) {
  engine::Image* image = TakeImage();
  _target = target;
  _targetColor = target;
  // Without an image the start equals the target, so the rate is zero and the run still counts
  // down to its completion action.
  _nowColor = image ? image->color : target;
  _speed = Rate(target - _nowColor, duration);
  tweenDuration = RunTime(duration);
}

void VellTweenColorDriver::StartFade(float alpha, float duration) {
  engine::Image* image = TakeImage();
  // Copying the present colour leaves red, green and blue with no distance to cover.
  glm::vec4 target = image ? image->color : glm::vec4(1.0f);
  target.a = alpha;
  StartTween(target, duration);
}

void VellTweenColorDriver::Advance(float dt) {
  _nowColor += _speed * dt;
  if (_image) _image->color = _nowColor;
}

void VellTweenColorDriver::Snap() {
  _nowColor = _targetColor;
  if (_image) _image->color = _targetColor;
}
