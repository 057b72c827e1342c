/*
 * Sets the near clip plane at start and runs a camera pan in two legs. Follow moves out, pauses
 * and calls FollowPlay, which moves back and switches the virtual camera on again. Both legs share
 * costTime, so they take equally long.
 */
#include "services/MainCameraController.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void MainCameraController::Start() {
  if (!cinemachine) {
    engine::Log::Error(DebugName() + ": no virtual camera (cinemachine) to set the near clip of");
    return;
  }
  cinemachine->lens.nearClipPlane = nearClipPlane;
}

void MainCameraController::Follow(const glm::vec3& point) {
  if (!player || !cinemachine || speed <= 0.0f) {
    engine::Log::Error(DebugName() +
                       ": Follow needs a player, a virtual camera and a speed above 0");
    return;
  }
  // A point 2.6 units from the player at speed 1.3 gives 2 seconds; the check above keeps the
  // divisor above 0.
  costTime = glm::length(point - player->position()) / speed;
  cinemachine->SetEnabled(false);
  engine::Transform& self = transform();
  // The callback runs after the move and the pause, when this object may be gone, so it tests a
  // Ref; the point is captured by value.
  engine::Ref<MainCameraController> ref(this);
  engine::Tweens::NewSequence()
      .Append(engine::DOMove(self, self.position() + (point - player->position()), costTime)
                  .SetEase(engine::Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([ref, point] {
        if (ref) ref->FollowPlay(point);
      })
      .SetTarget(&self);
}

void MainCameraController::FollowPlay(const glm::vec3& point) {
  if (!player || !cinemachine) {
    engine::Log::Error(DebugName() + ": FollowPlay needs a player and a virtual camera");
    return;
  }
  engine::Transform& self = transform();
  engine::Ref<engine::VirtualCamera> camera = cinemachine;
  // The player's position is read afresh: the two offsets cancel if the player stood still,
  // otherwise the camera ends shifted by the player's own movement.
  engine::DOMove(self, self.position() + (player->position() - point), costTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([camera] {
        if (!camera) return;
        camera->lens.orthographicSize = 5.0f;
        camera->SetEnabled(true);
      });
}

void MainCameraController::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "cinemachine", cinemachine);
  engine::Visit(v, "targets", targets);
  engine::Visit(v, "speed", speed);
  engine::Visit(v, "nearClipPlane", nearClipPlane);
  engine::Visit(v, "player", player);
  engine::Visit(v, "costTime", costTime);
}
