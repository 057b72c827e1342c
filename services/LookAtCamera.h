#pragma once
// Turns to face the way the main camera looks (or the opposite way), every physics step unless
// `once`.
#include "engine/core/Component.h"

class LookAtCamera : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  bool once = false;
  bool reverse = false;
  float distance = 10.0f;

  void Follow();

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;
};
