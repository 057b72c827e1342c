/*
 * Animates one band by driving the blend shapes of its skinned mesh: stretching a side, wobbling,
 * dragging back and sliding off the board. RingDeformEnble sets a goal and FixedUpdate carries it
 * out, ending either in Complete or in a side pinned against blockers. Pinned sides lock the bands
 * they press on through isLockDic, and a drag back to rest or an exit releases them. Rest weights,
 * pinned weights, handle positions and the collider have to stay in step, so a change to a side's
 * weight is usually followed by MeshCoverUpdate and a handle move.
 */
#include "puzzle/RingAni.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/DataStorage.h"
#include "frame/GlobalData.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "frame/RemoveRingEvent.h"
#include "puzzle/DragBox.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Pedestal.h"
#include "puzzle/RemoveRing.h"
#include "puzzle/Ring.h"
#include "puzzle/RingBehaviourLogic.h"
#include "puzzle/RingManager.h"
#include "puzzle/RingProbe.h"
#include "services/VibratorManager.h"

namespace {
constexpr int kHeadShape = engine::MeshFactory::kStretchHead;
constexpr int kEndShape = engine::MeshFactory::kStretchEnd;
constexpr int kWobbleShape = engine::MeshFactory::kSqueeze;
// Distance from its rest position within which a handle still counts as being at rest.
constexpr float kAtRest = 0.00001f;
constexpr int kGuideShows = 3;

int ShapeOf(E_HeadOrEnd side) { return side == E_HeadOrEnd::Head ? kHeadShape : kEndShape; }

// Shortest form: "0.5", not "0.500000".
std::string Num(float f) {
  std::ostringstream out;
  out << f;
  return out.str();
}
}  // namespace

// Has to run while the model is in its rest shape, because the weights read at the end become the
// values both sides return to.
void RingAni::Init() {
  skinnedMeshRenderer.reset(GetComponent<engine::SkinnedMeshRenderer>());
  meshCollider.reset(GetComponent<engine::MeshCollider>());
  mesh = std::make_shared<engine::Mesh>();
  if (!skinnedMeshRenderer || !meshCollider)
    engine::Log::Error(gameObject().Path() + ": a band model needs a SkinnedMeshRenderer and a MeshCollider");
  GetBlendShapeValue();
}

void RingAni::GetBlendShapeValue() {
  if (!skinnedMeshRenderer) return;
  oldMinblendShapeValueEnd = skinnedMeshRenderer->GetBlendShapeWeight(kEndShape);
  oldMinblendShapeValueHead = skinnedMeshRenderer->GetBlendShapeWeight(kHeadShape);
}

void RingAni::InitColor(ColorType colorType) {
  // The colour is stored on the band before the material lookup, so it is kept even when no
  // material is found. UnLockRing relies on it to repaint the band.
  if (ring) ring->ColorType = colorType;
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  const ColorTypeToColor* entry =
      models && models->GlobalData() ? models->GlobalData()->GetColorTypeToColor(colorType) : nullptr;
  if (!entry || !entry->RingMat) {
    engine::Log::Error(gameObject().Path() + ": no band material for colour " +
                       std::to_string(static_cast<int>(colorType)));
    return;
  }
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetSharedMaterial(entry->RingMat);
}

void RingAni::MeshCoverUpdate() {
  // The collider does not follow the blend shapes by itself. Probes and taps would go on hitting
  // the old outline if this were left out after a weight change.
  if (skinnedMeshRenderer && meshCollider) meshCollider->SetMeshFromSkinned(*skinnedMeshRenderer);
}

float RingAni::Weight(int shape) const {
  return skinnedMeshRenderer ? skinnedMeshRenderer->GetBlendShapeWeight(shape) : 0.0f;
}

void RingAni::SetWeight(int shape, float value) {
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(shape, value);
}

Pedestal* RingAni::PostOf(E_HeadOrEnd side) const {
  return side == E_HeadOrEnd::Head ? pedestalHead.get() : pedestalEnd.get();
}

engine::Transform* RingAni::HandleTransform(E_HeadOrEnd side) const {
  return side == E_HeadOrEnd::Head ? dragBoxHead.get() : dragBoxEnd.get();
}

