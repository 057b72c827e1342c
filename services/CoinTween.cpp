/*
 * Moves one pooled coin along its curve, frame by frame. Move arms the flight by setting the timer
 * to zero, Update advances it until it equals the duration, and Land reports the arrival and
 * starts the fade. The object's deactivation after the fade is what lets the panel take the coin
 * again.
 */
#include "services/CoinTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "frame/Bezier.h"
#include "services/VellTweenExtension.h"

void CoinTween::Awake() { image = GetComponent<engine::Image>(); }

void CoinTween::Move(int index_, const glm::vec3& startPos_, const glm::vec3& midPos_,
                     engine::Transform* targetTrans_, float accelerate_, std::function<void()> onComplete_,
                     float tweenDuration_) {
  index = index_;
  startPos = startPos_;
  midPos = midPos_;
  targetTrans = targetTrans_;
  accelerate = accelerate_;
  onComplete = std::move(onComplete_);
  tweenDuration = tweenDuration_;
  gameObject().SetActive(true);
  if (!image) image = GetComponent<engine::Image>();
  if (image) image->color = glm::vec4(1.0f);
  // A coin reused while it still faded out must not be finished by the old fade.
  if (auto* scale = GetComponent<VellTweenScaleDriver>()) scale->tweenDuration = 0.0f;
  if (auto* colour = GetComponent<VellTweenColorDriver>()) {
    colour->tweenDuration = 0.0f;
    colour->ClearCompleteAction();
  }
  transform().SetLocalScale(glm::vec3(kStartScale));
  transform().SetPosition(startPos);
  tweenTimer = 0.0f;
}

bool CoinTween::IsFlying() const {
  return gameObject().activeInHierarchy() && tweenDuration > 0.0f && tweenTimer < tweenDuration;
}

void CoinTween::Update() {
  // Equal values mean at rest: both are 0 before the first Move and equal again after landing, so
  // Land runs once for each flight.
  if (tweenTimer == tweenDuration) return;
  // A target gone mid-flight leaves the coin heading for where it was last seen.
  const float t = tweenDuration > 0.0f ? tweenTimer / tweenDuration : 1.0f;
  const glm::vec3 end = targetTrans ? targetTrans->position() : midPos;
  transform().SetPosition(Bezier::Bezier2(startPos, midPos, end, t));
  // With accelerate at -1 and a duration of 1, coin 5 runs at 1.5 and lands after about 0.67 s,
  // while coin 0 takes the full second.
  tweenTimer = std::clamp(tweenTimer + engine::Time::deltaTime() * SpeedFactor(), 0.0f,
                          std::max(tweenDuration, 0.0f));
  if (tweenTimer >= tweenDuration) {
    // Makes the two exactly equal for the test at the top, also for a negative duration, where the
    // clamp leaves the timer at 0.
    tweenTimer = tweenDuration;
    Land();
  }
}

void CoinTween::Land() {
  if (onComplete) {
    std::function<void()> landed = std::move(onComplete);
    onComplete = nullptr;
    landed();
  }
  VellTweenExtension::VellTweenDoScale(transform(), glm::vec3(kLandScale), kLandFade);
  if (image) {
    engine::GameObject* go = &gameObject();
    VellTweenExtension::VellTweenDoFade(*image, 0.0f, kLandFade)->OnComplete([go] { go->SetActive(false); });
  } else {
    gameObject().SetActive(false);
  }
}
