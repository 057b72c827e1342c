/*
 * Fades the tutorial hand in and out and places it over a world point. Show, Hide and the
 * end-of-level listener all go through FadeTo, which kills the running fade before starting the
 * next, so two fades never compete for the alpha.
 */
#include "puzzle/GuideHand.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frame/GameEvents.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/UIManager.h"

void GuideHand::Awake() {
  img.reset(GetComponent<engine::Image>());
  rectTransform.reset(GetComponent<engine::RectTransform>());
  // A level's end puts away a hand that is up.
  GameEvents::Listen<GameStateChangeEvent>(this, [](GuideHand& hand, const GameStateChangeEvent& e) {
    if ((e.state == GameState::Fail || e.state == GameState::Completed) && hand.gameObject().activeInHierarchy())
      hand.Hide(0.2f);
  });
}

void GuideHand::FadeTo(float alpha, float time, bool thenDeactivate) {
  engine::Ref<GuideHand> me(this);
  auto done = [me, thenDeactivate] {
    if (GuideHand* hand = me.get(); hand && thenDeactivate) hand->gameObject().SetActive(false);
  };
  engine::Image* image = img.get();
  if (image) engine::Tweens::Kill(image);
  // With no image or no time there is no tween to wait for, so the final step runs at once and
  // Hide still switches the object off.
  if (!image || time <= 0.0f) {
    if (image) image->color.a = alpha;
    done();
    return;
  }
  engine::Tweens::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, alpha, time)
      .SetEase(engine::Ease::Linear)
      .SetTarget(image)
      .OnComplete(done);
}

void GuideHand::Hide(float time) { FadeTo(0.0f, time, true); }

void GuideHand::Show(float time) {
  // Set before the object is activated, because Start hides a hand that doesn't have this flag
  // yet.
  shown_ = true;
  gameObject().SetActive(true);
  FadeTo(1.0f, time, false);
}

void GuideHand::SetPos(const glm::vec3& pos, float) {
  if (quence.valid()) {
    quence.Kill();
    if (rectTransform) engine::Tweens::Kill(rectTransform.get());
    quence = engine::Sequence();
  }
  quence = engine::Tweens::NewSequence();
  UIManager* ui = UIManager::Instance();
  // Without a UIManager or a RectTransform the hand stays where it was.
  if (rectTransform && ui) rectTransform->SetAnchoredPosition(ui->WorldToRect(pos));
}