DragBox* RingAni::HandleOf(E_HeadOrEnd side) const {
  engine::Transform* t = HandleTransform(side);
  return t ? t->gameObject().GetComponent<DragBox>() : nullptr;
}

// ---- Stretch ----

void RingAni::RingDeformEnble(E_HeadOrEnd side, float d) {
  // Kept for the end of the stretch, when the handle is moved by this same distance.
  distance = d;
  e_HeadOrEnd = side;
  engine::Log::Info("distance:" + Num(d));
  // Worked out from the current weights, so it has to precede any change to them.
  shapeWeight = GetShapeWeight(side, d);
  engine::Log::Info("shapeWeight:" + Num(shapeWeight));
  Pedestal* post = PostOf(side);
  if (post && !post->isCollider) {
    float& running = side == E_HeadOrEnd::Head ? newBlendShapeValueHead : newBlendShapeValueEnd;
    const float rest = side == E_HeadOrEnd::Head ? oldMinblendShapeValueHead : oldMinblendShapeValueEnd;
    // A second stretch of a side already out (a re-probe that found the way clear) goes on
    // from where the side stands instead of snapping back to rest first.
    running = std::max(rest, Weight(ShapeOf(side)));
    (side == E_HeadOrEnd::Head ? oldMaxblendShapeValueHead : oldMaxblendShapeValueEnd) = shapeWeight;
    // The side is on its way out, and its post takes no taps until RefreshPostCollider finds it
    // back at rest.
    post->SetTapEnabled(false);
  }
  isEnble = true;
  MeshCoverUpdate();
  // Only a band on its way out stops being an obstacle; one stretching toward a blocker still
  // stands in the way of other bands' probes.
  if (meshCollider && post && post->isComplete) meshCollider->SetEnabled(false);
}

// Turns a distance into the side's new weight, where perUnit is the length of one weight point.
// With perUnit 0.05, a distance of 2 adds 40 points to the current weight. The other side limits
// what may be added: if it stands at 70, only 30 are. A negative distance, from a drag toward
// rest, passes the limit untouched and lowers the weight.
float RingAni::GetShapeWeight(E_HeadOrEnd side, float number) const {
  const float perUnit = LevelContext::RingMaxLength();
  if (side == E_HeadOrEnd::Head) return Weight(kHeadShape) + std::min(number / perUnit, 100.0f - Weight(kEndShape));
  if (side == E_HeadOrEnd::End) return Weight(kEndShape) + std::min(number / perUnit, 100.0f - Weight(kHeadShape));
  return 0.0f;
}

void RingAni::FixedUpdate() {
  // The wobble runs first, so one started by the stretch below takes its first step on the next
  // tick.
  RingDeformSpringing();
  RingDeformUpdate(kStretchStep);
}

