/*
 * Places a virtual camera behind its follow target. Each MutateCameraState works out the undamped
 * spot from the camera's current rotation, then covers a share of the gap that DampFraction sets
 * for each camera axis. Nothing here turns the camera.
 */
#include "engine/camera/FramingTransposer.h"

#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"

namespace engine {

float FramingTransposer::DampFraction(float damping, float deltaTime) {
  // A damping of zero or less, or a negative deltaTime, means the whole way at once; a deltaTime
  // of 0 moves nothing.
  if (damping <= 0.0f || deltaTime < 0.0f) return 1.0f;
  // 99% of the way after `damping` seconds, whatever the frame rate.
  constexpr float kLn100 = 4.60517f;
  // With damping 1, two steps of 0.5 s each leave a tenth of the gap, so 0.01 remains, just as
  // after one step of 1 s.
  return 1.0f - std::exp(-kLn100 * deltaTime / damping);
}

glm::vec3 FramingTransposer::DesiredPosition(const VirtualCamera& camera) const {
  const Transform* target = camera.Follow();
  if (!target) return camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  return target->position() + trackedObjectOffset - forward * cameraDistance;
}

void FramingTransposer::MutateCameraState(VirtualCamera& camera, float deltaTime) {
  if (!camera.Follow()) return;
  Transform& t = camera.transform();
  const glm::vec3 desired = DesiredPosition(camera);
  if (!camera.previousStateIsValid()) {
    t.SetPosition(desired);
    return;
  }
  const glm::quat rotation = t.rotation();
  // The gap is turned into the camera's own axes so that sideways, vertical and depth damping stay
  // independent, then turned back to world space below.
  glm::vec3 delta = glm::inverse(rotation) * (desired - t.position());
  delta.x *= DampFraction(xDamping, deltaTime);
  delta.y *= DampFraction(yDamping, deltaTime);
  delta.z *= DampFraction(zDamping, deltaTime);
  t.SetPosition(t.position() + rotation * delta);
}

void FramingTransposer::Reflect(FieldVisitor& v) {
  Visit(v, "trackedObjectOffset", trackedObjectOffset);
  Visit(v, "xDamping", xDamping);
  Visit(v, "yDamping", yDamping);
  Visit(v, "zDamping", zDamping);
  Visit(v, "cameraDistance", cameraDistance);
}

}  // namespace engine
