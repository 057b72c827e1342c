/*
 * Sells a booster for coins or for a rewarded video and runs what the caller passed to Show once
 * it is paid. Init binds widgets and clicks, Show loads the content and callbacks for one opening,
 * and Hide fades the popup out before deactivating it. The coin path pays and delivers inside one
 * storage transaction, while the video path answers later and works on its own copy of the
 * callback. requestRunning_ and opening_ carry the state that lets such a late answer meet a popup
 * that has been closed or reopened.
 */
#include "puzzle/SecondLvFuncPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "services/CoinManager.h"
#include "frame/GameEnumNames.h"
#include "engine/store/StoreError.h"
#include "frame/DataStorage.h"
#include "frame/GameManager.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"
#include "services/ClickFeedback.h"
#include "services/SDKManager.h"

namespace {

float Coins() {
  CoinManager* coins = CoinManager::Instance();
  return coins ? coins->Coin() : 0.0f;
}

engine::Tween FadeGroup(engine::CanvasGroup* group, float from, float to) {
  // The start value is applied at once, so the group does not show its old alpha before the
  // tween's first update.
  group->alpha = from;
  return engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                            SecondLvFuncPanel::kFadeTime)
      .SetEase(engine::Ease::Linear)
      .SetTarget(group);
}

}  // namespace

// The widgets are looked up on each call, but the click listeners are added on the first one
// alone; adding them again would make one click buy twice.
void SecondLvFuncPanel::Init() {
  engine::Transform* self = &transform();
  auto find = [self, this]<class T>(engine::Ref<T>& field, const char* name) {
    field.reset(SearchUtils::LFirstOrDefault<T>(self, name, true));
    if (!field) engine::Log::Error(DebugName() + ": no \"" + name + "\" below the popup");
  };
  find(funcTypeIcon, "FuncTypeIcon");
  find(describeText, "DescribeText");
  find(titleText, "TitleText");
  find(shareBtn, "ShareBtn");
  find(adBtn, "AdBtn");
  find(closeBtn, "CloseBtn");
  find(backCanvasGroup, "Back");
  find(mainCanvasGroup, "Main");
  if (isInit_) return;
  engine::Ref<SecondLvFuncPanel> me(this);
  auto wire = [me](engine::Button* btn, void (SecondLvFuncPanel::*handler)()) {
    if (!btn) return;
    btn->onClick.AddListener([me, handler] {
      if (SecondLvFuncPanel* p = me.get()) (p->*handler)();
    });
  };
  wire(shareBtn.get(), &SecondLvFuncPanel::OnShareBtnClick);
  wire(adBtn.get(), &SecondLvFuncPanel::OnAdBtnClick);
  wire(closeBtn.get(), &SecondLvFuncPanel::OnCloseBtnClick);
  isInit_ = true;
}

// Stays true during the closing fade, because the object is deactivated at the end of it.
bool SecondLvFuncPanel::isOpen() const { return gameObject().activeSelf(); }

void SecondLvFuncPanel::DecidePayingButtons() {
  // With exactly 50 coins the button is on. A running video blocks the coin purchase as well, not
  // just a second video.
  if (shareBtn) shareBtn->SetInteractable(!requestRunning_ && Coins() >= kPrice);
  if (adBtn) adBtn->SetInteractable(!requestRunning_ && SDKManager::Instance().IsRewardedAdReady());
}

void SecondLvFuncPanel::Show(ButtonType btnType, std::function<void()> completed, std::function<void()> failed) {
  currentBtnType = btnType;
  // The new number separates this opening from an earlier one whose video may still be running.
  ++opening_;
  DecidePayingButtons();
  FuncBtnPanel* bar = UIManager::FindPanel<FuncBtnPanel>();
  FuncBtnMess* mess = bar ? bar->GetFuncBtnMess(btnType) : nullptr;
  if (mess) {
    if (titleText) titleText->text = mess->TitleText;
    if (funcTypeIcon) funcTypeIcon->sprite = mess->Icon;
    if (describeText) describeText->text = mess->DescribeText;
  } else {
    engine::Log::Warning(DebugName() + ": no popup content for " + GameEnumNames::NameOf(btnType));
  }
  // The popup is reused by different boosters, so callbacks of the previous opening have to go, or
  // one payment would deliver both.
  completedCallback.RemoveAllListeners();
  if (completed) completedCallback.AddListener(std::move(completed));
  failedCallback.RemoveAllListeners();
  if (failed) failedCallback.AddListener(std::move(failed));

  gameObject().SetActive(true);
  if (mainCanvasGroup) mainCanvasGroup->interactable = false;
  // A closing fade may still be running, and its end deactivates the popup; it has to be dropped
  // before this opening starts its own.
  quence.Kill();
  quence = engine::Tweens::NewSequence();
  if (backCanvasGroup) quence.Insert(0.0f, FadeGroup(backCanvasGroup.get(), 0.0f, 1.0f));
  if (mainCanvasGroup) quence.Insert(0.0f, FadeGroup(mainCanvasGroup.get(), 0.0f, 1.0f));
  engine::Ref<engine::CanvasGroup> group(mainCanvasGroup);
  quence.SetTarget(this).OnComplete([group] {
    // Input returns here and not at the start of the fade, so a tap during the 0.15 s cannot buy
    // anything.
    if (group) group->interactable = true;
  });
}

