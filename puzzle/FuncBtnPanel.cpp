/*
 * Carries the booster bar through a level. UpdateBtnUsedCount sets the bar up on first use, marks
 * which buttons fit the level and hands out the allowances; game state changes then call Show and
 * Hide, which fade the buttons and switch their objects. Show relies on the usable flags, so the
 * allowances belong before it. The enabling calls and the prop gifts work on the same button list.
 */
#include "puzzle/FuncBtnPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "frame/ExtendTools.h"
#include "frame/GameEnumNames.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/GameEvents.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/IHintTextPanel.h"
#include "frame/UIManager.h"
#include "puzzle/FuncBtnBase.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/SecondLvFuncPanel.h"

void FuncBtnPanel::Init() {
  // The bar may be inactive when the first level sets it up, so inactive objects are searched;
  // a button counts when its own object is switched on in the scene.
  secondLvFuncPanel.reset(GetComponentInChildren<SecondLvFuncPanel>(true));
  // The popup is set up before the buttons, which are handed a pointer to it below.
  if (secondLvFuncPanel) secondLvFuncPanel->Init();
  hintText_FuncBtn.reset(SearchUtils::LFirstOrDefault<engine::Transform>(&transform(), "HintTextBackImg", true));
  ShowOrHideHintText(false, "");
  funcBtnBases.clear();
  for (FuncBtnBase* btn : GetComponentsInChildren<FuncBtnBase>(true)) {
    // A button skipped here gets no Init and stays out of the list, so none of the later steps
    // touch it.
    if (!btn->gameObject().activeSelf() || !btn->enabled()) continue;
    funcBtnBases.emplace_back(btn);
    btn->Init(secondLvFuncPanel.get());
  }
  // Buttons with uses left open the popup; without one every purchase would fail.
  if (!funcBtnBases.empty() && !secondLvFuncPanel)
    engine::Log::Error(DebugName() + ": booster buttons but no SecondLvFuncPanel below the bar");
  isInit = true;
}

std::vector<FuncBtnBase*> FuncBtnPanel::UsableButtons() const {
  std::vector<FuncBtnBase*> out;
  for (const auto& btn : funcBtnBases)
    if (btn && btn->usable) out.push_back(btn.get());
  return out;
}

void FuncBtnPanel::Show(float time) {
  // The deactivation of an earlier Hide may still be waiting; left alone, it would switch the bar
  // off in the middle of this fade.
  pendingHide_.Cancel();
  ShowIng = true;
  gameObject().SetActive(true);
  // Hide switches off each button's own object, so activating the bar alone would not bring them
  // back. Buttons not usable in this level stay off.
  for (FuncBtnBase* btn : UsableButtons()) btn->gameObject().SetActive(true);
  for (FuncBtnBase* btn : UsableButtons()) btn->Show(time);
}

void FuncBtnPanel::Hide(float time) {
  ShowIng = false;
  for (const auto& btn : funcBtnBases)
    if (btn) btn->Hide(time);
  // A purchase offered for a level that has ended must not stay on screen.
  if (secondLvFuncPanel && secondLvFuncPanel->isOpen()) secondLvFuncPanel->Hide();
  // Keeps one deactivation waiting at most: after a second Hide the delay counts from that call.
  pendingHide_.Cancel();
  engine::Ref<FuncBtnPanel> me(this);
  // The delay equals the fade time, so the objects go off only when the graphics have had time to
  // fade out.
  pendingHide_ = engine::Runtime::Current().scheduler().Invoke(
      time,
      [me] {
        FuncBtnPanel* bar = me.get();
        if (!bar) return;
        for (const auto& btn : bar->funcBtnBases)
          if (btn) btn->gameObject().SetActive(false);
        bar->gameObject().SetActive(false);
      },
      engine::TimeKind::Unscaled, this);
}

