/*
 * Runs a loss screen whose buttons offer a continue for coins, a continue for a rewarded video, or
 * giving up. LShow sets the button states, and two global events, a loaded ad and a changed coin
 * count, keep them current afterwards. Both kinds of continue meet in Continue, which empties the
 * slots, sets the game state to Playing and hides the screen. The booster bar goes away in LShow
 * and comes back in LHide.
 */
#include "screens/UILevelFail.h"

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "frame/FuncManager.h"
#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/MaxRewardedAdLoadedEvent.h"
#include "frame/UIManager.h"
#include "frame/UpdateMoney.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/LevelMessage.h"
#include "services/AudioManager.h"
#include "services/ClickFeedback.h"
#include "services/CoinManager.h"
#include "services/SDKManager.h"
#include "services/VibratorManager.h"

namespace {

// With no CoinManager the balance counts as 0, so the pay button starts disabled.
float Coins() {
  CoinManager* bank = CoinManager::Instance();
  return bank ? bank->Coin() : 0.0f;
}

void BoosterBar(bool show) {
  FuncBtnPanel* bar = UIManager::FindPanel<FuncBtnPanel>();
  if (!bar) return;
  if (show)
    bar->Show(0.2f);
  else
    bar->Hide(0.2f);
}

void Feedback() {
  VibratorManager::Trigger(0);
  ClickFeedback::ClickSound();
}

}  // namespace

void UILevelFail::Awake() {
  BaseUIManager::Awake();
  if (payBtn) payBtn->onClick.AddListener([this] { OnPayBtnClick(); });
  if (adBtn) adBtn->onClick.AddListener([this] { OnAdBtnClick(); });
  if (giveupBtn) giveupBtn->onClick.AddListener([this] { GiveUp(); });
  // The handlers are registered with a global event system, so they hold a ref and test it on each
  // event instead of relying on the raw pointer.
  engine::Ref<UILevelFail> self(this);
  adLoaded_ = engine::TypeEventSystem::Global().Register<MaxRewardedAdLoadedEvent>(
      [self](const MaxRewardedAdLoadedEvent&) {
        if (UILevelFail* screen = self.get())
          if (screen->adBtn) screen->adBtn->SetInteractable(SDKManager::Instance().IsRewardedAdReady());
      });
  // The button follows the new balance while the screen is up: a count of 149 disables it, 150
  // enables it.
  money_ = engine::TypeEventSystem::Global().Register<UpdateMoney>([self](const UpdateMoney& e) {
    if (UILevelFail* screen = self.get())
      if (screen->payBtn) screen->payBtn->SetInteractable(e.count >= kContinuePrice);
  });
  // Ties both registrations to the game object, so they end when it is destroyed.
  adLoaded_.UnRegisterWhenGameObjectDestroyed(&gameObject());
  money_.UnRegisterWhenGameObjectDestroyed(&gameObject());
}

void UILevelFail::LShow() {
  BaseUIManager::LShow();
  // A reveal still pending from an earlier show would bring the give up button out too soon in
  // this one.
  giveUpTween.Cancel();
  if (giveupBtn) {
    giveupBtn->gameObject().SetActive(false);
    engine::Ref<engine::Button> button = giveupBtn;
    giveUpTween = engine::Runtime::Current().scheduler().Invoke(
        kGiveUpDelay,
        [button] {
          if (button) button->gameObject().SetActive(true);
        },
        engine::TimeKind::Unscaled, this);
  }
  // Continue leaves all three buttons disabled, so each one gets its state afresh on every show.
  if (payBtn) payBtn->SetInteractable(Coins() >= kContinuePrice);
  if (adBtn) adBtn->SetInteractable(SDKManager::Instance().IsRewardedAdReady());
  if (giveupBtn) giveupBtn->SetInteractable(true);
  BoosterBar(false);
  FuncManager::GetManager<AudioManager>().PlayAudioEffect(AudioClipType::Failed, 1.0f, false);
}

void UILevelFail::LHide() {
  BaseUIManager::LHide();
  BoosterBar(true);
}

void UILevelFail::Restart() {
  Feedback();
  if (payBtn) payBtn->SetInteractable(false);
  BoosterBar(true);
  LHide();
}

void UILevelFail::GiveUp() { LHide(); }

void UILevelFail::AllButtons(bool on) {
  for (engine::Button* b : {payBtn.get(), adBtn.get(), giveupBtn.get()})
    if (b) b->SetInteractable(on);
}

void UILevelFail::Continue() {
  // The buttons go off first, so a further tap cannot buy a second continue while the screen is
  // closing.
  AllButtons(false);
  // The slots that lost the level go to the buffer, or the end test would find it lost again.
  if (auto* level = dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage()))
    if (BufferMgr* buffer = level->BufferMgr()) buffer->CollectSlotRings();
  GameManager::gameState = GameState::Playing;
  LHide();
}

void UILevelFail::OnPayBtnClick() {
  Feedback();
  CoinManager* bank = CoinManager::Instance();
  // The balance is tested again at the click, whatever the button's state. With exactly 150 coins
  // the purchase goes through and leaves 0; with less, the tap gives only its feedback.
  if (!bank || bank->Coin() < kContinuePrice) return;
  bank->SetCoin(bank->Coin() - kContinuePrice);
  Continue();
}

void UILevelFail::OnAdBtnClick() {
  Feedback();
  // The answer arrives through a callback that may outlast the screen, hence the ref. An
  // unrewarded answer changes nothing here, so the offer stays open.
  engine::Ref<UILevelFail> self(this);
  SDKManager::Instance().ShowRewardVideo(
      [self](bool rewarded) {
        if (UILevelFail* screen = self.get(); screen && rewarded) screen->Continue();
      },
      "PelmoreGamesrevive");
}

void UILevelFail::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "payBtn", payBtn);
  engine::Visit(v, "adBtn", adBtn);
  engine::Visit(v, "giveupBtn", giveupBtn);
  engine::Visit(v, "msg", msg);
  engine::Visit(v, "uiElement", uiElement);
}