void RingAni::RingDeformUpdate(float u) {
  if (!isEnble) return;
  const E_HeadOrEnd side = e_HeadOrEnd;
  const bool head = side == E_HeadOrEnd::Head;
  Pedestal* post = PostOf(side);
  if (!post) {
    isEnble = false;
    return;
  }
  // The post is blocked at once: there is no room to stretch, so the band only wobbles in place
  // and its weights stay as they were.
  if (post->isCollider) {
    isStartSpring = true;
    isEnble = false;
    if (meshCollider) meshCollider->SetEnabled(true);
    MeshCoverUpdate();
    if (!head) {
      VibratorManager::Trigger(2);
      LevelContext::Play(AudioClipType::Scale);
    }
    return;
  }
  float& running = head ? newBlendShapeValueHead : newBlendShapeValueEnd;
  running += u;
  // The running value may overshoot, but the mesh never does. With a step of 5 and a goal of 12,
  // running goes 5, 10, 15 while the mesh shows 5, 10, 12, and the third step ends the stretch.
  SetWeight(ShapeOf(side), std::min({running, shapeWeight, 100.0f}));
  const float target = std::clamp(shapeWeight, 0.0f, 100.0f);
  if (running < target) return;
  isEnble = false;

  // A band with a clear way leaves here, before the collider is switched on again, so it does not
  // become an obstacle while sliding off.
  if (post->isComplete) {
    Complete(head);
    return;
  }
  // Drops the overshoot of the last step, since the drag code compares this value with the pinned
  // weight.
  running = target;
  SetWeight(ShapeOf(side), target);
  if (meshCollider) meshCollider->SetEnabled(true);
  MeshCoverUpdate();
  // The head stretches toward negative local x and the end toward positive x. For a distance of 2,
  // a head handle at x -3 moves to -5 and stays at the tip.
  DragBoxPostionUpdate(side, head ? -distance : distance);

  if (!post->IsOcclusionDetection()) {
    // The blocker has gone while this side stretched toward it.
    std::optional<glm::vec3> start = post->CheckIsBlock();
    // CheckMoveTarget comes last in the test because it reserves a place and takes a copy when it
    // succeeds. The band is taken off the ring manager only once that has worked, and the
    // detection is then run again to send it out.
    if (start && ring && ring->CheckMoveTarget(*start)) {
      if (LevelMessage* level = LevelContext::CurrentLevel())
        if (level->RingManager()) level->RingManager()->RemoveRing(ring.get());
      post->OcclusionDetectionEnable();
      return;
    }
    // Nowhere to go: the side springs back to rest so the band can be tapped again later, and
    // it presses on nothing any more.
    ReleaseAllPresses();
    if (head) ResetHeadPos();
    else ResetEndPos();
    isStartSpring = true;
    return;
  }
  isStartSpring = true;
  // LockRing does nothing for a band with no press recorded in its isLockDic, so the entries must
  // be there before the stretch arrives. The blocker changes its looks only now, when it is
  // touched.
  for (const engine::RaycastHit& hit : raycastHits)
    if (RingAni* blocker = RingProbe::BandOf(hit)) blocker->LockRing();
  DragGuideAnimationShow(head, HandleTransform(side), &post->transform());
  VibratorManager::Trigger(2);
  LevelContext::Play(AudioClipType::Scale);
}

void RingAni::RingDeformSpringing() {
  if (!isStartSpring) return;
  GlobalModelMgr* tuning = LevelContext::Tuning();
  const float step = tuning ? tuning->ringShakeValue : 10.0f;
  const float limit = tuning ? tuning->ringShakeMaxValue : 30.0f;
  // springNum counts the turning points: even while the weight climbs, odd while it falls. With
  // step 10 and limit 30, the weight goes 10, 20, 30, then down to -30.
  if (springNum % 2 == 0) {
    springVaule += step;
    SetWeight(kWobbleShape, springVaule);
    if (springVaule >= limit) ++springNum;
  }
  // This is a separate test, not an else: the step that reaches the upper limit also takes the
  // first step down, so 30 is written and replaced by 20 in the same call.
  if (springNum % 2 == 1) {
    springVaule -= step;
    SetWeight(kWobbleShape, springVaule);
    if (springVaule <= -limit) ++springNum;
  }
  // Eight turning points are four swings up and four down. The weight is then put back to zero,
  // because the last swing ends at the lower limit.
  if (springNum >= 8) {
    SetWeight(kWobbleShape, 0.0f);
    isStartSpring = false;
    springNum = 0;
  }
}

void RingAni::DragBoxPostionUpdate(E_HeadOrEnd side, float moveDistance) {
  if (side != E_HeadOrEnd::Head && side != E_HeadOrEnd::End) return;
  engine::Transform* handle = HandleTransform(side);
  if (!handle) return;
  handle->SetLocalPosition(handle->localPosition() + glm::vec3(moveDistance, 0.0f, 0.0f));
}

// ---- Lock ----

bool RingAni::IsLocked() const {
  // Entries are set to false rather than erased, so a non-empty dictionary does not mean that the
  // band is locked.
  return std::any_of(isLockDic.begin(), isLockDic.end(), [](const auto& e) { return e.second; });
}

void RingAni::PressOn(RingAni* blocker, bool pressing) {
  if (!blocker) return;
  // The press is stored on the blocker under the pressing band's own key. If two bands press on
  // one blocker, releasing the first leaves the second entry true and the blocker stays locked.
  blocker->isLockDic[this] = pressing;
}

