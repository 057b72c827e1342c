#pragma once
// Holds the hands of the animated figure on its object to two follow objects.
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimatorIKHandler.h"
#include "engine/core/Component.h"

class IK : public engine::Component, public engine::IAnimatorIKHandler {
 public:
  float weight = 1.0f;
  engine::Ref<engine::Transform> leftHandFollowObj;
  engine::Ref<engine::Transform> rightHandFollowObj;
  engine::Ref<engine::Animator> animator;
  bool isIK = true;

  void OnAnimatorIK(int layerIndex) override;

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};
