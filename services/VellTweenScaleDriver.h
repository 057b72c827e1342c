/*
 * Holds the target and per-second rate of one scale run, both set by StartTween.
 */
#pragma once
#include <glm/glm.hpp>

#include "services/VellTweenDriverBase.h"

// Local scale at a constant rate.
class VellTweenScaleDriver : public VellTweenDriverBase {
 public:
  glm::vec3 _target{1.0f};
  // Per axis, so uneven scales all arrive together.
  glm::vec3 _speed{0.0f};

  void StartTween(const glm::vec3& target, float duration);

 protected:
  void Advance(float dt) override;
  void Snap() override;
};
