#pragma once
#include "frame/BaseUIManager.h"

// The win particle bursts.
class WinPartPanel : public BaseUIManager {
 public:
  void PlayPart() { ++playCount; }
  int playCount = 0;
};
