#pragma once
// The level path of the home screen, for now only its play button, which reads
// "Level " + the player's total level number. The bubbles of the passed and coming levels are
// still to come.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SelectLevel : public engine::Component {
 public:
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Text> levelText;

  // Wires the play button ("PlayBtn", its text "LevelText") to `btnCallback`.
  void Init(std::function<void()> btnCallback);
  // Redraws the path at the current level.
  void UpdateLevel();
};
