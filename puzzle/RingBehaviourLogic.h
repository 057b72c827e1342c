#pragma once
// The first level's tutorial over the bands below it: a finger pulsing over the second band's
// head post until the first accepted tap, and a tip line that moves on as bands leave.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "frame/SingletonManager.h"

class RingBehaviourLogic : public SingletonManager<RingBehaviourLogic> {
 public:
  static constexpr float kFingerHeight = 0.3f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseHalf = 0.4f;
  static constexpr int kTipCount = 3;

  engine::Ref<engine::GameObject> ClickFinger;
  // The tip line; a template may have none.
  engine::Ref<engine::Text> tips;
  // The next tip to show.
  int tipsIndex = 0;

  void Reflect(engine::FieldVisitor& v) override {
    engine::Visit(v, "ClickFinger", ClickFinger);
    engine::Visit(v, "tips", tips);
  }

  // Points the finger at the head post of the band with that index among the active bands
  // below, in hierarchy order.
  void ShowGuidAnimation(int ring);
  // Shows the finger over the post and starts its pulse.
  void ClickGuideAnimationShow(engine::Transform* clickPos);
  // One pulse of the finger; it chains itself for as long as this level instance is active.
  void ClickHandAni();
  // The finger is not shown again on this level.
  void HideClickFinger();
  // Shows the next tip; past the last one the line is hidden.
  void ChangeTips();

 protected:
  void Start() override;
};
