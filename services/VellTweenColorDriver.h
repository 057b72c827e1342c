#pragma once
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "services/VellTweenDriverBase.h"

namespace engine {
class Image;
}

// The colour of the image on the same object, all four channels at a constant rate.
class VellTweenColorDriver : public VellTweenDriverBase {
 public:
  glm::vec4 _target{1.0f};
  glm::vec4 _speed{0.0f};
  engine::Ref<engine::Image> _image;
  glm::vec4 _nowColor{1.0f};
  glm::vec4 _targetColor{1.0f};

  void StartTween(const glm::vec4& target, float duration);
  // The current colour with only its alpha moving.
  void StartFade(float alpha, float duration);

 protected:
  void Advance(float dt) override;
  void Snap() override;

 private:
  engine::Image* TakeImage();
};
