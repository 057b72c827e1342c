/*
 * Takes ring copies off the slot row, parks them at one store point and later gives them out by
 * colour. Collecting appends to the shared list; a request picks matches from the front and erases
 * them before returning. Init has to run first, because collecting reaches the slot row through
 * the level.
 */
#include "puzzle/BufferMgr.h"

#include <algorithm>

#include "puzzle/LinkBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    // Without a store point the copies gather at this object's own position.
    const glm::vec3 position = storePoint ? storePoint->position() : transform().position();
    for (Ring* copy : *list) {
      rings.push_back(copy);
      copy->MoveToBuffer(position);
    }
  }
  row->CheckGameState();
}

// An empty vector differs from nullopt: rings are parked, but none has this colour. With five
// matches parked, the first three leave and two stay.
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

std::optional<std::vector<::LinkBase*>> BufferMgr::ReceiveObjGetSaveDataLink(ColorType colorType) {
  if (links.empty()) return std::nullopt;
  std::vector<::LinkBase*> out;
  // Null entries are passed over and stay in the list.
  for (::LinkBase* l : links)
    if (static_cast<int>(out.size()) < kMaxTakeCount && l && l->ColorType == colorType) out.push_back(l);
  RemoveLinks(out);
  return out;
}

void BufferMgr::RemoveLinks(const std::vector<::LinkBase*>& taken) {
  for (::LinkBase* l : taken) std::erase(links, l);
}
