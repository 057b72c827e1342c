#pragma once
#include <string>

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
  // The icon of the album item being collected; none until albums are in.
  std::string GetCurrentItemSprite() const { return {}; }
  int locationCount = 0;
  bool openedFromHome = false;
};
