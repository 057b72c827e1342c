/*
 * Runs one booster button: a click spends an owned prop if there is one, else opens the purchase
 * popup while uses are left, else shows a hint. Init finds the child graphics and hooks up the
 * click; UpdateUsedCount then loads the stored props and the level's allowance. currentUsedCount
 * counts down from usedCount and, together with unLimited, decides whether the button is
 * interactable.
 */
#include "puzzle/FuncBtnBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "frame/DataStorage.h"
#include "frame/GameEnumNames.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/IHintTextPanel.h"
#include "frame/UIManager.h"
#include "puzzle/SecondLvFuncPanel.h"
#include "services/ClickFeedback.h"

void FuncBtnBase::Init(SecondLvFuncPanel* popup) {
  secondLvPanel.reset(popup);
  engine::Transform* self = &transform();
  // The bar may still be inactive at its first level, so inactive children count too.
  noPropImage.reset(SearchUtils::LFirstOrDefault<engine::Image>(self, "NoPropImg", true));
  propCountText.reset(SearchUtils::LFirstOrDefault<engine::Text>(self, "PropCountText", true));
  canUsedCountText.reset(SearchUtils::LFirstOrDefault<engine::Text>(self, "CanUsedCountText", true));
  if (!canUsedCountText) engine::Log::Error(DebugName() + ": no \"CanUsedCountText\" below the button");
  m_Btn.reset(GetComponent<engine::Button>());
  if (!m_Btn) {
    engine::Log::Error(DebugName() + ": no Button on the booster's object");
  } else if (!isInit_) {
    // Hooked up on the first Init only; a second listener would make one tap count as two clicks.
    engine::Ref<FuncBtnBase> me(this);
    m_Btn->onClick.AddListener([me] {
      if (FuncBtnBase* b = me.get()) b->OnClickBtn();
    });
  }
  // Every graphic fades with the button, also those shown only later (the prop badge).
  imgList.clear();
  textList.clear();
  for (engine::Image* img : GetComponentsInChildren<engine::Image>(true)) imgList.emplace_back(img);
  for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) textList.emplace_back(text);
  isInit_ = true;
}

void FuncBtnBase::UpdateUsedCount(int count) {
  propCount = DataStorage::GetIntInRange(GetStoreName(), 0, 0, kMaxPropCount, true);
  // Adding 0 keeps the loaded count but brings the badge and the count text in line with it.
  UpdatePropCount(0);
  // A count of -1 means unlimited. The two use counters keep their old values then, since
  // HasUsedCount no longer looks at them.
  if (count == -1) {
    unLimited = true;
    if (canUsedCountText) canUsedCountText->gameObject().SetActive(false);
    // An unlimited booster is always on; a previous level may have used its allowance up.
    UpdateBtnState();
    return;
  }
  unLimited = false;
  if (canUsedCountText) canUsedCountText->gameObject().SetActive(true);
  usedCount = currentUsedCount = count;
  if (canUsedCountText) canUsedCountText->text = CounterText();
  UpdateBtnState();
}

std::string FuncBtnBase::CounterText() const {
  // Shows uses made, not uses left: an allowance of 3 with 2 left reads "1/3".
  return std::to_string(usedCount - currentUsedCount) + "/" + std::to_string(usedCount);
}

void FuncBtnBase::OnClickBtn() {
  ClickFeedback::Full(&transform());
  if (propCount > 0) {
    ClickBtnCompletedCallback();
    return;
  }
  if (HasUsedCount()) {
    if (!secondLvPanel) {
      engine::Log::Error(DebugName() + ": no purchase popup");
      return;
    }
    // The popup answers later, so both callbacks reach the button through the Ref and do nothing
    // once it is null.
    engine::Ref<FuncBtnBase> me(this);
    secondLvPanel->Show(
        btnType,
        [me] {
          if (FuncBtnBase* b = me.get()) b->ClickBtnCompletedCallback();
        },
        [me] {
          if (FuncBtnBase* b = me.get()) b->ClickBtnFailedCallback();
        });
    return;
  }
  if (IHintTextPanel* hints = UIManager::FindPanel<IHintTextPanel>()) hints->ShowText(NameCode::Text_FuncBtnCountUsed);
}

void FuncBtnBase::ClickBtnCompletedCallback() {
  // A completed purchase that arrives with no props owned spends nothing here.
  if (propCount > 0) UpdatePropCount(-1);
}

void FuncBtnBase::ClickBtnFailedCallback() { engine::Log::Info("回调失败"); }

void FuncBtnBase::UpdateCurrentUsedCount() {
  // Stops at 0. With 1 of 3 uses left, this call makes the text "3/3" and UpdateBtnState switches
  // the button off.
  if (!unLimited && currentUsedCount > 0) {
    --currentUsedCount;
    if (canUsedCountText) canUsedCountText->text = CounterText();
  }
  UpdateBtnState();
}

void FuncBtnBase::Fade(float alpha, float time) {
  auto fade = [alpha, time](engine::Graphic* g) {
    // Ends a fade still running on this graphic, so that two tweens don't write the same alpha. It
    // finds that fade through the SetTarget call below.
    engine::Tweens::Kill(g);
    if (time <= 0.0f) {
      g->color.a = alpha;
      return;
    }
    // Starts from the alpha of the moment, so a Show during a Hide goes on from there without a
    // jump.
    engine::Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, time)
        .SetEase(engine::Ease::Linear)
        .SetTarget(g);
  };
  for (const auto& img : imgList)
    if (img) fade(img.get());
  for (const auto& text : textList)
    if (text) fade(text.get());
}

void FuncBtnBase::Hide(float time) {
  // Taps stop at once, not at the end of the fade. Show doesn't undo this; UpdateBtnState or
  // EnableBtn has to.
  if (m_Btn) m_Btn->SetInteractable(false);
  Fade(0.0f, time);
}

void FuncBtnBase::Show(float time) { Fade(1.0f, time); }

void FuncBtnBase::UpdateBtnState() {
  if (!m_Btn) return;
  // Only the allowance counts here: with no uses left the button goes off even if props are owned.
  if (HasUsedCount()) {
    if (!m_Btn->interactable()) m_Btn->SetInteractable(true);
    return;
  }
  m_Btn->SetInteractable(false);
  engine::Log::Info(GameEnumNames::NameOf(btnType) + "按钮次数用光");
}

void FuncBtnBase::EnableBtn(bool enable) {
  if (m_Btn) m_Btn->SetInteractable(enable);
}

void FuncBtnBase::UpdatePropCount(int count) {
  // Clamped at both ends: 9999 plus 1 stays 9999, and 0 minus 1 stays 0.
  propCount = std::clamp(propCount + count, 0, kMaxPropCount);
  DataStorage::SaveInt(GetStoreName(), propCount, true);
  const bool owned = propCount > 0;
  if (noPropImage) noPropImage->gameObject().SetActive(!owned);
  if (propCountText) {
    propCountText->gameObject().SetActive(owned);
    if (owned) propCountText->text = std::to_string(propCount);
  }
}

bool FuncBtnBase::CanGetByShare() { return unLimited || currentUsedCount > 0; }

// The key comes from btnType, so the type must be set before props are loaded or saved, and
// buttons of one type share a stock.
std::string FuncBtnBase::GetStoreName() { return GameEnumNames::NameOf(btnType) + "PropCount"; }

bool FuncBtnBase::HasUsedCount() { return unLimited || currentUsedCount > 0; }
