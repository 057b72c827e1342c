#pragma once
// Where a camera stands and how its lens is set: what a virtual camera proposes and what the
// brain blends.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/LensSettings.h"

namespace engine {

struct CameraState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  LensSettings lens;

  // Positions and lenses linearly, rotations the short way round.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
