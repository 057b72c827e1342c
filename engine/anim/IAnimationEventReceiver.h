#pragma once
#include "engine/anim/AnimationEvent.h"

namespace engine {

// A component on an animator's object that its clips' events reach.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace engine
