/*
 * Blends position, rotation and lens separately by one weight; CameraBrain passes the blend's
 * start as `a`.
 */
#include "engine/camera/CameraState.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  CameraState out;
  out.position = glm::mix(a.position, b.position, t);
  out.rotation = glm::slerp(a.rotation, b.rotation, t);
  out.lens = LensSettings::Lerp(a.lens, b.lens, t);
  return out;
}

}  // namespace engine
