#pragma once
#include "engine/core/Component.h"

// The level title of the HUD.
class LevelBarPanel : public engine::Component {
 public:
  void SetLevelNun(int num) { levelNum_ = num; }
  // The number last shown.
  int levelNum() const { return levelNum_; }

 private:
  int levelNum_ = 0;
};
