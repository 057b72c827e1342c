#pragma once
// The booster that adds one slot to the slot row.
#include "puzzle/FuncBtnBase.h"

class FuncBtn_AddSlot : public FuncBtnBase {
 public:
  void Init(SecondLvFuncPanel* secondLvPanel) override;
  void OnClickBtn() override { FuncBtnBase::OnClickBtn(); }
  void ClickBtnCompletedCallback() override;
  void ClickBtnFailedCallback() override;
};
