#pragma once
// The bottle row: fills bottles in the order of the level's colour queue.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/ColorType.h"

class LevelMessage;

class ReceiveLinkObjMgr : public engine::Component {
 public:
  engine::Ref<LevelMessage> levelMessage;
  glm::vec3 startPos{0.0f};
  // The colours still to come, one per bottle, in queue order.
  std::vector<ColorType> colorQueue;
  int bottleCount = 0;
  int startBottleCount = 0;

  void Init(LevelMessage* message, const glm::vec3& position);
};
