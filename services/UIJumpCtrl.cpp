/*
 * Builds two punch tweens once and replays them through TipTap, which is called by the base
 * timer's interval event and at the end of the pop-in.
 */
#include "services/UIJumpCtrl.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void UIJumpCtrl::Awake() {
  Timer::Awake();
  engine::Ref<UIJumpCtrl> self(this);
  onIntervalEvent.AddListener([self] {
    if (self) self->TipTap();
  });
  interval = 2.0f;
  isEnabled = true;
  _jumpTrans.reset(&transform());
  // Without SetAutoKill(false) a finished punch could not be restarted; the Pause keeps it from
  // playing before the first TipTap.
  _btnTweener1 =
      engine::DOPunchScale(transform(), {-0.1f, 0.2f, 1.0f}, 1.0f, 4, 1.0f).SetAutoKill(false);
  _btnTweener1.Pause();
  _btnTweener2 =
      engine::DOPunchPosition(transform(), {0.0f, 10.0f, 0.0f}, 1.0f, 4, 1.0f).SetAutoKill(false);
  _btnTweener2.Pause();
}

void UIJumpCtrl::OnEnable() {
  Timer::OnEnable();
  // Starting from zero on every enable makes the pop-in play again each time the button is shown.
  transform().SetLocalScale(glm::vec3(0.0f));
  engine::Ref<UIJumpCtrl> self(this);
  engine::DOScale(transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
    if (self) self->TipTap();
  });
  Restart();
}

void UIJumpCtrl::TipTap() {
  _btnTweener1.Restart();
  _btnTweener2.Restart();
}

void UIJumpCtrl::OnDestroy() {
  // Kept alive for reuse, they would otherwise outlive the button.
  _btnTweener1.Kill();
  _btnTweener2.Kill();
  Timer::OnDestroy();
}
