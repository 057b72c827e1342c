/*
 * Carries lens values between a real camera and a virtual one, and mixes two sets field by field.
 */
#include "engine/camera/LensSettings.h"

#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace engine {

LensSettings LensSettings::FromCamera(const Camera& camera) {
  // The values fill the struct by position, so they must follow the order of its fields.
  return {camera.fieldOfView, camera.orthographicSize, camera.nearClipPlane, camera.farClipPlane};
}

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
  // t is not clamped: from 60 to 40 degrees, 0.25 gives 55 and 1.5 gives 30.
  return {glm::mix(a.fieldOfView, b.fieldOfView, t),
          glm::mix(a.orthographicSize, b.orthographicSize, t),
          glm::mix(a.nearClipPlane, b.nearClipPlane, t),
          glm::mix(a.farClipPlane, b.farClipPlane, t)};
}

void LensSettings::ApplyTo(Camera& camera) const {
  camera.fieldOfView = fieldOfView;
  camera.orthographicSize = orthographicSize;
  camera.nearClipPlane = nearClipPlane;
  camera.farClipPlane = farClipPlane;
}

}  // namespace engine
