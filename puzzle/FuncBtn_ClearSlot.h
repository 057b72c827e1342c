#pragma once
// The booster that moves every band in the slots into the hidden buffer.
#include "puzzle/FuncBtnBase.h"

class FuncBtn_ClearSlot : public FuncBtnBase {
 public:
  void Init(SecondLvFuncPanel* secondLvPanel) override;
  void OnClickBtn() override { FuncBtnBase::OnClickBtn(); }
  void ClickBtnCompletedCallback() override;
  void ClickBtnFailedCallback() override;
};
