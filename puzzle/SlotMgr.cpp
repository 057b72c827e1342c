/*
 * Manages the row of waiting places: it lays the slots out, reserves them for band copies and
 * chain links, and reports when the level is lost or won. totalSlotList_ is the row from left to
 * right, currentUsedSlotList the reservations, and the ring and link lists name the occupants.
 * Reserving does not fill a slot: the caller sets its Ring or Link, and must do so before the next
 * reservation, because idleness is read from those two fields. On removal they must be cleared
 * first for the reservation to be dropped.
 */
#include "puzzle/SlotMgr.h"

#include <algorithm>
#include <string>

#include "puzzle/LinkBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SetupError.h"
#include "frame/ExtendTools.h"
#include "frame/GameManager.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/Ring.h"
#include "puzzle/RingManager.h"
#include "puzzle/Slot.h"

namespace {

void ChangeState(GameState state) {
  if (GameManager* manager = GameManager::Instance())
    manager->ChangeGameState(state);
  else
    engine::Log::Error("SlotMgr: no GameManager in the scene to take the level's end state");
}

}  // namespace

// Centres the row on centre.x. Five slots start two spacings to the left; four start at one and a
// half, because (4 - 1) / 2 gives 1 in integers and the even case adds half a spacing.
std::vector<glm::vec3> SlotMgr::SlotPositions(const glm::vec3& centre, int count) {
  std::vector<glm::vec3> out;
  if (count <= 0) return out;
  float firstX = centre.x - static_cast<float>((count - 1) / 2) * slotOffest;
  if (count % 2 == 0) firstX -= slotOffest / 2.0f;
  for (int i = 0; i < count; ++i)
    out.emplace_back(firstX + slotOffest * static_cast<float>(i), centre.y, centre.z);
  return out;
}

void SlotMgr::Init(LevelMessage* message, const glm::vec3& position) {
  levelMessage.reset(message);
  startPos = position;
  engine::GameObject* linkParent = scene().CreateObject("LinkParent");
  ExtendTools::LocalTranReset(&linkParent->transform(), &transform());
  linkParent_.reset(&linkParent->transform());
  engine::GameObject* beRemoved = scene().CreateObject("BeRemoveLinkParent");
  ExtendTools::LocalTranReset(&beRemoved->transform(), &transform());
  beRemoveLinkParent.reset(&beRemoved->transform());

  startSlotCount = message ? message->LevelData.StartSlotCount() : 0;
  if (startSlotCount <= 0) {
    engine::Log::Error("传入的存储点位数量为0！");
    // Without slots the row stays empty and IsFull answers true, as 0 >= 0, so nothing can be
    // reserved.
    return;
  }
  slotPosList = SlotPositions(startPos, startSlotCount);
  for (const glm::vec3& p : slotPosList) totalSlotList_.push_back(TakeSlot(p));
  // The row order is the basis for slot indices and for choosing the leftmost idle slot.
  std::stable_sort(totalSlotList_.begin(), totalSlotList_.end(), [](const Slot* a, const Slot* b) {
    return a->transform().position().x < b->transform().position().x;
  });
}

Slot* SlotMgr::TakeSlot(const glm::vec3& localPosition) {
  engine::GameObject* go = LPoolManager::Release(NameCode::PoolSlot);
  go->SetName("Slot");
  go->transform().SetParent(&transform());
  // The position is local, so the parent has to be set first.
  go->transform().SetLocalPosition(localPosition);
  Slot* slot = go->GetComponent<Slot>();
  if (!slot)
    throw engine::SetupError("SlotMgr: the template of pool \"" + NameCode::PoolSlot + "\" has no Slot");
  slot->Init();
  return slot;
}

// Widens the centred row by one: the new slot appears at the right end, while the older ones keep
// their order and glide to their new places. Going from 4 to 5 slots moves them half a spacing to
// the left.
void SlotMgr::AddNewSlot() {
  ++startSlotCount;
  slotPosList = SlotPositions(startPos, startSlotCount);
  const size_t older = totalSlotList_.size();
  totalSlotList_.push_back(TakeSlot(slotPosList.back()));
  for (size_t i = 0; i < older && i < slotPosList.size(); ++i) totalSlotList_[i]->Move(slotPosList[i], kSlotMoveTime);
}

