#include "puzzle/RemoveRing.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "frame/NameCode.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"

void RemoveRing::Init() {
  ringAni.reset(GetComponentInChildren<::RingAni>(true));
  if (!ringAni) {
    engine::Log::Error(gameObject().Path() + ": the band copy has no RingAni model");
    return;
  }
  ringAni->Init();
  ringAni->ring.reset(this);
  ringAni->gameObject().SetLayer(NameCode::Layer13);
}

void RemoveRing::InitToPool() {
  receiveLinkObj = nullptr;
  slot = nullptr;
  SetCurrentSlot(nullptr);
  ringDeformCompleted = false;
  seated = false;
  parked_ = false;
  engine::Tweens::Kill(&transform());
  // Back to the template's shape: a copy that sat in a bottle was squeezed.
  if (auto* model = GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
    engine::Tweens::Kill(model->gameObject().GetComponent<::RingAni>());
    for (int shape = 0; shape < 3; ++shape) model->SetBlendShapeWeight(shape, 0.0f);
  }
}

void RemoveRing::SetMoveTarget(ReceiveLinkObj* bottle, Slot* reserved) {
  receiveLinkObj = bottle;
  slot = reserved;
  if (reserved) {
    SetCurrentSlot(reserved);
    reserved->Ring.reset(this);
  }
}

void RemoveRing::TakeDown() {
  try {
    ringDeformCompleted = true;
    transform().SetLocalScale(glm::vec3(1.0f));
    // Its own level, not the current one: a restart during the slide has put this one away.
    LevelMessage* level = gameObject().GetComponentInParent<LevelMessage>();
    if (level)
      if (RingManager* board = level->RingManager()) board->SetTotalRingCount(board->TotalRingCount() - 1);
    // A copy seated from the buffer before its band slid off gets no landing to run the end
    // test, and its band may have been the last one on the board.
    if (seated) {
      if (level && level->SlotMgr()) level->SlotMgr()->CheckGameState();
      return;
    }
    if (receiveLinkObj) MoveToReceiveObj(receiveLinkObj, false);
    else MoveToSlot();
  } catch (const std::exception& e) {
    engine::Log::Error(gameObject().Path() + ": " + e.what());
    throw;
  }
}
