/*
 * Passes over the set-up when no shop page is found.
 */
#include "screens/MenuBtn_ShopPanel.h"

#include "frame/UIManager.h"
#include "screens/ShopPanel.h"

void MenuBtn_ShopPanel::Start() {
  if (ShopPanel* shop = UIManager::FindPanel<ShopPanel>()) shop->Init();
}
