/*
 * Empties the slot row into the level's buffer when a prop is spent or a purchase succeeds, and
 * counts one use.
 */
#include "puzzle/FuncBtn_ClearSlot.h"

#include "engine/core/Log.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"

void FuncBtn_ClearSlot::Init(SecondLvFuncPanel* secondLvPanel) {
  btnType = ButtonType::ClearSlot;
  FuncBtnBase::Init(secondLvPanel);
}

void FuncBtn_ClearSlot::ClickBtnCompletedCallback() {
  LevelMessage* level = LevelContext::CurrentLevel();
  if (!level || !level->BufferMgr()) {
    // Nothing is spent or counted for an effect that cannot run.
    engine::Log::Error(DebugName() + ": no level with a BufferMgr to act on");
    return;
  }
  if (propCount > 0) UpdatePropCount(-1);
  // This also runs the end-of-level test, so the level can end inside the call, before the use is
  // counted.
  level->BufferMgr()->CollectSlotRings();
  UpdateCurrentUsedCount();
}

void FuncBtn_ClearSlot::ClickBtnFailedCallback() { engine::Log::Info("回调失败"); }
