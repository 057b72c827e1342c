#pragma once
#include "frame/BaseUIManager.h"

// The album popup.
class CollectPanel : public BaseUIManager {
 public:
  void Location() { ++locationCount; }
  // The popup's own Show; `fromHome` tells whether the home screen opened it.
  void Show(bool fromHome) {
    openedFromHome = fromHome;
    BaseUIManager::Show();
  }
  int locationCount = 0;
  bool openedFromHome = false;
};
