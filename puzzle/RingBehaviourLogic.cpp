/*
 * Runs the first level's guidance: when the level starts it parks a pulsing finger over a band's
 * head post and puts up the first tip. The band is looked up by index, its post's position places
 * the finger, and the pulse then restarts itself through tween callbacks that hold a Ref to this
 * component. The tip line moves on by one step per call through tipsIndex.
 */
#include "puzzle/RingBehaviourLogic.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "frame/NameCode.h"
#include "puzzle/LevelContext.h"
#include "puzzle/Pedestal.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"

// Index 1 is the second band in hierarchy order. The first call to ChangeTips shows tip 0, leaving
// tipsIndex at 1 for the next one.
void RingBehaviourLogic::Start() {
  if (LevelContext::TotalLevelNum() != 1) return;
  ShowGuidAnimation(1);
  ChangeTips();
}

void RingBehaviourLogic::ShowGuidAnimation(int ring) {
  const std::vector<Ring*> bands = GetComponentsInChildren<Ring>(false);
  if (ring < 0 || ring >= static_cast<int>(bands.size())) {
    engine::Log::Error(DebugName() + ": no band " + std::to_string(ring) + " to point at (" +
                       std::to_string(bands.size()) + " below)");
    return;
  }
  RingAni* ani = bands[static_cast<size_t>(ring)]->ringAni.get();
  // The band's model must already have its head post when this runs, so the bands have to be set
  // up before Start reaches this point.
  Pedestal* head = ani ? ani->pedestalHead.get() : nullptr;
  if (!head) {
    engine::Log::Error(DebugName() + ": band " + std::to_string(ring) + " has no head post yet");
    return;
  }
  ClickGuideAnimationShow(&head->transform());
}

void RingBehaviourLogic::ClickGuideAnimationShow(engine::Transform* clickPos) {
  if (!ClickFinger || !clickPos) {
    engine::Log::Error(DebugName() + ": no finger or no post to show it over");
    return;
  }
  ClickFinger->SetActive(true);
  const glm::vec3 at = clickPos->position();
  // x and z come from the post, while the height is fixed, so the finger floats at the same level
  // whatever the post's own y is.
  ClickFinger->transform().SetPosition(glm::vec3(at.x, kFingerHeight, at.z));
  ClickHandAni();
}

void RingBehaviourLogic::ClickHandAni() {
  if (!ClickFinger) return;
  engine::Transform& finger = ClickFinger->transform();
  engine::Ref<RingBehaviourLogic> me(this);
  // One pulse grows to 1.2 in 0.4 s and shrinks back to 1 in another 0.4 s. The callbacks look the
  // component up again through the Ref because it may be gone by the time a tween ends.
  engine::DOScale(finger, kPulseScale, kPulseHalf).SetTarget(&finger).OnComplete([me] {
    RingBehaviourLogic* self = me.get();
    if (!self || !self->ClickFinger) return;
    engine::Transform& t = self->ClickFinger->transform();
    engine::DOScale(t, 1.0f, kPulseHalf).SetTarget(&t).OnComplete([me] {
      // A level instance that has been put away stops pulsing.
      if (RingBehaviourLogic* again = me.get(); again && again->gameObject().activeInHierarchy())
        again->ClickHandAni();
    });
  });
}

void RingBehaviourLogic::HideClickFinger() {
  if (ClickFinger) ClickFinger->SetActive(false);
}

void RingBehaviourLogic::ChangeTips() {
  if (!tips) return;
  // With three tips, calls one to three show texts 0, 1 and 2; the fourth finds tipsIndex at 3 and
  // hides the line.
  if (tipsIndex < kTipCount) {
    tips->text = NameCode::GuideText(tipsIndex);
    tips->gameObject().SetActive(true);
  } else {
    tips->gameObject().SetActive(false);
  }
  ++tipsIndex;
}
