#pragma once
// Where slot bands are parked while the slot row is full.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class LevelMessage;

class BufferMgr : public engine::Component {
 public:
  engine::Ref<LevelMessage> levelMessage;
  engine::Ref<engine::Transform> point;

  void Init(LevelMessage* message, engine::Transform* storePoint);
};
