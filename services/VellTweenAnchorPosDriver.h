#pragma once
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "services/VellTweenDriverBase.h"

namespace engine {
class RectTransform;
}

// The anchored position of the UI rectangle on the same object, at a constant rate.
class VellTweenAnchorPosDriver : public VellTweenDriverBase {
 public:
  engine::Ref<engine::RectTransform> _rectTransform;
  glm::vec2 _target{0.0f};
  glm::vec2 _speed{0.0f};

  void StartTween(const glm::vec2& target, float duration);
  // The anchored position the driver would start from now.
  glm::vec2 Current();

 protected:
  void Advance(float dt) override;
  void Snap() override;

 private:
  engine::RectTransform* Rect();
};
