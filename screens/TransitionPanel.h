#pragma once
// The full-screen wipe under which levels are swapped. While a wipe runs (and while the screen
// is held covered between a wipe in and its wipe out) the panel's image takes every touch.
// The wipe tweens run on the normal tween clock.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "frame/BaseUIManager.h"
#include "screens/TransitionEffect.h"

class TransitionPanel : public BaseUIManager {
 public:
  using Action = std::function<void()>;

  engine::Ref<TransitionEffect> transitionEffect;
  engine::Ref<engine::Image> m_Img;

  // Blocks input, then covers the screen over showTime (ease out cubic) and calls callBack.
  void Show(float showTime, Action callBack);
  // Clears the screen over showTime (ease in cubic), calls callBack, then lets input pass.
  void Hide(float showTime, Action callBack);
  // Wipe in, then `hold` seconds of real time with the screen covered, then wipe out. The wipe
  // out starts from the end of the wipe in, so onCovered always runs under a covered screen,
  // whatever the time scale. onCleared runs when the wipe out ends.
  void Wipe(float inTime, float hold, float outTime, Action onCovered, Action onCleared);

  float effectFactor() const { return transitionEffect ? transitionEffect->effectFactor() : 0.0f; }
  bool BlocksInput() const { return m_Img && m_Img->raycastTarget; }
  // From the start of a wipe in to the end of its wipe out.
  bool IsWiping() const { return wiping_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // A wipe started over a running one takes over: the running one first finishes at once, so
  // no level swap or state change it owes is lost.
  void FinishRunning();
  void TweenTo(float target, float time, engine::Ease ease, Action done);

  engine::DelayedCall hold_;
  Action holdAction_;
  bool wiping_ = false;
};
