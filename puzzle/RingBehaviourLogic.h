#pragma once
// The first level's tutorial over the bands below it: a pointing finger and a line of tips.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class RingBehaviourLogic : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ClickFinger;
  int tipsIndex = 0;

  // The finger is not shown again on this level.
  void HideClickFinger() {
    if (ClickFinger) ClickFinger->SetActive(false);
  }
  void ChangeTips() { ++tipsIndex; }
};
