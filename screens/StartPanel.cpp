/*
 * Shows and hides the start button by scaling it, and moves the shared GameManager::gameState
 * along with it. Awake leaves the button hidden, ShowBtn grows it and sets Ready when the growth
 * ends, and a tap sets Playing and calls HideBtn. Without a startBtn, ShowBtn returns at once and
 * Ready is not set here.
 */
#include "screens/StartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "services/VibratorManager.h"

void StartPanel::Awake() {
  BaseUIManager::Awake();
  if (!startBtn) return;
  startBtn->onClick.AddListener([this] { OnClickStartBtn(); });
  startBtn->SetInteractable(false);
  startBtn->gameObject().SetActive(false);
  // ShowBtn scales up from the present size, so the button has to start from zero to grow into
  // view.
  startBtn->transform().SetLocalScale(glm::vec3(0.0f));
}

glm::vec2 StartPanel::BtnPos() const {
  auto* rect = startBtn ? startBtn->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->anchoredPosition() : glm::vec2(0.0f);
}

void StartPanel::ShowBtn() {
  if (!startBtn) return;
  engine::Transform& t = startBtn->transform();
  // Stops a shrink still under way, whose completion would deactivate the button now being shown.
  engine::Tweens::Kill(&t);
  startBtn->gameObject().SetActive(true);
  engine::Ref<engine::Button> button = startBtn;
  engine::DOScale(t, 1.0f, 0.35f).SetEase(engine::Ease::OutCirc).SetTarget(&t).OnComplete([button] {
    if (button) button->SetInteractable(true);
    GameManager::gameState = GameState::Ready;
  });
}

void StartPanel::HideBtn() {
  if (!startBtn) return;
  // Turned off before the shrink starts, so that a second tap during its 0.25 s does nothing.
  startBtn->SetInteractable(false);
  if (UIManager* ui = UIManager::Instance()) ui->HideSetBtn();
  engine::Transform& t = startBtn->transform();
  engine::Ref<engine::Button> button = startBtn;
  engine::DOScale(t, 0.0f, 0.25f).SetEase(engine::Ease::OutCirc).SetTarget(&t).OnComplete([button] {
    if (button) button->gameObject().SetActive(false);
  });
}

void StartPanel::OnClickStartBtn() {
  VibratorManager::Trigger(0);
  // Straight into play, without the state machine's side effects.
  GameManager::gameState = GameState::Playing;
  HideBtn();
}

void StartPanel::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "startBtn", startBtn);
  engine::Visit(v, "onclickBtn_Clip", onclickBtn_Clip);
}
