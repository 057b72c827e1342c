/*
 * Adds a slot to the current level's row when a prop is spent or a purchase succeeds.
 */
#include "puzzle/FuncBtn_AddSlot.h"

#include "engine/core/Log.h"
#include "puzzle/SlotMgr.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"

void FuncBtn_AddSlot::Init(SecondLvFuncPanel* secondLvPanel) {
  // Set before the base set-up, because the store key depends on it.
  btnType = ButtonType::AddSlot;
  FuncBtnBase::Init(secondLvPanel);
}

void FuncBtn_AddSlot::ClickBtnCompletedCallback() {
  LevelMessage* level = LevelContext::CurrentLevel();
  if (!level || !level->SlotMgr()) {
    // Nothing is spent or counted for an effect that cannot run.
    engine::Log::Error(DebugName() + ": no level with a SlotMgr to act on");
    return;
  }
  if (propCount > 0) UpdatePropCount(-1);
  level->SlotMgr()->AddNewSlot();
  // Runs for props and purchases alike, so each added slot costs one use.
  UpdateCurrentUsedCount();
}

void FuncBtn_AddSlot::ClickBtnFailedCallback() { engine::Log::Info("回调失败"); }
