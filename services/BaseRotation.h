#pragma once
// Spins about one axis at `speed` degrees a second of real time, every physics step.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "services/DirectionEnum.h"

class BaseRotation : public engine::Component {
 public:
  DirectionEnum direction = DirectionEnum::X;
  bool stop = false;
  float speed = 100.0f;  // degrees per second
  glm::vec3 vDir{0.0f};
  float offest = 0.0f;
  float posY = 0.0f;

  // Bobs up by `offest` and back down, for ever.
  engine::Routine MoneyMove();

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void FixedUpdate() override;
};
