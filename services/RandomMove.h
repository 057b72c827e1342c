#pragma once
// Wanders from point to point at `speed`, facing the way it came from; the points all lie at
// the origin of its parent.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class RandomMove : public engine::Component {
 public:
  float speed = 0.5f;  // units per second
  engine::Tween moveTween;

  glm::vec3 GetRandomPos() const { return glm::vec3(0.0f); }

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};
