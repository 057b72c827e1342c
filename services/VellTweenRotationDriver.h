#pragma once
#include <glm/glm.hpp>

#include "services/VellTweenDriverBase.h"

// World or local Euler angles at a constant rate per axis, without wrapping at 360 degrees.
class VellTweenRotationDriver : public VellTweenDriverBase {
 public:
  glm::vec3 _target{0.0f};
  glm::vec3 _speed{0.0f};
  bool _isLocal = false;

  void StartTween(const glm::vec3& target, float duration, bool isLocal);
  // The Euler angles the driver would start from now.
  glm::vec3 CurrentEuler(bool isLocal) const;

 protected:
  void Advance(float dt) override;
  void Snap() override;

 private:
  void Write(const glm::vec3& euler);
  // The running angles: read back from the rotation they could come out as another triple.
  glm::vec3 now_{0.0f};
};