// Counts reservations and not seated copies, so a copy still in flight already takes up room.
bool SlotMgr::IsFull() const { return currentUsedSlotList.size() >= totalSlotList_.size(); }

std::optional<int> SlotMgr::GetSlotIndex(const Slot* slot) const {
  auto it = std::find(totalSlotList_.begin(), totalSlotList_.end(), slot);
  if (it == totalSlotList_.end()) {
    engine::Log::Error("当前槽位中不存在该槽位");
    return std::nullopt;
  }
  return static_cast<int>(it - totalSlotList_.begin());
}

Slot* SlotMgr::LinkGetSlot(int index) const {
  if (index < 0 || index >= static_cast<int>(totalSlotList_.size())) {
    engine::Log::Error("不存在该槽位，Index：" + std::to_string(index));
    return nullptr;
  }
  return totalSlotList_[static_cast<size_t>(index)];
}

bool SlotMgr::HasLink(const ::LinkBase* link) const {
  return std::find(currentLinkList.begin(), currentLinkList.end(), link) != currentLinkList.end();
}

// Shared by both GetSlot overloads: takes the leftmost idle slot and leaves it at the back of
// currentUsedSlotList, where they pick it up. Refuses outside the Playing state, so a level
// already lost or won takes no more.
bool SlotMgr::ReserveIdleSlot(bool logAdd) {
  if (GameManager::gameState != GameState::Playing) return false;
  if (IsFull()) {
    engine::Log::Error("接收点位已满！");
    return false;
  }
  if (logAdd) engine::Log::Info("添加点位");
  auto idle = std::find_if(totalSlotList_.begin(), totalSlotList_.end(), [](const Slot* s) { return s->IsIdle(); });
  if (idle == totalSlotList_.end()) {
    // Fewer reservations than slots but none idle: something sits in a slot it never reserved.
    engine::Log::Error("SlotMgr::GetSlot: no idle slot although " + std::to_string(currentUsedSlotList.size()) +
                       " of " + std::to_string(totalSlotList_.size()) + " are reserved");
    return false;
  }
  if (std::find(currentUsedSlotList.begin(), currentUsedSlotList.end(), *idle) != currentUsedSlotList.end()) {
    engine::Log::Error("Index:" + std::to_string(idle - totalSlotList_.begin()));
    engine::Log::Error("已经存在该点位");
  } else {
    currentUsedSlotList.push_back(*idle);
  }
  // As long as the slots share one Index, the stable sort keeps reservation order and the new slot
  // remains last; an unstable sort could move it.
  std::stable_sort(currentUsedSlotList.begin(), currentUsedSlotList.end(),
                   [](const Slot* a, const Slot* b) { return a->Index < b->Index; });
  return true;
}

Slot* SlotMgr::GetSlot(Ring* copy) {
  if (!ReserveIdleSlot(true)) return nullptr;
  Slot* slot = currentUsedSlotList.back();
  // Adding the copy also checks the game state, so taking the last slot can end the level before
  // this returns.
  AddOrRemoveRing(true, copy, {});
  return slot;
}

