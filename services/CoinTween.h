#pragma once
// One flying coin or star: follows a quadratic Bezier curve from its start, bent by a control
// point, towards a target that may move, then grows and fades out where it landed.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class CoinTween : public engine::Component {
 public:
  static constexpr float kStartScale = 1.35f;
  static constexpr float kLandScale = 1.8f;
  static constexpr float kLandFade = 0.3f;

  float tweenTimer = 0.0f;
  float tweenDuration = 0.0f;
  glm::vec3 startPos{0.0f};
  glm::vec3 midPos{0.0f};
  engine::Ref<engine::Transform> targetTrans;
  int index = 0;
  engine::Ref<engine::Image> image;
  std::function<void()> onComplete;
  // Speed factor; -1 lets it follow the index, so the coins of a burst land one after another.
  float accelerate = -1.0f;

  void Move(int index, const glm::vec3& startPos, const glm::vec3& midPos, engine::Transform* targetTrans,
            float accelerate, std::function<void()> onComplete, float tweenDuration);
  // Between Move and landing.
  bool IsFlying() const;
  float SpeedFactor() const { return accelerate == -1.0f ? 1.0f + 0.1f * static_cast<float>(index) : accelerate; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Land();
};