// Greying out waits for a recorded press, so callers may offer it any band a probe has hit. Both
// posts stop taking taps, whichever side is pressed.
void RingAni::LockRing() {
  if (!IsLocked()) return;
  GlobalModelMgr* models = LevelContext::Tuning();
  if (skinnedMeshRenderer && models && models->GlobalData() && models->GlobalData()->LockMat())
    skinnedMeshRenderer->SetSharedMaterial(models->GlobalData()->LockMat());
  for (Pedestal* post : {pedestalHead.get(), pedestalEnd.get()}) {
    if (!post) continue;
    post->SetTapEnabled(false);
    post->AnimationLock();
  }
}

void RingAni::UnLockRing() {
  // Another band may still press on this one, and a band that is leaving must not get its posts
  // back.
  if (IsLocked() || leaving_) return;
  if (ring) InitColor(ring->ColorType);
  for (Pedestal* post : {pedestalHead.get(), pedestalEnd.get()}) {
    if (!post) continue;
    // Taps return only on a side that is at rest; one that is stretched out and draggable stays
    // closed even though the lock is gone.
    RefreshPostCollider(post);
    post->AnimationLoop();
  }
}

void RingAni::RefreshPostCollider(Pedestal* post) {
  if (!post) return;
  const DragBox* handle = HandleOf(post->isHead ? E_HeadOrEnd::Head : E_HeadOrEnd::End);
  // A side without a handle counts as being at rest.
  const bool sideAtRest = !handle || !handle->isDrag;
  post->SetTapEnabled(!IsLocked() && !leaving_ && sideAtRest);
}

// A pressed band can be recorded as a side's detection, as a ray hit, or both. Releasing it twice
// is harmless, as the second call writes the same false again. The records are emptied afterwards,
// so a later release cannot act on old ones.
void RingAni::ReleaseAllPresses() {
  for (RingAni* blocker : {detectionHeadRing.get(), detectionEndRing.get()}) Release(blocker);
  for (const engine::RaycastHit& hit : raycastHits) Release(RingProbe::BandOf(hit));
  detectionHeadRing.reset();
  detectionEndRing.reset();
  raycastHits.clear();
}

void RingAni::Release(RingAni* band) {
  if (!band) return;
  // The entry must be cleared first, because UnLockRing returns early while any press is left.
  band->isLockDic[this] = false;
  band->UnLockRing();
}

// ---- Drag-back ----

void RingAni::RingDragDeformUpdate(bool isHead, float x) {
  x *= kDragFactor;
  const E_HeadOrEnd side = isHead ? E_HeadOrEnd::Head : E_HeadOrEnd::End;
  float& running = isHead ? newBlendShapeValueHead : newBlendShapeValueEnd;
  const float rest = isHead ? oldMinblendShapeValueHead : oldMinblendShapeValueEnd;
  const float pinned = isHead ? oldMaxblendShapeValueHead : oldMaxblendShapeValueEnd;
  // Starts from the weight now on the mesh, so x is the movement since the last call and not the
  // total drag. Positive x lengthens the side and negative x shortens it.
  running = GetShapeWeight(side, x);
  // The mesh stays between rest and pinned. Taking min and max keeps the bounds in order, which
  // std::clamp requires, even if the pinned weight is the lower one.
  SetWeight(ShapeOf(side), std::clamp(running, std::min(rest, pinned), std::max(rest, pinned)));
  // The handle stands still when the pull goes past the pinned weight. With 40 pinned, a pull to
  // 45 leaves the mesh at 40, and moving the handle would part it from the tip.
  if (running <= pinned) DragBoxPostionUpdate(side, isHead ? -x : x);
  // Close to rest the side snaps the whole way. Blockers are looked at only after the reset, since
  // the probes start at the handles and need their final positions.
  if (running - kSnapToRest <= rest) {
    if (isHead) ResetHeadPos();
    else ResetEndPos();
    ReexamineBlockers(side);
  }
  MeshCoverUpdate();
}

