/*
 * Runs the base set-up first, then wires its own button to Hide.
 */
#include "screens/SidebarPanel.h"

void SidebarPanel::Init() {
  MiniGamePopup::Init();
  sidebarBtn.reset(Wire("SidebarBtn", [this] { Hide(); }));
  ClearAlpha();
}
