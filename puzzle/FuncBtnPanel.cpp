#include "puzzle/FuncBtnPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "puzzle/LevelMessage.h"

void FuncBtnPanel::Show(float) {
  // A show cancels the deactivation of an earlier hide that has not happened yet.
  pendingHide_.Cancel();
  ShowIng = true;
  gameObject().SetActive(true);
}

void FuncBtnPanel::Hide(float time) {
  ShowIng = false;
  pendingHide_.Cancel();
  pendingHide_ = engine::Runtime::Current().scheduler().Invoke(
      time, [this] { gameObject().SetActive(false); }, engine::TimeKind::Unscaled, this);
}

void FuncBtnPanel::UpdateBtnUsedCount(LevelMessage* levelMessage) {
  usedCounts = levelMessage->LevelData.FuncBtnUsedCounts();
}
