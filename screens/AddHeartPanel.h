#pragma once
// The hearts popup. Until hearts refill and are counted, the player always has one.
#include "frame/BaseUIManager.h"

class AddHeartPanel : public BaseUIManager {
 public:
  // The count of the last refresh.
  int currentHeartCount = 1;
  // Read by the play button and the automatic level start.
  bool HasHeart() const { return currentHeartCount > 0; }
};
