#pragma once
// The shop page. Its coin packs are still to come; it is the Shop tab's page.
#include "frame/BaseUIManager.h"

class ShopPanel : public BaseUIManager {
 public:
  bool isInit = false;
  // One-time set-up.
  void Init() { isInit = true; }
  void LShow() override {
    if (!isInit) Init();
    BaseUIManager::LShow();
  }
};
