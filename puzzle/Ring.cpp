/*
 * Reserves a destination for a tapped band and flies its copy there. CheckMoveTarget picks a
 * bottle or else a slot, takes a copy from the pool and leaves it at zero scale until
 * RemoveRing::TakeDown restores the scale and starts MoveToReceiveObj or MoveToSlot. Both of those
 * fly through MoveType, while the two buffer methods park a copy and later seat it without a
 * flight. A copy's current slot and that slot's Ring reference point at each other, so they are
 * set and cleared together.
 */
#include "puzzle/Ring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/Bezier.h"
#include "frame/GameEnumNames.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "puzzle/AddPedestal.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/RemoveRing.h"
#include "puzzle/RingAni.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"

void Ring::Reflect(engine::FieldVisitor& v) {
  GameEnumNames::Register();
  engine::Visit(v, "ColorType", ColorType);
}

void Ring::Init() {
  receiveLinkObj = nullptr;
  slot = nullptr;
  ringAni.reset(GetComponentInChildren<::RingAni>());
  if (!ringAni) {
    engine::Log::Error(gameObject().Path() + ": the band has no RingAni model");
    return;
  }
  ringAni->Init();
  ringAni->ring.reset(this);
  ringAni->gameObject().SetLayer(NameCode::Layer13);
  // Only a band on the board gets handles and posts; RemoveRing::Init leaves this step out, so a
  // copy cannot be tapped or dragged through them.
  ringAni->gameObject().AddComponent<AddPedestal>()->GenerateBox(this);
}

void Ring::SetColorType(::ColorType colorType) {
  ColorType = colorType;
  if (ringAni) ringAni->InitColor(colorType);
}

namespace {
RemoveRing* TakeCopy(LevelMessage& level, const glm::vec3& target) {
  engine::GameObject* go = LPoolManager::Release(NameCode::PoolRemoveRing, target);
  // Out from under wherever it sat before (a broken bottle, an old level), into this level.
  go->transform().SetParent(&level.transform(), true);
  RemoveRing* copy = go->GetComponent<RemoveRing>();
  if (!copy) throw std::runtime_error("pool \"" + NameCode::PoolRemoveRing + "\": its object has no RemoveRing");
  return copy;
}
}  // namespace

bool Ring::CheckMoveTarget(const glm::vec3& target) {
  LevelMessage* level = LevelContext::CurrentLevel();
  if (!level) return false;
  ReceiveLinkObj* bottle = level->ReceiveLinkObjMgr() ? level->ReceiveLinkObjMgr()->CheckHasMatchReceiveObj(ColorType) : nullptr;
  Slot* reserved = nullptr;
  RemoveRing* copy = nullptr;
  if (!bottle) {
    ::SlotMgr* slots = level->SlotMgr();
    // Fullness is tested before a copy is taken, because GetSlot needs the copy as its argument
    // and a refusal there means handing it back.
    if (!slots || slots->IsFull()) return false;
    copy = TakeCopy(*level, target);
    engine::Log::Info("获取点位");
    reserved = slots->GetSlot(copy);
    if (!reserved) {
      // No slot granted (the level is not in play): the copy goes back and the band stays.
      copy->gameObject().SetActive(false);
      return false;
    }
  } else {
    copy = TakeCopy(*level, target);
    // The seat is counted at the tap, not at the landing, so a further tap during the flight
    // already finds it taken: a dataCount of 1 becomes 2 while the copy is still invisible.
    ++bottle->dataCount;
  }
  removeRing = copy;
  copy->transform().SetLocalScale(glm::vec3(0.0f));
  // Init comes before SetColorType because it finds ringAni; without a model the colour is stored
  // but no material is set.
  copy->Init();
  copy->SetMoveTarget(bottle, reserved);
  copy->SetColorType(ColorType);
  return true;
}

