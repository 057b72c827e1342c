#pragma once
// Sits on the main camera beside its brain and holds the main virtual camera: sets its near
// clip plane on the first frame, and pans the camera from the player to a point and back.
#include <glm/glm.hpp>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "frame/SingletonManager.h"

class MainCameraController : public SingletonManager<MainCameraController> {
 public:
  engine::Ref<engine::VirtualCamera> cinemachine;
  std::vector<engine::Ref<engine::Transform>> targets;
  float speed = 1.3f;  // units per second
  float nearClipPlane = -3.0f;
  engine::Ref<engine::Transform> player;
  float costTime = 1.0f;  // seconds

  // Takes the virtual camera off, moves this object by (point - player) at `speed`, waits half
  // a second and comes back.
  void Follow(const glm::vec3& point);
  // Moves back by (player - point) and gives the virtual camera back, at orthographic size 5.
  void FollowPlay(const glm::vec3& point);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};
