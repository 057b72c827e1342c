/*
 * Drives the wipe by tweening the effect's factor to 1 or 0 and runs the caller's callback when
 * the tween ends. Show, Hide and Wipe first finish whatever is still running, so the panel carries
 * one sequence at a time. Wipe is built from the other two: the end of its Show parks the wipe out
 * in holdAction_, and a delayed call takes it from there.
 */
#include "screens/TransitionPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

// A fault in the work done under the wipe must not leave the screen covered for good.
void RunGuarded(const TransitionPanel::Action& action, const std::string& owner, const char* what) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error(owner + ": " + what + ": " + e.what());
  }
}

}  // namespace

void TransitionPanel::Awake() {
  BaseUIManager::Awake();
  transitionEffect.reset(GetComponent<TransitionEffect>());
  m_Img.reset(GetComponent<engine::Image>());
  if (!transitionEffect) engine::Log::Error(DebugName() + ": no TransitionEffect on the wipe panel");
  if (!m_Img) engine::Log::Error(DebugName() + ": no Image on the wipe panel to take the touches");
}

void TransitionPanel::Start() {
  if (transitionEffect) transitionEffect->SetEffectFactor(0.0f);
}

void TransitionPanel::FinishRunning() {
  // A wipe in finished here may start its hold; the hold then starts its wipe out, finished too.
  engine::Tweens::Kill(this, true);
  if (hold_.pending()) {
    hold_.Cancel();
    // holdAction_ is emptied before the call because the held action runs Hide, which enters
    // FinishRunning again; that nested call must find nothing left to run.
    if (Action held = std::exchange(holdAction_, nullptr)) held();
    // Finishes the wipe out that the held action has just started, so its onCleared has run before
    // the new sequence begins.
    engine::Tweens::Kill(this, true);
  }
}

void TransitionPanel::TweenTo(float target, float time, engine::Ease ease, Action done) {
  TransitionEffect* effect = transitionEffect.get();
  if (!effect) {
    // Without an effect there is no animation, but the callback still runs, so a level swap
    // waiting on it is not lost.
    done();
    return;
  }
  engine::Ref<TransitionEffect> ref(effect);
  engine::Tweens::To([ref] { return ref ? ref->effectFactor() : 0.0f; },
                     [ref](float f) {
                       if (ref) ref->SetEffectFactor(f);
                     },
                     target, time)
      .SetEase(ease)
      .SetTarget(this)
      .OnComplete(std::move(done));
}

void TransitionPanel::Show(float showTime, Action callBack) {
  FinishRunning();
  if (m_Img) m_Img->raycastTarget = true;
  TweenTo(1.0f, showTime, engine::Ease::OutCubic,
          [this, callBack] { RunGuarded(callBack, DebugName(), "wipe in"); });
}

void TransitionPanel::Hide(float showTime, Action callBack) {
  FinishRunning();
  TweenTo(0.0f, showTime, engine::Ease::InCubic, [this, callBack] {
    RunGuarded(callBack, DebugName(), "wipe out");
    // RunGuarded logs a std::exception from the callback instead of passing it on, so touches are
    // released even then.
    if (m_Img) m_Img->raycastTarget = false;
  });
}

void TransitionPanel::Wipe(float inTime, float hold, float outTime, Action onCovered, Action onCleared) {
  FinishRunning();
  // Set after FinishRunning, since finishing an older wipe sets the flag to false.
  wiping_ = true;
  Show(inTime, [this, hold, outTime, onCovered, onCleared] {
    RunGuarded(onCovered, DebugName(), "under the wipe");
    holdAction_ = [this, outTime, onCleared] {
      Hide(outTime, [this, onCleared] {
        // Cleared before the callback, so onCleared already sees IsWiping() as false.
        wiping_ = false;
        RunGuarded(onCleared, DebugName(), "after the wipe");
      });
    };
    hold_ = engine::Runtime::Current().scheduler().Invoke(
        hold,
        [this] {
          if (Action held = std::exchange(holdAction_, nullptr)) held();
        },
        engine::TimeKind::Unscaled, this);
  });
}
