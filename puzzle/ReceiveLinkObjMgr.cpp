/*
 * Lays out the row of bottle places and deals colours to them from one queue. Init creates the
 * places, and each open one draws a colour through GetColorType; an unlocked place draws through
 * GetColorTypeToSlot, which favours what the slots hold. When the queue is empty,
 * SortReceoveObjPos takes the asking place out of the row and closes the gap. Withdrawn places
 * leave the total list but stay in the open list, so scans of the open list must accept a place
 * without a bottle.
 */
#include "puzzle/ReceiveLinkObjMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "frame/ExtendTools.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveObjPos.h"
#include "puzzle/SlotMgr.h"

// With no colours it logs and creates no places. Otherwise the queue must be filled before the
// loop, because an open place draws its colour inside its own Init. With 4 bottles and a start
// count of 2, places 1 and 2 open and 3 and 4 start locked.
void ReceiveLinkObjMgr::Init(LevelMessage* message, const glm::vec3& position) {
  levelMessage.reset(message);
  startPos = position;
  if (message->ReceiveObjColorList().empty()) {
    engine::Log::Error("颜色集合数量为0");
    return;
  }
  colorList = message->ReceiveObjColorList();
  // Taken before any colour is dealt, so it includes the bottles about to stand in the row.
  currentCount = static_cast<int>(colorList.size());
  const int startCount = message->LevelData.StartBottleCount();
  GetPos(message->LevelData.BottleCount());
  for (size_t i = 0; i < posList.size(); ++i) {
    ReceiveObjPos* place = CreateReceiveObjPos(posList[i]);
    totalReceiveObjPosList.push_back(place);
    // A place joins the open ones only after its Init, so its first colour does not see itself.
    if (static_cast<int>(i) < startCount) {
      place->Init(message, static_cast<int>(i) + 1, false);
      currentReceiveObjPosList.push_back(place);
    } else {
      place->Init(message, static_cast<int>(i) + 1, true);
    }
  }
}

// The colour must be in the queue, as erasing at end() is undefined; callers pass one they found
// there or the head. Taking it by value keeps it valid when the caller passes front() and that
// element is erased.
ColorType ReceiveLinkObjMgr::Take(ColorType c) {
  colorList.erase(std::find(colorList.begin(), colorList.end(), c));
  return c;
}

// Prefers the first queued colour that no open bottle shows. With A, A, B queued and A on show, B
// is dealt and A, A remain; if every queued colour is on show, the head goes. Empty only when the
// queue is.
std::optional<ColorType> ReceiveLinkObjMgr::GetColorType() {
  if (colorList.empty()) return std::nullopt;
  std::vector<ColorType> shown;
  for (ReceiveObjPos* place : currentReceiveObjPosList)
    if (ReceiveLinkObj* bottle = place->CurrentReceiveObj.get()) shown.push_back(bottle->ColorType());
  for (ColorType c : colorList)
    if (std::find(shown.begin(), shown.end(), c) == shown.end()) return Take(c);
  return Take(colorList.front());
}

// Deals the queued colour with the most bands in the slots. Counts of A 1, B 3, C 3 with A and C
// queued sort to B, C, A; B is not queued, so C is dealt. Without counts it falls back to
// GetColorType, and without a match to the head.
std::optional<ColorType> ReceiveLinkObjMgr::GetColorTypeToSlot() {
  if (colorList.empty()) return std::nullopt;
  ::SlotMgr* slots = levelMessage ? levelMessage->SlotMgr() : nullptr;
  std::optional<std::vector<std::pair<ColorType, int>>> counts;
  if (slots) counts = slots->GetColorToCount();
  if (!counts || counts->empty()) return GetColorType();
  // Stable: equal counts keep the order of first appearance in the slots.
  std::stable_sort(counts->begin(), counts->end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [c, n] : *counts)
    if (std::find(colorList.begin(), colorList.end(), c) != colorList.end()) return Take(c);
  return Take(colorList.front());
}

ReceiveLinkObj* ReceiveLinkObjMgr::CheckHasMatchReceiveObj(ColorType colorType) {
  if (currentReceiveObjPosList.empty()) {
    engine::Log::Error("接收物体数量为空");
    return nullptr;
  }
  ReceiveLinkObj* best = nullptr;
  for (ReceiveObjPos* place : currentReceiveObjPosList) {
    ReceiveLinkObj* bottle = place->CurrentReceiveObj.get();
    if (!bottle || !bottle->CanReceive() || bottle->ColorType() != colorType || bottle->IsFull()) continue;
    // The bottle nearest to full wins, so one free seat beats two; on a tie the place opened
    // earlier keeps it.
    if (!best || bottle->GetPosCount() < best->GetPosCount()) best = bottle;
  }
  return best;
}

