#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include <string>

// The album progress button on the in-level HUD.
class CollectBtn : public engine::Component {
 public:
  void Hide() { gameObject().SetActive(false); }
  void CompletedBehavior() { ++completedCount; }
  // Shows the album item being collected and how many bottles the level fills toward it.
  void Init(const std::string& itemSprite, int count) {
    sprite = itemSprite;
    levelCount = count;
  }
  int completedCount = 0;
  std::string sprite;
  int levelCount = 0;
};
