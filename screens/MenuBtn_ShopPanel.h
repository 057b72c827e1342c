#pragma once
// The shop tab: prepares the shop page on its first frame.
#include "screens/MenuBtn.h"

class MenuBtn_ShopPanel : public MenuBtn {
 protected:
  void Start() override;
};
