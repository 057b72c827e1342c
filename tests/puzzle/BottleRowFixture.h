#pragma once
// A level root with a bare bottle row, slot row and buffer (no board), and helpers to make band
// copies, reserve slots for them, park them and land them in bottles.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/ExtendTools.h"
#include "frame/GameManager.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/ReceiveObjPos.h"
#include "puzzle/Ring.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace puzzle_test {

class BottleRow {
 public:
  // `beforeSetUp` runs once the runtime stands and before the rows are made (to put in what they
  // read at set-up, such as an ad module).
  BottleRow(int bottleCount, int startBottleCount, std::vector<ColorType> queue, int slotCount = 5,
            const std::function<void()>& beforeSetUp = nullptr) {
    GameManager::gameState = GameState::Playing;
    if (beforeSetUp) beforeSetUp();
    root = s.scene->CreateObject("Level");
    level = root->AddComponent<LevelMessage>();
    level->LevelData.bottleCount = bottleCount;
    level->LevelData.startBottleCount = startBottleCount;
    level->LevelData.startSlotCount = slotCount;
    level->receiveObjColorList = std::move(queue);
    buffer = Child("BufferMgr")->AddComponent<BufferMgr>();
    level->SetBufferMgr(buffer);
    buffer->Init(level, &root->transform());
    slots = Child("SlotMgr")->AddComponent<SlotMgr>();
    level->SetSlotMgr(slots);
    slots->Init(level, glm::vec3(0, 0, -3));
    row = Child("ReceiveLinkObjMgr")->AddComponent<ReceiveLinkObjMgr>();
    level->SetReceiveLinkObjMgr(row);
    row->Init(level, glm::vec3(0.0f));
  }
  ~BottleRow() { GameManager::gameState = GameState::Ready; }

  engine::GameObject* Child(const char* name) {
    engine::GameObject* go = s.scene->CreateObject(name);
    ExtendTools::LocalTranReset(&go->transform(), &root->transform());
    return go;
  }
  // A copy whose band has already left the board.
  Ring* Copy(ColorType c) {
    auto* ring = s.scene->CreateObject("Copy")->AddComponent<Ring>();
    ring->ColorType = c;
    ring->ringDeformCompleted = true;
    return ring;
  }
  Ring* InSlot(ColorType c) {
    Ring* ring = Copy(c);
    Slot* slot = slots->GetSlot(ring);
    EXPECT_NE(slot, nullptr);
    if (slot) {
      slot->Ring.reset(ring);
      ring->SetCurrentSlot(slot);
    }
    return ring;
  }
  Ring* Parked(ColorType c) {
    Ring* ring = Copy(c);
    ring->gameObject().SetActive(false);
    buffer->rings.push_back(ring);
    return ring;
  }
  ReceiveLinkObj* Bottle(size_t openIndex) const {
    return row->currentReceiveObjPosList.at(openIndex)->CurrentReceiveObj.get();
  }
  // One band promised, flown and landed, as a flying copy drives it.
  static void Land(ReceiveLinkObj& bottle) {
    ++bottle.dataCount;
    bottle.GetRingPos();
    bottle.ResetPos();
    bottle.SetBlendShapeWeight(0.0f, nullptr);
    bottle.CheckFull();
  }
  void Seconds(float t) {
    const int frames = static_cast<int>(t * 60.0f + 0.5f);
    s.runtime.RunFrames(frames, 1.0f / 60.0f);
  }

  PuzzleScene s;
  engine::GameObject* root = nullptr;
  LevelMessage* level = nullptr;
  BufferMgr* buffer = nullptr;
  SlotMgr* slots = nullptr;
  ReceiveLinkObjMgr* row = nullptr;
};

}  // namespace puzzle_test
