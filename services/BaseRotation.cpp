/*
 * Turns the object a little at each physics step about an axis picked in Start, and can bob it up
 * and down with a pair of tweens.
 */
#include "services/BaseRotation.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

void BaseRotation::Start() {
  switch (direction) {
    case DirectionEnum::X:
      // The X axis is negative, so a positive speed turns the opposite way from what +X would
      // give.
      vDir = {-1.0f, 0.0f, 0.0f};
      break;
    case DirectionEnum::Y:
      vDir = {0.0f, 1.0f, 0.0f};
      break;
    case DirectionEnum::Z:
      vDir = {0.0f, 0.0f, 1.0f};
      break;
  }
  posY = transform().position().y;
}

void BaseRotation::FixedUpdate() {
  if (stop) return;
  // At a speed of 100, a step of 0.02 s gives 2 degrees.
  const float degrees = speed * engine::Time::unscaledDeltaTime();
  engine::Transform& t = transform();
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), vDir));
}

engine::Routine BaseRotation::MoneyMove() {
  engine::Tween up = engine::DOMoveY(transform(), transform().position().y + offest, 0.9f)
                         .SetEase(engine::Ease::OutCubic);
  co_await engine::WaitUntil{[up] { return !up.IsActive(); }};
  // Returns to the height noted in Start, so the bobbing does not drift over repeated rounds.
  engine::Tween down = engine::DOMoveY(transform(), posY, 0.9f).SetEase(engine::Ease::InCubic);
  co_await engine::WaitUntil{[down] { return !down.IsActive(); }};
  StartCoroutine(MoneyMove());
}

void BaseRotation::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "direction", direction);
  engine::Visit(v, "stop", stop);
  engine::Visit(v, "speed", speed);
  engine::Visit(v, "offest", offest);
}