// Seats a link right after the last one of its colour, so equal colours stand together. With red,
// blue in the row, a new red goes to place 1, blue moves from 1 to 2, and the returned slot is
// reserved slot 1. A colour not yet present goes to the end.
Slot* SlotMgr::GetSlot(::LinkBase* link) {
  if (!link) {
    engine::Log::Error("SlotMgr::GetSlot: no link to reserve a slot for");
    return nullptr;
  }
  if (GameManager::gameState != GameState::Playing) return nullptr;
  // Checked before reserving: a second entry would be inserted beside itself and shift the row.
  if (HasLink(link)) {
    engine::Log::Error("已经存在该环");
    return nullptr;
  }
  if (!ReserveIdleSlot(false)) return nullptr;
  auto same = std::find_if(currentLinkList.rbegin(), currentLinkList.rend(),
                           [link](const ::LinkBase* l) { return l && l->ColorType == link->ColorType; });
  if (same == currentLinkList.rend()) {
    Slot* result = currentUsedSlotList.back();
    AddOrRemoveLink(true, link, {});
    return result;
  }
  // Turns the reverse iterator into a forward index: in red, red, blue the search for red stops
  // two steps before rend, giving a = 1.
  const size_t a = static_cast<size_t>(currentLinkList.rend() - same) - 1;
  if (a + 1 < currentLinkList.size()) {
    currentLinkList.insert(currentLinkList.begin() + static_cast<std::ptrdiff_t>(a + 1), link);
    CheckGameState();
    // The new link sits at a + 1, so the links from a + 2 on have shifted by one and need their
    // new index; the new one gets its slot from the return value.
    RefreshLinkToSlot(static_cast<int>(a + 2));
  } else {
    AddOrRemoveLink(true, link, {});
  }
  // Seated links fill the row from the left, so reserved slot a + 1 is the one the link's place
  // in the list maps onto.
  return a + 1 < currentUsedSlotList.size() ? currentUsedSlotList[a + 1] : currentUsedSlotList.back();
}

void SlotMgr::RefreshLinkToSlot(int index) {
  // A negative index is raised to 0, as the cast to size_t would turn it into a huge number and
  // skip the loop.
  for (size_t i = static_cast<size_t>(std::max(index, 0)); i < currentLinkList.size(); ++i)
    if (::LinkBase* l = currentLinkList[i]) l->RefreshSlotIndex(static_cast<int>(i));
}

// Adding uses link and ignores links; removing does the reverse. The game state is checked on
// adding alone.
void SlotMgr::AddOrRemoveLink(bool add, ::LinkBase* link, const std::vector<::LinkBase*>& links) {
  if (add) {
    if (HasLink(link)) {
      engine::Log::Error("已经存在该环");
      return;
    }
    currentLinkList.push_back(link);
    CheckGameState();
    return;
  }
  if (links.empty()) {
    engine::Log::Error("要删除的Link数量为0");
    return;
  }
  for (::LinkBase* l : links) {
    auto it = std::find(currentLinkList.begin(), currentLinkList.end(), l);
    if (it == currentLinkList.end()) {
      engine::Log::Error("不存在该环");
      return;
    }
    currentLinkList.erase(it);
    RebuildUsedSlots();
  }
  // Removal leaves gaps, so the remaining links get their list positions as new indices. The
  // reservations are rebuilt after that, because they are read from what the slots hold then.
  RefreshLinkToSlot(0);
  ReserveHeldSlotsInRowOrder();
}

// Rebuilds the reservations from left to right, which GetSlot relies on when it maps a link's list
// position to a reserved slot.
void SlotMgr::ReserveHeldSlotsInRowOrder() {
  currentUsedSlotList.clear();
  for (Slot* s : totalSlotList_)
    if (!s->IsIdle()) currentUsedSlotList.push_back(s);
}

// Works like AddOrRemoveLink, but the remaining copies keep their slots: nothing closes the gaps,
// and a freed slot is found again by the search for an idle one.
void SlotMgr::AddOrRemoveRing(bool add, Ring* ring, const std::vector<Ring*>& rings) {
  if (add) {
    if (HasRing(ring)) {
      engine::Log::Error("已经存在该环");
      return;
    }
    currentRingList.push_back(ring);
    CheckGameState();
    return;
  }
  if (rings.empty()) {
    engine::Log::Error("要删除的Link数量为0");
    return;
  }
  for (Ring* r : rings) {
    auto it = std::find(currentRingList.begin(), currentRingList.end(), r);
    if (it == currentRingList.end()) {
      engine::Log::Error("不存在该环");
      return;
    }
    currentRingList.erase(it);
    RebuildUsedSlots();
  }
}

