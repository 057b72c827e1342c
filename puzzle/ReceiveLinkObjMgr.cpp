#include "puzzle/ReceiveLinkObjMgr.h"

#include "puzzle/LevelMessage.h"

void ReceiveLinkObjMgr::Init(LevelMessage* message, const glm::vec3& position) {
  levelMessage.reset(message);
  startPos = position;
  colorQueue = message->ReceiveObjColorList();
  bottleCount = message->LevelData.BottleCount();
  startBottleCount = message->LevelData.StartBottleCount();
}