void SecondLvFuncPanel::Hide() {
  if (mainCanvasGroup) mainCanvasGroup->interactable = false;
  quence.Kill();
  quence = engine::Tweens::NewSequence();
  // Fading from the current alpha avoids a jump when the popup is closed halfway through its
  // opening fade.
  if (backCanvasGroup) quence.Insert(0.0f, FadeGroup(backCanvasGroup.get(), backCanvasGroup->alpha, 0.0f));
  if (mainCanvasGroup) quence.Insert(0.0f, FadeGroup(mainCanvasGroup.get(), mainCanvasGroup->alpha, 0.0f));
  // With neither group present the sequence would be empty; the interval gives it the usual length
  // before the popup is deactivated.
  if (!backCanvasGroup && !mainCanvasGroup) quence.AppendInterval(kFadeTime);
  engine::Ref<SecondLvFuncPanel> me(this);
  quence.SetTarget(this).OnComplete([me] {
    if (SecondLvFuncPanel* p = me.get()) p->gameObject().SetActive(false);
  });
}

void SecondLvFuncPanel::OnBtnClickBase(engine::Transform* tran) {
  if (tran)
    ClickFeedback::Full(tran);
  else
    ClickFeedback::Light();
}

void SecondLvFuncPanel::OnShareBtnClick() {
  OnBtnClickBase(shareBtn ? &shareBtn->transform() : nullptr);
  CoinManager* coins = CoinManager::Instance();
  // The balance is read again because the button was decided earlier and the coins may have
  // changed since. Too few coins leave the popup open and charge nothing.
  if (!coins || coins->Coin() < kPrice) return;
  // The price and what it buys go together: a purchase whose save fails hands the coins back.
  try {
    // The price is taken before the callback runs, so the booster's own code already sees the
    // reduced balance: 60 coins become 10. Both belong to the same transaction.
    DataStorage::Transaction([&] {
      coins->SetCoin(coins->Coin() - kPrice);
      completedCallback.Invoke();
    });
  } catch (const engine::StoreError& e) {
    engine::Log::Error(DebugName() + ": the booster's price could not be saved, the coins are handed back: " +
                       e.what());
  }
  // The popup closes after a failed save too; only StoreError is caught, so another exception
  // would skip this line.
  Hide();
}

void SecondLvFuncPanel::OnAdBtnClick() {
  OnBtnClickBase(adBtn ? &adBtn->transform() : nullptr);
  if (requestRunning_) return;
  // Set before the buttons are decided, since DecidePayingButtons reads it to turn both of them
  // off.
  requestRunning_ = true;
  DecidePayingButtons();
  // The purchase belongs to this opening's booster and level, whatever the popup shows later.
  engine::UiEvent<> purchase = completedCallback;
  engine::Ref<LevelMessage> level(LevelContext::CurrentLevel());
  engine::Ref<SecondLvFuncPanel> me(this);
  const int opening = opening_;
  const std::string placement = NameCode::pmBooster + GameEnumNames::NameOf(currentBtnType);
  SDKManager::Instance().ShowRewardVideo(
      [me, purchase, level, opening](bool rewarded) {
        SecondLvFuncPanel* p = me.get();
        // Cleared before the branches below, because their calls to DecidePayingButtons would
        // otherwise leave the buttons off.
        if (p) p->requestRunning_ = false;
        // The level must be the same object as at the request and neither lost nor won. A restart
        // puts another level in place, so a reward earned for the old one does not leak into it.
        const bool stillPlaying = level && level.get() == LevelContext::CurrentLevel() &&
                                  GameManager::gameState != GameState::Fail &&
                                  GameManager::gameState != GameState::Completed;
        if (!rewarded) {
          // Nothing is paid or counted; whatever the popup shows now may be paid for again.
          if (p && p->isOpen()) p->DecidePayingButtons();
          return;
        }
        if (!stillPlaying) {
          engine::Log::Warning("booster video rewarded after its level ended; nothing applied");
          if (p && p->isOpen()) p->DecidePayingButtons();
          return;
        }
        if (p && p->isOpen()) {
          // The popup of this purchase closes; another booster's popup opened meanwhile stays,
          // and may be paid for again now that no video runs.
          if (p->opening_ == opening) p->Hide();
          else p->DecidePayingButtons();
        }
        // Runs even when the popup has been closed or destroyed, since the copied event does not
        // depend on it.
        purchase.Invoke();
      },
      placement);
}

// Closing does not cancel a running video; its reward is still delivered if the level is still
// being played.
void SecondLvFuncPanel::OnCloseBtnClick() {
  OnBtnClickBase(closeBtn ? &closeBtn->transform() : nullptr);
  Hide();
}