// Letting go before the side is back at rest returns it to where it was pinned. The missing weight
// becomes a distance and back again: pinned at 40, now at 25, with perUnit 0.05, gives 0.75, which
// adds 15 points and moves the handle out by the same 0.75.
void RingAni::DragMouseUpUpdate(bool isHead) {
  const E_HeadOrEnd side = isHead ? E_HeadOrEnd::Head : E_HeadOrEnd::End;
  const float perUnit = LevelContext::RingMaxLength();
  if (isHead) {
    dragMoveValueHead = (oldMaxblendShapeValueHead - Weight(kHeadShape)) * perUnit;
    SetWeight(kHeadShape, GetShapeWeight(side, dragMoveValueHead));
    DragBoxPostionUpdate(side, -dragMoveValueHead);
  } else {
    dragMoveValueEnd = (oldMaxblendShapeValueEnd - Weight(kEndShape)) * perUnit;
    SetWeight(kEndShape, GetShapeWeight(side, dragMoveValueEnd));
    DragBoxPostionUpdate(side, dragMoveValueEnd);
  }
  MeshCoverUpdate();
  const float running = isHead ? newBlendShapeValueHead : newBlendShapeValueEnd;
  const float pinned = isHead ? oldMaxblendShapeValueHead : oldMaxblendShapeValueEnd;
  // The running value still holds the result of the last drag step, so it is below the pinned
  // weight only if the side had really been pulled in. Otherwise there is nothing to wobble about.
  if (running < pinned) isStartSpring = true;
}

void RingAni::ResetHeadPos() {
  SetWeight(kHeadShape, oldMinblendShapeValueHead);
  MeshCoverUpdate();
  if (dragBoxHead) dragBoxHead->SetLocalPosition(headPos);
  // The drag flag is cleared before RefreshPostCollider, which reads it to decide whether the side
  // is at rest; in the other order the post would stay closed to taps.
  if (DragBox* handle = HandleOf(E_HeadOrEnd::Head)) handle->SetDrag(false);
  if (Pedestal* post = pedestalHead.get()) {
    RefreshPostCollider(post);
    post->AnimationLoop();
  }
  GuideAnimationHide(true);
}

void RingAni::ResetEndPos() {
  SetWeight(kEndShape, oldMinblendShapeValueEnd);
  MeshCoverUpdate();
  if (dragBoxEnd) dragBoxEnd->SetLocalPosition(endPos);
  if (DragBox* handle = HandleOf(E_HeadOrEnd::End)) handle->SetDrag(false);
  if (Pedestal* post = pedestalEnd.get()) {
    // A band that is itself locked by another keeps this post closed, even though the side is back
    // at rest.
    RefreshPostCollider(post);
    post->AnimationLoop();
  }
  GuideAnimationHide(false);
}

// Runs after a side has returned to rest and frees the bands it no longer presses on. Both sides
// are probed outward from their handles, because one blocker may be held by head and end at once
// and must stay locked while either still needs it.
void RingAni::ReexamineBlockers(E_HeadOrEnd side) {
  if (!dragBoxHead || !dragBoxEnd) return;
  const glm::vec3 r = transform().right();
  const glm::vec3 f = transform().forward();
  auto h = RingProbe::Cast(dragBoxHead->position(), -r, f, kReexamineOffset);
  auto e = RingProbe::Cast(dragBoxEnd->position(), r, f, kReexamineOffset);
  RingAni* hBand = h ? RingProbe::BandOf(h->nearest) : nullptr;
  RingAni* eBand = e ? RingProbe::BandOf(e->nearest) : nullptr;
  const bool same = h && e && h->nearest.collider.get() == e->nearest.collider.get();
  const bool head = side == E_HeadOrEnd::Head;

  if (same) {
    // One blocker faces both sides, so a single side at rest is not enough; both handles must be
    // back within kAtRest.
    const bool atRest = glm::length(dragBoxHead->localPosition() - headPos) <= kAtRest &&
                        glm::length(dragBoxEnd->localPosition() - endPos) <= kAtRest;
    if (!atRest) return;
    Release(hBand);
    if (hBand != detectionHeadRing.get()) Release(head ? detectionHeadRing.get() : detectionEndRing.get());
    return;
  }
  if (head) {
    Release(hBand);
    // The recorded blocker is no longer the one in front of the head. It is released here only if
    // the end does not have the same band on record.
    if (hBand != detectionHeadRing.get() && detectionHeadRing.get() != detectionEndRing.get()) {
      Release(detectionHeadRing.get());
      detectionHeadRing.reset();
    }
    // Head and end share one recorded blocker that the head probe no longer finds. It may go only
    // if the end is at rest too; the exact comparison works because ResetEndPos writes that same
    // rest weight.
    if (detectionHeadRing && detectionEndRing && detectionHeadRing.get() == detectionEndRing.get() &&
        hBand != detectionHeadRing.get() && Weight(kEndShape) == oldMinblendShapeValueEnd) {
      Release(detectionHeadRing.get());
      detectionHeadRing.reset();
    }
  } else {
    Release(eBand);
    if (eBand != detectionEndRing.get() && detectionHeadRing.get() != detectionEndRing.get()) {
      Release(detectionEndRing.get());
      detectionEndRing.reset();
    }
    // The same rule mirrored: the shared blocker is kept while the head is still stretched.
    if (detectionHeadRing && detectionEndRing && detectionHeadRing.get() == detectionEndRing.get() &&
        eBand != detectionEndRing.get() && Weight(kHeadShape) == oldMinblendShapeValueHead) {
      Release(detectionEndRing.get());
      detectionEndRing.reset();
    }
  }
}

