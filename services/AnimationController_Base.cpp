/*
 * Finds one animator at or below the object in Awake and passes run, trigger, bool and cross-fade
 * requests on to it. Each request goes through Ani, which logs the operation's name and yields
 * null when there is no animator, so a call made before Awake only logs.
 */
#include "services/AnimationController_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/NameCode.h"

void AnimationController_Base::Awake() {
  m_Ani.reset(GetComponentInChildren<engine::Animator>());
}

engine::Animator* AnimationController_Base::Ani(const char* op) {
  if (!m_Ani) engine::Log::Error(DebugName() + ": " + op + ": no animator at or below the object");
  return m_Ani.get();
}

void AnimationController_Base::SetRun(bool value) {
  if (engine::Animator* a = Ani("SetRun")) a->SetBool(NameCode::Ani_Run, value);
}

bool AnimationController_Base::GetAniBool(const std::string& value) {
  engine::Animator* a = Ani("GetAniBool");
  // False also stands for a missing animator, not just for a parameter that is off.
  return a && a->GetBool(value);
}

void AnimationController_Base::AniCrossFade(const std::string& value, float time) {
  if (engine::Animator* a = Ani("AniCrossFade")) a->CrossFade(value, time);
}

void AnimationController_Base::SetTrigger(const std::string& value) {
  if (engine::Animator* a = Ani("SetTrigger")) a->SetTrigger(value);
}