void SlotMgr::RebuildUsedSlots() {
  // A slot counts as free once both its Ring and Link are empty, so a slot whose holder has not
  // been cleared yet keeps its reservation.
  std::erase_if(currentUsedSlotList, [](const Slot* s) { return s->IsIdle(); });
}

// Seated links take slots just as copies do: counting copies alone, a row full of links would
// never lose, and the first link seated in a level without bands would win it.
void SlotMgr::CheckGameState() {
  // A level put away (restart, home) while its bottles or copies still move decides nothing:
  // the game state belongs to the level now in play.
  if (!gameObject().activeInHierarchy()) return;
  ReceiveLinkObjMgr* bottles = levelMessage ? levelMessage->ReceiveLinkObjMgr() : nullptr;
  const size_t held = currentRingList.size() + currentLinkList.size();
  // A full row alone does not lose the level; the bottles must report IsAllObjNoFull as well.
  // Without a bottle manager no loss is declared.
  if (held >= totalSlotList_.size() && bottles && bottles->IsAllObjNoFull()) {
    ChangeState(GameState::Fail);
    return;
  }
  RingManager* board = levelMessage ? levelMessage->RingManager() : nullptr;
  // Winning needs an empty row and no bands counted on the board. A level without a RingManager is
  // decided by the row alone.
  if (held == 0 && (!board || board->TotalRingCount() == 0)) ChangeState(GameState::Completed);
}

// Picks up to count copies of a colour, oldest first, and leaves them in the list; the caller
// removes them through AddOrRemoveRing. nullopt means no copies are waiting at all, an empty
// vector that none has this colour.
std::optional<std::vector<Ring*>> SlotMgr::ReceiveObjGetSaveDataRing(ColorType colorType, int count) const {
  if (currentRingList.empty()) return std::nullopt;
  std::vector<Ring*> out;
  for (Ring* r : currentRingList)
    if (static_cast<int>(out.size()) < count && r->ColorType == colorType) out.push_back(r);
  return out;
}

// Hands over the waiting copies and drops the reservations in one go. The slots' own Ring fields
// are not touched here, so a slot becomes idle again only when its holder is cleared.
std::optional<std::vector<Ring*>> SlotMgr::BufferGetRings() {
  if (currentRingList.empty()) return std::nullopt;
  std::vector<Ring*> out = currentRingList;
  currentRingList.clear();
  currentUsedSlotList.clear();
  return out;
}

// Colours come in the order they first appear: red, blue, red gives red 2, blue 1.
std::optional<std::vector<std::pair<ColorType, int>>> SlotMgr::GetColorToCount() const {
  if (currentRingList.empty()) return std::nullopt;
  std::vector<std::pair<ColorType, int>> out;
  for (Ring* r : currentRingList) {
    auto it = std::find_if(out.begin(), out.end(), [r](const auto& e) { return e.first == r->ColorType; });
    if (it == out.end())
      out.emplace_back(r->ColorType, 1);
    else
      ++it->second;
  }
  return out;
}

std::optional<std::vector<::LinkBase*>> SlotMgr::BufferGetLinks() {
  if (currentLinkList.empty()) return std::nullopt;
  std::vector<::LinkBase*> out = currentLinkList;
  currentLinkList.clear();
  currentUsedSlotList.clear();
  return out;
}

// Same contract as the ring version, except that null entries in the list are passed over.
std::optional<std::vector<::LinkBase*>> SlotMgr::ReceiveObjGetSaveDataLink(ColorType colorType, int count) const {
  if (currentLinkList.empty()) return std::nullopt;
  std::vector<::LinkBase*> out;
  for (::LinkBase* l : currentLinkList)
    if (static_cast<int>(out.size()) < count && l && l->ColorType == colorType) out.push_back(l);
  return out;
}

bool SlotMgr::HasRing(Ring* ring) const {
  return std::find(currentRingList.begin(), currentRingList.end(), ring) != currentRingList.end();
}