namespace {

// How many times the drag guide has been shown. Earlier builds kept the count under the scene's
// name in front of the key; a count found there is carried over to the shared key once.
int DragGuideCount() {
  const std::string old = DataStorage::Key(NameCode::ShowDragGuide, false);
  if (old != NameCode::ShowDragGuide && DataStorage::HasData_File(old)) {
    const int carried = DataStorage::GetData_FileInRange(old, 0, 0, kGuideShows, true);
    DataStorage::Transaction([&] {
      const int shared = DataStorage::GetData_FileInRange(NameCode::ShowDragGuide, 0, 0, kGuideShows, true);
      // The larger count wins, not the sum: a shared 1 and a carried 2 give 2. Deleting the old
      // key afterwards makes the next call skip this branch.
      DataStorage::SaveData_File<int>(NameCode::ShowDragGuide, std::max(shared, carried), true);
      DataStorage::DeleteData_File(old, true);
    });
  }
  return DataStorage::GetData_FileInRange(NameCode::ShowDragGuide, 0, 0, kGuideShows, true);
}

}  // namespace

void RingAni::DragGuideAnimationShow(bool isHead, engine::Transform* firstPos, engine::Transform* endPosT) {
  const int count = DragGuideCount();
  if (count >= kGuideShows) return;
  DataStorage::SaveData_File<int>(NameCode::ShowDragGuide, count + 1, true);
  GlobalModelMgr* models = LevelContext::Tuning();
  engine::GameObject* finger = models ? models->dragFinger.get() : nullptr;
  if (!finger || !firstPos || !endPosT) return;
  finger->SetActive(true);
  if (DragBox* handle = HandleOf(isHead ? E_HeadOrEnd::Head : E_HeadOrEnd::End)) handle->dragFinger.reset(finger);
  engine::Transform& t = finger->transform();
  // The finger is one object shared by the bands, and a tween from an earlier guide would pull it
  // along another path.
  engine::Tweens::Kill(&t, true);
  t.SetPosition(firstPos->position());
  const glm::vec3 to = endPosT->position();
  // Slides level, 0.2 above its starting height, and repeats without end, so it runs until
  // GuideAnimationHide kills it.
  engine::DOMove(t, glm::vec3(to.x, t.position().y + 0.2f, to.z), 1.0f).SetLoops(-1, engine::LoopType::Restart);
}

void RingAni::OnDisable() {
  // The looping tween belongs to the shared finger and not to this band, so disabling the band
  // would not stop it.
  GuideAnimationHide(true);
  GuideAnimationHide(false);
}

void RingAni::GuideAnimationHide(bool isHead) {
  DragBox* handle = HandleOf(isHead ? E_HeadOrEnd::Head : E_HeadOrEnd::End);
  // Only the handle that was given the finger may hide it, which makes this call harmless for any
  // other side.
  if (!handle || !handle->dragFinger) return;
  engine::GameObject* finger = handle->dragFinger.get();
  engine::Tweens::Kill(&finger->transform(), true);
  GlobalModelMgr* models = LevelContext::Tuning();
  if (models && models->dragFinger) models->dragFinger->SetActive(false);
  // Forget it, so a later rest of this side cannot hide a finger another band is showing.
  handle->dragFinger.reset();
}

// ---- Exit ----

