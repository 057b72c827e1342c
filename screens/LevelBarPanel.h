#pragma once
// The level title of the HUD ("Level " + the total level number).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LevelBarPanel : public engine::Component {
 public:
  // The child "LevelNumText"; found when the bar wakes.
  engine::Ref<engine::Text> levelNumText;

  // Shows "Level " + num. Called on every level load with the total level number.
  void SetLevelNun(int num);
  // The number last shown.
  int levelNum() const { return levelNum_; }

 protected:
  void Awake() override;

 private:
  void FindText();
  int levelNum_ = 0;
};
