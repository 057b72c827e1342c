#pragma once
#include "engine/core/Component.h"

// The tutorial's pointing finger.
class GuideHand : public engine::Component {
 public:
  // Fades the hand out over `time` seconds, then deactivates it.
  void Hide(float time);
};
