#include "puzzle/BufferMgr.h"

#include "puzzle/LevelMessage.h"

void BufferMgr::Init(LevelMessage* message, engine::Transform* storePoint) {
  levelMessage.reset(message);
  point.reset(storePoint);
}
