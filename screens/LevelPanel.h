#pragma once
#include "engine/core/Object.h"
#include "frame/BaseUIManager.h"
#include "meta/CollectBtn.h"

// The in-level HUD.
class LevelPanel : public BaseUIManager {
 public:
  void EnablePauseBtn(bool enable) { pauseBtnEnabled_ = enable; }
  bool pauseBtnEnabled() const { return pauseBtnEnabled_; }
  // The album progress button below the HUD.
  ::CollectBtn* CollectBtn() const { return GetComponentInChildren<::CollectBtn>(true); }

 private:
  bool pauseBtnEnabled_ = false;
};
