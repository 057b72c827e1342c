/*
 * Runs the shared popup set-up first, then wires its own button.
 */
#include "screens/CollectGamePanel.h"

void CollectGamePanel::Init() {
  MiniGamePopup::Init();
  collectBtn.reset(Wire("CollectBtn", [this] { Hide(); }));
  ClearAlpha();
}
