#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The album progress button on the in-level HUD.
class CollectBtn : public engine::Component {
 public:
  void Hide() { gameObject().SetActive(false); }
  void CompletedBehavior() { ++completedCount; }
  int completedCount = 0;
};
