#pragma once
// A popup of the mini-game menu whose one button, "CollectBtn", closes it like "CloseBtn".
#include "screens/MiniGamePopup.h"

class CollectGamePanel : public MiniGamePopup {
 public:
  engine::Ref<engine::Button> collectBtn;

  void Init() override;
};
