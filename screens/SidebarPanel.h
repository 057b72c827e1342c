#pragma once
// A popup of the mini-game menu whose one button, "SidebarBtn", closes it like "CloseBtn".
#include "screens/MiniGamePopup.h"

class SidebarPanel : public MiniGamePopup {
 public:
  engine::Ref<engine::Button> sidebarBtn;

  void Init() override;
};
