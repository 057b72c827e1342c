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
  // The picture the next win earns; the album sign until the albums hold pictures.
  std::string GetCurrentItemSprite() const { return "ui/icon_album.svg"; }
  int locationCount = 0;
  bool openedFromHome = false;
};
