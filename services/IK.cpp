/*
 * Steers the figure's hands from the animator's IK pass: Awake fetches the animator, and
 * OnAnimatorIK then sets weights and goals each time it is called.
 */
#include "services/IK.h"

#include "engine/core/GameObject.h"

// isIK is on after Awake whatever it held before, so it can only be switched off later.
void IK::Awake() {
  animator.reset(GetComponent<engine::Animator>());
  isIK = true;
}

void IK::OnAnimatorIK(int) {
  using engine::AvatarIKGoal;
  // The pass comes from the animator on this object, even when our reference to it was lost.
  engine::Animator* a = animator ? animator.get() : GetComponent<engine::Animator>();
  if (!a) return;
  if (!animator || !isIK) {
    // At weight 0 the goals have no pull, and the animation alone places the hands.
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
    a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.0f);
    return;
  }
  a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
  a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
  if (rightHandFollowObj) a->SetIKPosition(AvatarIKGoal::RightHand, rightHandFollowObj->position());
  if (leftHandFollowObj) a->SetIKPosition(AvatarIKGoal::LeftHand, leftHandFollowObj->position());
}

void IK::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "weight", weight);
  engine::Visit(v, "leftHandFollowObj", leftHandFollowObj);
  engine::Visit(v, "rightHandFollowObj", rightHandFollowObj);
  engine::Visit(v, "isIK", isIK);
}