void FuncBtnPanel::UpdateBtnUsedCount(LevelMessage* levelMessgae) {
  if (!isInit) Init();
  ShowOrHideHintText(false, "");
  if (!levelMessgae) {
    engine::Log::Error(DebugName() + ": no level to take the booster allowances from");
    return;
  }
  for (const auto& btn : funcBtnBases) {
    if (!btn) continue;
    // Worked out anew for each level, as the same buttons serve levels of different kinds. Without
    // a ChainMgr, for example, the pliers are switched off here and Show leaves them off.
    btn->usable = btn->UsableIn(*levelMessgae);
    if (!btn->usable) btn->gameObject().SetActive(false);
  }
  const auto& counts = levelMessgae->LevelData.FuncBtnUsedCounts();
  // Copied before the empty test, so a level without data also clears the previous level's list.
  usedCounts = counts;
  if (counts.empty()) {
    engine::Log::Error("数量为空！");
    return;
  }
  for (const auto& btn : funcBtnBases) {
    if (!btn) continue;
    const FuncBtnUsedCount* entry = nullptr;
    // The first entry of a type wins if the data holds several.
    for (const FuncBtnUsedCount& c : counts)
      if (c.ButtonType == btn->btnType) {
        entry = &c;
        break;
      }
    // The level data needs an entry for every button in the list, unusable ones included, because
    // the loop ends at the first type without one.
    if (!entry) {
      engine::Log::Error("按钮类型为" + GameEnumNames::NameOf(btn->btnType) + "不存在数据");
      return;
    }
    btn->UpdateUsedCount(entry->UsedCount);
  }
}

void FuncBtnPanel::EnableAllBtn(bool value) {
  btnsEnabled = value;
  for (const auto& btn : funcBtnBases) {
    if (!btn) continue;
    // An unusable button stays off even when the value is true.
    if (!value || !btn->usable)
      btn->EnableBtn(false);
    else
      btn->UpdateBtnState();
  }
}

FuncBtnBase* FuncBtnPanel::GetFuncBtn(ButtonType btnType) const {
  for (const auto& btn : funcBtnBases)
    if (btn && btn->btnType == btnType) return btn.get();
  return nullptr;
}

// The pointer leads into funcBtnMesses and is valid only until that vector is changed.
FuncBtnMess* FuncBtnPanel::GetFuncBtnMess(ButtonType btnType) {
  for (FuncBtnMess& mess : funcBtnMesses)
    if (mess.ButtonType == btnType) return &mess;
  return nullptr;
}

// Only switches the hint's object on or off; the text argument is ignored.
void FuncBtnPanel::ShowOrHideHintText(bool isShow, const std::string&) {
  if (hintText_FuncBtn) hintText_FuncBtn->gameObject().SetActive(isShow);
}

std::string FuncBtnPanel::GetPropDescribe(ButtonType buttonType) {
  switch (buttonType) {
    case ButtonType::AddSlot:
      return NameCode::Text_FuncBtn_SlotDescribe;
    case ButtonType::Pliers:
      return NameCode::Text_FuncBtn_PliersDescribe;
    case ButtonType::ClearSlot:
      return NameCode::Text_FuncBtn_ClearSlotDescribe;
  }
  return "";
}

void FuncBtnPanel::GiveProp(const std::vector<FuncBtnBase*>& from, float hintDelay) {
  // With no button to choose from, no prop is given and no hint appears.
  if (from.empty()) return;
  FuncBtnBase* btn = ExtendTools::GetListItemRandom(from);
  btn->UpdatePropCount(1);
  const std::string text = GetPropDescribe(btn->btnType);
  // The prop is already added and saved; only the hint waits. Its text is captured by value, so
  // the callback doesn't need the button.
  engine::Runtime::Current().scheduler().Invoke(
      hintDelay,
      [text] {
        if (IHintTextPanel* hints = UIManager::FindPanel<IHintTextPanel>()) hints->ShowText(text);
      },
      engine::TimeKind::Unscaled, this);
}

void FuncBtnPanel::RandomGetProp() { GiveProp(UsableButtons(), 0.3f); }

void FuncBtnPanel::RandomGetProp_Condition() {
  std::vector<FuncBtnBase*> open;
  // Leaves out boosters whose allowance is used up, since their buttons are off for the rest of
  // the level.
  for (FuncBtnBase* btn : UsableButtons())
    if (btn->CanGetByShare()) open.push_back(btn);
  GiveProp(open, 0.4f);
}

void FuncBtnPanel::OnRegistered() {
  GameEvents::Listen<GameStateChangeEvent>(this, [](FuncBtnPanel& bar, const GameStateChangeEvent& e) {
    // States other than these three leave the bar as it is.
    if (e.state == GameState::Playing) bar.Show(0.2f);
    if (e.state == GameState::Fail || e.state == GameState::Completed) bar.Hide(0.2f);
  });
}
