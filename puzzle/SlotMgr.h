#pragma once
// The slot row below the board.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelMessage;

class SlotMgr : public engine::Component {
 public:
  engine::Ref<LevelMessage> levelMessage;
  // The centre of the row, in world space.
  glm::vec3 startPos{0.0f};

  void Init(LevelMessage* message, const glm::vec3& position);
};
