/*
 * Fits a band with handles and posts by measuring its own collider. GenerateBox refreshes the
 * collider, moves the band to a layer of its own, casts rays both ways along its right axis, and
 * puts it on its normal layer at the end. Handles and posts come from pools and are set up anew on
 * each use. Each handle's hit point is also cast downward to find the plate that should know the
 * ring.
 */
#include "puzzle/AddPedestal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "puzzle/DragBox.h"
#include "puzzle/Pedestal.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingBoard.h"

namespace {
// A mask holds one bit per layer, so each ray tests a single layer.
constexpr int kPlacementMask = 1 << NameCode::Layer16;
constexpr int kBoardMask = 1 << NameCode::LayerRingBoard;
}  // namespace

void AddPedestal::GenerateBox(Ring* ring) {
  RingAni* ani = GetComponent<RingAni>();
  // Rays hit the collider, not the drawn mesh, so it takes the skinned shape first.
  if (ani && ani->meshCollider && ani->skinnedMeshRenderer)
    ani->meshCollider->SetMeshFromSkinned(*ani->skinnedMeshRenderer);
  // Alone on its layer, the band is all the rays below can hit.
  gameObject().SetLayer(NameCode::Layer16);
  // Has to follow the changes above and precede the rays, so that the queries see them.
  engine::Physics::SyncTransforms();

  const glm::vec3 p = transform().position();
  const glm::vec3 r = transform().right();
  PlaceHandle(ring, true);
  PlaceHandle(ring, false);
  PlacePedestal(true, p - 0.04f * r, r);
  PlacePedestal(false, p - 0.08f * r, r);

  // Set even when rays missed; left on the placement layer, this band would be hit by the rays of
  // the next one.
  gameObject().SetLayer(NameCode::Layer13);
}

void AddPedestal::PlaceHandle(Ring* ring, bool isHead) {
  const glm::vec3 p = transform().position();
  const glm::vec3 r = transform().right();
  // On a miss no handle is taken from the pool and the ring is not reported to a plate from this
  // end.
  if (!engine::Physics::Raycast(p - 0.04f * r, isHead ? r : -r, raycastHit, kRayLength, kPlacementMask,
                                engine::QueryTriggerInteraction::Ignore))
    return;
  engine::GameObject* box = LPoolManager::Release(NameCode::PoolDragBox);
  box->SetName(isHead ? "DragBoxHead" : "DragBoxEnd");
  if (DragBox* drag = box->GetComponent<DragBox>()) drag->isHead = isHead;
  box->transform().SetPosition(raycastHit.point);
  box->transform().SetParent(&transform(), true);
  box->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  // Read after the change of parent, so headPos and endPos are in the band's own space.
  if (RingAni* ani = GetComponent<RingAni>()) {
    (isHead ? ani->dragBoxHead : ani->dragBoxEnd).reset(&box->transform());
    (isHead ? ani->headPos : ani->endPos) = box->transform().localPosition();
  }
  AddToRingBoard(raycastHit.point, ring);
}

void AddPedestal::PlacePedestal(bool isHead, const glm::vec3& origin, const glm::vec3& r) {
  if (!engine::Physics::Raycast(origin, isHead ? r : -r, raycastHit, kRayLength, kPlacementMask,
                                engine::QueryTriggerInteraction::Ignore))
    return;
  RingAni* ani = GetComponent<RingAni>();
  engine::GameObject* post = LPoolManager::Release(NameCode::PoolPedestal);
  if (Pedestal* pedestal = post->GetComponent<Pedestal>()) {
    pedestal->ringAni.reset(ani);
    pedestal->isHead = isHead;
  }
  post->SetName(isHead ? "PedestalHead" : "PedestalEnd");
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  const float o = models ? models->pedestalOffset : 0.0f;
  const glm::vec3 hit = raycastHit.point;
  // Each post stands o back toward the band's middle from where the ray met the band.
  const float s = isHead ? -1.0f : 1.0f;
  post->transform().SetPosition(
      glm::vec3(hit.x + s * r.x * o, _pedestalPosY + s * r.y * o, hit.z + s * r.z * o));
  post->transform().SetParent(transform().parent(), true);
  glm::vec3 local = post->transform().localPosition();
  // Replaces the height with one relative to the parent. BandSpec seats the band's object 0.1
  // above the post spots, so -0.1 brings the post down onto them.
  local.y = -0.1f;
  post->transform().SetLocalPosition(local);
  if (ani) (isHead ? ani->pedestalHead : ani->pedestalEnd).reset(post->GetComponent<Pedestal>());
}

// Runs once per handle that was placed, so a band with both ends over one plate passes the same
// ring to AddRing twice. A plate gets its RingBoard when the first ring reaches it.
void AddPedestal::AddToRingBoard(const glm::vec3& hitPoint, Ring* ring) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(hitPoint, glm::vec3(0, -1, 0), hit, kBoardRayLength, kBoardMask,
                                engine::QueryTriggerInteraction::Ignore))
    return;
  engine::GameObject* plate = hit.gameObject();
  RingBoard* board = plate->GetComponent<RingBoard>();
  if (!board) board = plate->AddComponent<RingBoard>();
  board->AddRing(ring);
}
