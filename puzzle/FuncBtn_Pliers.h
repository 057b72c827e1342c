#pragma once
// The booster that arms the pliers on the chains of a chain-built level. Band levels have no
// chain manager, so there the button stays hidden.
#include "puzzle/FuncBtnBase.h"

class FuncBtn_Pliers : public FuncBtnBase {
 public:
  void Init(SecondLvFuncPanel* secondLvPanel) override;
  void OnClickBtn() override { FuncBtnBase::OnClickBtn(); }
  void ClickBtnCompletedCallback() override;
  void ClickBtnFailedCallback() override;
  bool UsableIn(const LevelMessage& level) const override;
};
