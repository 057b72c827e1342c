#pragma once
// The body of a virtual camera on the same object that keeps its follow target framed: the
// camera keeps its rotation and stands cameraDistance behind the target plus
// trackedObjectOffset (world units), approaching that spot along each of its own axes with its
// damping (seconds to cover most of the way; 0 follows at once).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

class FramingTransposer : public Component {
 public:
  glm::vec3 trackedObjectOffset{0.0f};
  float xDamping = 1.0f;
  float yDamping = 1.0f;
  float zDamping = 1.0f;
  float cameraDistance = 10.0f;

  // Where the camera would stand with no damping, given its rotation; the target's own
  // position when `camera` follows nothing.
  glm::vec3 DesiredPosition(const VirtualCamera& camera) const;
  // Moves the camera's transform towards the desired spot for `deltaTime` seconds.
  void MutateCameraState(VirtualCamera& camera, float deltaTime);

  // The share of a remaining distance covered in deltaTime with a damping time.
  static float DampFraction(float damping, float deltaTime);

  void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
