#include "puzzle/BufferMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Ring.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"

void BufferMgr::Init(LevelMessage* message, engine::Transform* point) {
  levelMessage.reset(message);
  storePoint.reset(point);
}

void BufferMgr::CollectSlotRings() {
  SlotMgr* row = levelMessage ? levelMessage->SlotMgr() : nullptr;
  if (!row) {
    engine::Log::Error(gameObject().Path() + ": the level has no SlotMgr to collect from");
    return;
  }
  if (auto list = row->BufferGetRings()) {
    const glm::vec3 position = storePoint ? storePoint->position() : transform().position();
    for (Ring* copy : *list) {
      rings.push_back(copy);
      MoveToBuffer(*copy, position);
    }
  }
  row->CheckGameState();
}

// The park: the slot is freed at once, the copy drifts to the anchor and hides on arrival.
void BufferMgr::MoveToBuffer(Ring& copy, const glm::vec3& position) {
  if (Slot* slot = copy.CurrentSlot()) {
    slot->Ring.reset();
    copy.SetCurrentSlot(nullptr);
  }
  engine::Transform& t = copy.transform();
  engine::Tweens::Kill(&t);
  t.SetParent(&transform(), true);
  engine::DORotate(t, glm::vec3(0.0f), kTurnTime);
  engine::GameObject* go = &copy.gameObject();
  engine::DOLocalMove(t, position, kParkTime).SetEase(engine::Ease::Linear).OnComplete([go] { go->SetActive(false); });
}

std::optional<std::vector<Ring*>> BufferMgr::ReceiveObjGetSaveDataRing(ColorType colorType) {
  if (rings.empty()) return std::nullopt;
  std::vector<Ring*> out;
  for (Ring* r : rings)
    if (static_cast<int>(out.size()) < kMaxTakeCount && r->ColorType == colorType) out.push_back(r);
  RemoveRings(out);
  return out;
}

void BufferMgr::RemoveRings(const std::vector<Ring*>& taken) {
  for (Ring* r : taken) std::erase(rings, r);
}
