#pragma once
// Base of the components that drive the animator at or below their object.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class AnimationController_Base : public engine::Component {
 public:
  engine::Ref<engine::Animator> m_Ani;

  virtual void SetRun(bool value);
  virtual bool GetAniBool(const std::string& value);
  virtual void AniCrossFade(const std::string& value, float time);
  virtual void SetTrigger(const std::string& value);

 protected:
  void Awake() override;
  void Start() override {}

 private:
  engine::Animator* Ani(const char* op);
};