void Ring::MoveToReceiveObj(ReceiveLinkObj* bottle, bool /*isFromToSlot*/) {
  if (!bottle) return;
  // The slot is given up at take-off, so it no longer refers to a copy that is on its way to a
  // bottle.
  if (Slot* s = CurrentSlot()) {
    s->Ring.reset();
    SetCurrentSlot(nullptr);
  }
  engine::Transform* seat = bottle->GetRingPos();
  if (!seat) return;
  seated = true;
  const GlobalModelMgr* tuning = LevelContext::Tuning();
  if (ringAni) ringAni->SetBlendShapeWeight(RingAni::kSqueezedWeight, tuning ? tuning->aniTime1 : 0.1f, nullptr);
  const float bulgeAt = tuning ? tuning->aniTime2 : 0.1f;
  const float bulgeTime = tuning ? tuning->aniTime3 : 0.1f;
  // The bottle can go away before the delayed bulge or the landing, so both callbacks hold a Ref
  // and test it.
  engine::Ref<ReceiveLinkObj> target(bottle);
  engine::Runtime::Current().scheduler().Invoke(bulgeAt, [target, bulgeTime] {
    if (ReceiveLinkObj* b = target.get()) {
      b->ResetPos();
      b->SetBlendShapeWeight(bulgeTime, nullptr);
    }
  }, engine::TimeKind::Unscaled, bottle);
  // The end point is read in the bottle's local space, as the copy becomes its child for the
  // flight. CheckFull waits for the landing, although the seat was counted earlier.
  MoveType(&bottle->transform(), seat->localPosition(), kBottleFlightTime, [target] {
    if (ReceiveLinkObj* b = target.get()) b->CheckFull();
    LevelContext::Play(AudioClipType::DragBackRing);
  });
}

void Ring::MoveToSlot() {
  Slot* s = CurrentSlot();
  if (!s) return;
  MoveType(&s->transform(), s->LinkPos ? s->LinkPos->localPosition() : glm::vec3(0.0f), kSlotFlightTime, nullptr);
}

void Ring::MoveType(engine::Transform* parent, const glm::vec3& endPos, float time, std::function<void()> callBack) {
  engine::Transform& t = transform();
  // A flight still running (to a slot, say) would fight this one over the same transform.
  engine::Tweens::Kill(&t);
  t.SetParent(parent, true);
  engine::DOLocalRotate(t, glm::vec3(0.0f), kTurnTime);
  // Read only after SetParent, so that start and endPos share one space. From (0,0,0) to (4,0,0)
  // the control point is (2,2.5,0), which lifts the path into an arc.
  const glm::vec3 start = t.localPosition();
  glm::vec3 control = 0.5f * (start + endPos);
  control.y += kArcHeight;
  std::vector<glm::vec3> path = Bezier::Bezier2Path(start, control, endPos);
  engine::DOLocalPath(t, std::move(path), time).SetEase(engine::Ease::Linear).OnComplete([callBack] {
    if (callBack) callBack();
  });
}

void Ring::MoveToBuffer(const glm::vec3& pos) {
  if (Slot* s = CurrentSlot()) {
    s->Ring.reset();
    SetCurrentSlot(nullptr);
  }
  engine::Transform& t = transform();
  engine::Tweens::Kill(&t);
  LevelMessage* level = LevelContext::CurrentLevel();
  if (level && level->BufferMgr()) t.SetParent(&level->BufferMgr()->transform(), true);
  // Set before the tween below hides the copy, because a hidden copy that is not parked counts as
  // free for the pool.
  if (auto* copy = dynamic_cast<RemoveRing*>(this)) copy->SetParked(true);
  engine::DORotate(t, glm::vec3(0.0f), kParkTurnTime);
  engine::GameObject* go = &gameObject();
  engine::DOLocalMove(t, pos, kParkTime).SetEase(engine::Ease::Linear).OnComplete([go] { go->SetActive(false); });
}

void Ring::MoveToReceiveObjFrowBuffer(ReceiveLinkObj* bottle) {
  if (!bottle) return;
  // The park may still be running: it would hide the copy again once seated.
  engine::Tweens::Kill(&transform());
  if (auto* copy = dynamic_cast<RemoveRing*>(this)) copy->SetParked(false);
  gameObject().SetActive(true);
  engine::Transform* seat = bottle->GetRingPos();
  if (!seat) return;
  // If the band is still sliding off, TakeDown will see this flag and skip the flight it would
  // otherwise start.
  seated = true;
  engine::Transform& t = transform();
  t.SetParent(&bottle->transform(), true);
  if (ringAni) ringAni->SetBlendShapeWeight(RingAni::kSqueezedWeight, 0.0f, nullptr);
  bottle->SetBlendShapeWeight(0.0f, nullptr);
  // The copy may have been parked before TakeDown ran and still have the zero scale from
  // CheckMoveTarget.
  t.SetLocalScale(glm::vec3(1.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalPosition(seat->localPosition());
}
