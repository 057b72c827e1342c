#pragma once
// The booster bar of the level HUD: the booster buttons with their per-level allowances, the
// purchase popup below it, and the fades when play starts and ends.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "frame/BaseUIManager.h"
#include "frame/FuncBtnMess.h"
#include "frame/FuncBtnUsedCount.h"
#include "frame/ButtonType.h"

class FuncBtnBase;
class LevelMessage;
class SecondLvFuncPanel;

class FuncBtnPanel : public BaseUIManager {
 public:
  std::vector<engine::Ref<FuncBtnBase>> funcBtnBases;
  engine::Ref<SecondLvFuncPanel> secondLvFuncPanel;
  engine::Ref<engine::Transform> hintText_FuncBtn;
  std::vector<FuncBtnMess> funcBtnMesses;
  bool isInit = false;
  // This level's allowances as the level data gives them and the last EnableAllBtn value: the
  // rescue panel still reads these; the buttons (GetFuncBtn) hold the uses actually left.
  std::vector<FuncBtnUsedCount> usedCounts;
  bool btnsEnabled = false;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "funcBtnMesses", funcBtnMesses); }

  // One-time wiring; the first level's set-up runs it.
  void Init();
  // Fades the buttons in over `time` seconds; cancels the deactivation of an earlier Hide.
  void Show(float time);
  // Fades the buttons out and closes the purchase popup; `time` seconds later (unscaled) the
  // buttons' objects and the bar are deactivated.
  void Hide(float time);
  // Gives every button this level's allowance and reloads its owned props.
  void UpdateBtnUsedCount(LevelMessage* levelMessgae);
  // false turns every button off; true lets each button decide by its uses left.
  void EnableAllBtn(bool value);
  FuncBtnBase* GetFuncBtn(ButtonType btnType) const;
  FuncBtnMess* GetFuncBtnMess(ButtonType btnType);
  void ShowOrHideHintText(bool isShow, const std::string& value);
  // The bar follows the game state: shown when play starts, hidden at a win or loss.
  void OnRegistered() override;

  // The prop gift; nothing in the game gives props yet.
  static std::string GetPropDescribe(ButtonType buttonType);
  void RandomGetProp();
  void RandomGetProp_Condition();

 private:
  // The buttons that can work in the current level (a band level hides the pliers).
  std::vector<FuncBtnBase*> UsableButtons() const;
  void GiveProp(const std::vector<FuncBtnBase*>& from, float hintDelay);
  engine::DelayedCall pendingHide_;
};