void RingAni::Complete(bool isHead) {
  ClickGuideAnimationHide();
  if (LevelContext::TotalLevelNum() == 1)
    if (auto* tutorial = gameObject().scene()->FindObjectOfType<RingBehaviourLogic>()) tutorial->ChangeTips();
  if (meshCollider) meshCollider->SetEnabled(false);
  // Set before the releases and the slide: from here on UnLockRing and RefreshPostCollider refuse
  // to open the posts, even if another band lets go of this one.
  leaving_ = true;
  ReleaseAllPresses();
  // A guide shown for this band's pin would otherwise keep sliding over an empty spot.
  GuideAnimationHide(true);
  GuideAnimationHide(false);
  for (DragBox* handle : {HandleOf(E_HeadOrEnd::Head), HandleOf(E_HeadOrEnd::End)})
    if (handle) handle->SetDrag(false);

  // Between one and a third and two full turns. FastBeyond360 is needed for that, as the rotation
  // would otherwise take the short way to the same angle.
  const int k = engine::Random::Range(480, 720);
  engine::DOLocalRotate(transform(), glm::vec3(static_cast<float>(k), 0.0f, 0.0f), kSpinTime,
                        engine::RotateMode::FastBeyond360);

  for (Pedestal* post : {pedestalHead.get(), pedestalEnd.get()}) {
    if (!post) continue;
    for (engine::MeshRenderer* r : post->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
      r->SetEnabled(false);
    post->SetEnabled(false);
    post->SetTapEnabled(false);
    engine::GameObject* burst = LPoolManager::Release(NameCode::PoolStarExplosion);
    burst->transform().SetParent(&post->transform(), false);
    burst->transform().SetLocalPosition(glm::vec3(0.0f));
    for (engine::ParticleSystem* ps : burst->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
    // Back to its pool once played, whatever happens to the post it stands on.
    engine::Ref<engine::GameObject> done(burst);
    engine::Runtime::Current().scheduler().Invoke(kBurstLife, [done] {
      if (engine::GameObject* b = done.get()) b->SetActive(false);
    }, engine::TimeKind::Unscaled);
  }

  const float x = transform().localPosition().x + (isHead ? -1.0f : 1.0f);
  engine::Ref<RingAni> self(this);
  engine::DOLocalMoveX(transform(), x, kSlideTime).OnComplete([self] {
    RingAni* ani = self.get();
    if (!ani) return;
    Ring* band = ani->ring.get();
    // A band of a level put away during its slide is no news to the level now in play.
    if (ani->gameObject().activeInHierarchy())
      engine::TypeEventSystem::Global().Send<RemoveRingEvent>(RemoveRingEvent{band});
    // Stands outside the active test on purpose of the count: TakeDown lowers the total of the
    // copy's own level, even when that level has been put away.
    if (band && band->removeRing) {
      RemoveRing* copy = band->removeRing;
      // The copy is the band from now on; the band forgets it, as the pool may hand it out again.
      band->removeRing = nullptr;
      copy->TakeDown();
    }
    if (engine::Transform* parent = ani->transform().parent()) parent->gameObject().SetActive(false);
  });
}

void RingAni::SetBlendShapeWeight(float value, float aniTime, std::function<void()> callBack) {
  // With no time to fill, the weight is written and the callback runs before this returns. Seating
  // from the buffer uses this to have the band squeezed at once.
  if (aniTime <= 0.0f) {
    SetWeight(kEndShape, value);
    if (callBack) callBack();
    return;
  }
  engine::Ref<RingAni> self(this);
  engine::Tweens::Virtual(Weight(kEndShape), value, aniTime, [self](float w) {
    if (RingAni* ani = self.get()) ani->SetWeight(kEndShape, w);
  })
      .SetTarget(this)
      .OnComplete([callBack] {
        if (callBack) callBack();
      });
}

void RingAni::SetBlendShapeWeight(float value) { SetWeight(kEndShape, value); }

void RingAni::ClickGuideAnimationHide() {
  // The click finger belongs to the first level's tutorial, so the scene is not searched on other
  // levels.
  if (LevelContext::TotalLevelNum() != 1) return;
  if (auto* tutorial = gameObject().scene()->FindObjectOfType<RingBehaviourLogic>()) tutorial->HideClickFinger();
}
