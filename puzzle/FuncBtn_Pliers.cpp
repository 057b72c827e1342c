/*
 * Spends the prop and the use, then switches the whole bar off and shows its hint.
 */
#include "puzzle/FuncBtn_Pliers.h"

#include "engine/core/Log.h"
#include "frame/UIManager.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"

void FuncBtn_Pliers::Init(SecondLvFuncPanel* secondLvPanel) {
  btnType = ButtonType::Pliers;
  FuncBtnBase::Init(secondLvPanel);
}

// Asked for each new level; a false answer keeps the button hidden there.
bool FuncBtn_Pliers::UsableIn(const LevelMessage& level) const { return level.ChainMgr() != nullptr; }

void FuncBtn_Pliers::ClickBtnCompletedCallback() {
  LevelMessage* level = LevelContext::CurrentLevel();
  if (!level || !level->ChainMgr()) {
    engine::Log::Error(DebugName() + ": the level has no chains to cut; nothing spent");
    return;
  }
  if (propCount > 0) UpdatePropCount(-1);
  // Has to come before EnableAllBtn(false): it ends in UpdateBtnState, which could switch this
  // button back on.
  UpdateCurrentUsedCount();
  if (FuncBtnPanel* bar = UIManager::FindPanel<FuncBtnPanel>()) {
    bar->EnableAllBtn(false);
    bar->ShowOrHideHintText(true, "");
  }
  // The links start to flicker once the chain manager exists (chain/): it arms them here.
}

void FuncBtn_Pliers::ClickBtnFailedCallback() { engine::Log::Info("回调失败"); }
