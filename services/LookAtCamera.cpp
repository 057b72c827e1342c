/*
 * Copies the camera's viewing direction and up vector onto this object, using the camera that was
 * the main one at Awake.
 */
#include "services/LookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void LookAtCamera::Awake() {
  engine::Camera* main = engine::Camera::main();
  target.reset(main ? &main->transform() : nullptr);
}

void LookAtCamera::FixedUpdate() {
  if (!once) Follow();
}

void LookAtCamera::Follow() {
  if (!target) return;
  // LookAt takes a point, so the direction is added to the object's own position; where the camera
  // stands plays no part.
  const glm::vec3 forward = reverse ? -target->forward() : target->forward();
  engine::Transform& t = transform();
  t.LookAt(t.position() + forward, target->up());
}

void LookAtCamera::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "once", once);
  engine::Visit(v, "reverse", reverse);
  engine::Visit(v, "distance", distance);
}
