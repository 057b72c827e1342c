#include "puzzle/SlotMgr.h"

#include "puzzle/LevelMessage.h"

void SlotMgr::Init(LevelMessage* message, const glm::vec3& position) {
  levelMessage.reset(message);
  startPos = position;
}
