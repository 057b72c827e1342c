#pragma once
// A call an animation clip makes when its playback passes `time` seconds: the animator hands
// it to every IAnimationEventReceiver on its object.
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

struct AnimationEvent {
  std::string functionName;
  float time = 0.0f;
  std::string stringParameter;

  void Reflect(FieldVisitor& v) {
    Visit(v, "functionName", functionName);
    Visit(v, "time", time);
    Visit(v, "stringParameter", stringParameter);
  }
};

}  // namespace engine
