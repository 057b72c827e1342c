#pragma once
// The player figure's animation driver.
#include "services/AnimationController_Base.h"

class PlayerAniCon : public AnimationController_Base {
 protected:
  void Awake() override { AnimationController_Base::Awake(); }
};
