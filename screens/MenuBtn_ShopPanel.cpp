#include "screens/MenuBtn_ShopPanel.h"

#include "frame/UIManager.h"
#include "screens/ShopPanel.h"

void MenuBtn_ShopPanel::Start() {
  if (UIManager::HasPanel<ShopPanel>()) UIManager::GetPanel<ShopPanel>().Init();
}
