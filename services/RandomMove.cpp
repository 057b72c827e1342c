/*
 * Starts a linear move whenever no tween is running on its transform, after turning the object.
 */
#include "services/RandomMove.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void RandomMove::Update() {
  engine::Transform& t = transform();
  // Any tween on this transform holds the next move back, not just moveTween.
  if (engine::Tweens::IsTweening(&t) || speed <= 0.0f) return;
  const glm::vec3 point = GetRandomPos();
  const glm::vec3 away = t.localPosition() - point;
  const float distance = glm::length(away);
  if (distance <= 0.0f) return;  // there already: nothing to face or to cover
  // The offset is in the parent's space but LookAt needs a world point.
  const glm::vec3 worldAway = t.parent() ? t.parent()->TransformDirection(away) : away;
  t.LookAt(t.position() + worldAway);
  // One unit at speed 0.5 takes 2 seconds.
  moveTween = engine::DOLocalMove(t, point, distance / speed).SetEase(engine::Ease::Linear);
}

void RandomMove::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "speed", speed);
}
