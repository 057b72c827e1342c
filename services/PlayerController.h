#pragma once
// The player's object in a scene that has one: the camera haul-back follows it.
#include "frame/SingletonManager.h"

class PlayerController : public SingletonManager<PlayerController> {
 public:
  void Init() {}
};