// One bottle that cannot receive yet, such as one sliding in, makes the answer false at once.
// Places without a bottle do not count, so a row of empty places gives true.
bool ReceiveLinkObjMgr::IsAllObjNoFull() const {
  bool anyFull = false;
  for (ReceiveObjPos* place : currentReceiveObjPosList) {
    ReceiveLinkObj* bottle = place->CurrentReceiveObj.get();
    if (!bottle) continue;
    if (!bottle->CanReceive()) return false;
    if (bottle->IsFull()) anyFull = true;
  }
  return !anyFull;
}

bool ReceiveLinkObjMgr::IsOpen(const ReceiveObjPos* place) const {
  return std::find(currentReceiveObjPosList.begin(), currentReceiveObjPosList.end(), place) !=
         currentReceiveObjPosList.end();
}

bool ReceiveLinkObjMgr::InRow(const ReceiveObjPos* place) const {
  return std::find(totalReceiveObjPosList.begin(), totalReceiveObjPosList.end(), place) !=
         totalReceiveObjPosList.end();
}

bool ReceiveLinkObjMgr::HasLockReceiveObj() const {
  return std::any_of(totalReceiveObjPosList.begin(), totalReceiveObjPosList.end(),
                     [this](const ReceiveObjPos* p) { return !IsOpen(p); });
}

void ReceiveLinkObjMgr::UnlockReceiveObj() {
  for (ReceiveObjPos* place : totalReceiveObjPosList)
    if (!IsOpen(place)) {
      // The return must follow directly: with no colour left, UnLock erases the place from the
      // list being walked, which would invalidate the loop.
      place->UnLock();
      return;
    }
  engine::Log::Error("出错！接收物已全部解锁！");
}

void ReceiveLinkObjMgr::AddReceiveObjPos(ReceiveObjPos* place) {
  // The test keeps a place from being listed twice.
  if (!IsOpen(place)) currentReceiveObjPosList.push_back(place);
}

void ReceiveLinkObjMgr::SortReceoveObjPos(ReceiveObjPos* place) {
  auto it = std::find(totalReceiveObjPosList.begin(), totalReceiveObjPosList.end(), place);
  if (it == totalReceiveObjPosList.end()) {
    engine::Log::Error("不包含该接受位置");
    return;
  }
  totalReceiveObjPosList.erase(it);
  place->ShowNothing();
  // Rebuilt for the shortened row, so posList has one position per remaining place and the indices
  // below line up.
  GetPos(static_cast<int>(totalReceiveObjPosList.size()));
  for (size_t i = 0; i < totalReceiveObjPosList.size(); ++i)
    totalReceiveObjPosList[i]->Move(posList[i], kPlaceMoveTime);
}

void ReceiveLinkObjMgr::GetPos(int count) {
  posList.clear();
  if (count <= 0) return;
  // Centres the row on startPos.x. Integer division gives the whole steps left of centre, and an
  // even count shifts by another half step: 3 places stand at -3.5, 0, 3.5 from the centre, 4 at
  // -5.25, -1.75, 1.75, 5.25.
  float first = startPos.x - static_cast<float>((count - 1) / 2) * receiveObjOffest;
  if (count % 2 == 0) first -= receiveObjOffest / 2.0f;
  for (int i = 0; i < count; ++i)
    posList.emplace_back(first + receiveObjOffest * static_cast<float>(i), startPos.y, startPos.z);
  std::sort(posList.begin(), posList.end(), [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; });
}

ReceiveObjPos* ReceiveLinkObjMgr::CreateReceiveObjPos(const glm::vec3& pos) {
  engine::GameObject* go = LPoolManager::Release(NameCode::PoolReceiveLinkObjPos);
  // A pooled place may still have a Move tween running, which would drag it off the position set
  // below.
  engine::Tweens::Kill(&go->transform());
  ExtendTools::LocalTranReset(&go->transform(), &transform());
  go->transform().SetLocalPosition(pos);
  auto* place = go->GetComponent<ReceiveObjPos>();
  if (!place) place = go->AddComponent<ReceiveObjPos>();
  return place;
}

// Lists each colour once, in the order the places were opened.
std::vector<ColorType> ReceiveLinkObjMgr::GetCurrentColotTypes() const {
  std::vector<ColorType> out;
  for (ReceiveObjPos* place : currentReceiveObjPosList)
    if (ReceiveLinkObj* bottle = place->CurrentReceiveObj.get())
      if (std::find(out.begin(), out.end(), bottle->ColorType()) == out.end()) out.push_back(bottle->ColorType());
  return out;
}
