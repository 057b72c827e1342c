#include "puzzle/Pedestal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/ExtendTools.h"
#include "frame/GameManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/NameCode.h"
#include "puzzle/DragBox.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "puzzle/RingProbe.h"
#include "services/VibratorManager.h"

struct Pedestal::Probe {
  RingProbe::Result result;
  RingAni* band = nullptr;
  bool clear = false;
};

namespace {
E_HeadOrEnd SideOf(const Pedestal& p) { return p.isHead ? E_HeadOrEnd::Head : E_HeadOrEnd::End; }

void LogTap(const Pedestal& p) { engine::Log::Info(p.isHead ? "点击了头底座" : "点击了尾底座"); }
}  // namespace

engine::CapsuleCollider* Pedestal::Capsule() const { return GetComponent<engine::CapsuleCollider>(); }

void Pedestal::SetTapEnabled(bool on) {
  if (engine::CapsuleCollider* c = Capsule()) c->SetEnabled(on);
  // The wider tap area goes with it: left on above a post shown again at a shared spot, it would
  // take the taps meant for that post.
  for (engine::Transform* child : transform().children())
    if (child->gameObject().name() == kTapAreaName)
      if (auto* area = child->gameObject().GetComponent<engine::Collider>()) area->SetEnabled(on);
}

Pedestal* Pedestal::Other() const {
  if (!ringAni) return nullptr;
  return isHead ? ringAni->pedestalEnd.get() : ringAni->pedestalHead.get();
}

void Pedestal::InitToPool() {
  isCollider = false;
  isComplete = false;
  colliders.clear();
  disCollider.clear();
  otherDrag.reset();
  ringAni.reset();
  SetEnabled(true);
  SetTapEnabled(true);
  for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(true);
  for (engine::Transform* child : transform().children()) engine::Tweens::Kill(child);
  if (headPillar) headPillar->SetLocalPosition(oldPotion);
}

void Pedestal::OnEnable() {
  // A post shown again (its higher band has left) bobs again.
  if (started_) AnimationLoop();
}

void Pedestal::OnDisable() {
  // Nothing keeps running on a hidden or departed post.
  if (headPillar) engine::Tweens::Kill(headPillar.get());
}

void Pedestal::Start() {
  started_ = true;
  if (!transform().children().empty()) {
    // The pillar is the first child; the tap area comes after it.
    headPillar.reset(transform().children().front());
    oldPotion = headPillar->localPosition();
  }
  AnimationLoop();
}

// ---- The tap ----

void Pedestal::OnPointerDown(engine::PointerEventData&) {
  if (GameManager::gameState != GameState::Playing || ExtendTools::IsClickUI()) return;
  // The wider tap area below the post answers only while the post itself takes taps.
  if (engine::CapsuleCollider* c = Capsule(); !c || !c->enabled()) return;
  if (!ringAni || !ringAni->ring) return;
  Ring* band = ringAni->ring.get();
  LevelMessage* level = LevelContext::CurrentLevel();
  RingManager* board = level ? level->RingManager() : nullptr;
  const bool listed = board && std::any_of(board->rings.begin(), board->rings.end(),
                                           [band](const engine::Ref<Ring>& r) { return r.get() == band; });
  if (!listed) engine::Log::Error("已移除！！！！！！！！！！！！！！");
  ringAni->ClickGuideAnimationHide();
  VibratorManager::Trigger(0);

  std::optional<glm::vec3> start = CheckIsBlock();
  if (!start || isCollider) {
    OcclusionDetectionEnable();
    return;
  }
  if (band->CheckMoveTarget(*start)) {
    OcclusionDetectionEnable();
    if (board) board->RemoveRing(band);
  }
}

std::optional<Pedestal::Probe> Pedestal::Cast() const {
  if (!ringAni) return std::nullopt;
  engine::Transform* handle = ringAni->HandleTransform(SideOf(*this));
  if (!handle) return std::nullopt;
  const engine::Transform& model = ringAni->transform();
  const glm::vec3 r = model.right();
  const GlobalModelMgr* tuning = LevelContext::Tuning();
  const float a = tuning ? tuning->occlusionDetectionTopDownOffset : 0.1f;
  std::optional<RingProbe::Result> hit = RingProbe::Cast(handle->position(), isHead ? -r : r, model.forward(), a);
  if (!hit) return std::nullopt;
  Probe p{*hit, RingProbe::BandOf(hit->nearest), false};
  p.clear = p.band == ringAni.get();
  return p;
}

std::optional<glm::vec3> Pedestal::CheckIsBlock() {
  LogTap(*this);
  std::optional<Probe> p = Cast();
  // A probe that meets nothing at all has nothing in its way either.
  if (p && !p->clear) return std::nullopt;
  Pedestal* other = Other();
  const glm::vec3 far = other ? other->transform().position() : transform().position();
  return isHead ? far - glm::vec3(1.0f, 0.0f, 0.0f) : far + glm::vec3(1.0f, 0.0f, 0.0f);
}

bool Pedestal::IsOcclusionDetection() {
  std::optional<Probe> p = Cast();
  return p && !p->clear;
}

void Pedestal::OcclusionDetectionEnable() {
  LevelContext::Play(AudioClipType::ClickLink);
  LogTap(*this);
  if (!ringAni) return;
  RingAni& band = *ringAni;
  const E_HeadOrEnd side = SideOf(*this);
  std::optional<Probe> p = Cast();
  DragBox* handle = band.HandleOf(side);

  if (!p || p->clear) {
    float d = 0.0f;
    if (p) d = p->result.centre ? p->result.centre->distance : p->result.nearest.distance;
    else if (band.dragBoxHead && band.dragBoxEnd)
      d = glm::length(band.dragBoxHead->position() - band.dragBoxEnd->position());
    if (!isCollider) {
      // Set before the stretch starts, so the band stops being an obstacle at once.
      isComplete = true;
      band.SetLeaving();
    }
    band.RingDeformEnble(side, d);
    if (!isCollider) {
      // A leaving band has nothing to drag: its handle stays off and takes no tap meant for a
      // post beside it.
      for (Pedestal* post : {this, Other()})
        if (post) post->SetTapEnabled(false);
      ShowPedestal();
      ShowOtherPedestal();
    }
  } else if (isCollider) {
    // A pinned post only wobbles its band: it records no blocker, no lock and no draggable
    // side, so it can never leave a lock behind that nothing releases.
    band.RingDeformEnble(side, p->result.nearest.distance);
  } else {
    (isHead ? band.detectionHeadRing : band.detectionEndRing).reset(p->band);
    band.RingDeformEnble(side, p->result.nearest.distance);
    if (handle) handle->SetDrag(true);
    band.PressOn(p->band, true);
    if (std::find(band.raycastHits.begin(), band.raycastHits.end(), p->result.nearest) == band.raycastHits.end())
      band.raycastHits.push_back(p->result.nearest);
  }
  if (!isCollider) AnimationDown();
}

// ---- Shared spots ----

void Pedestal::OnTriggerEnter(engine::Collider&) {
  // A post of a band on its way out hides nothing; its tap area still touches the posts around it.
  if (ringAni && !ringAni->IsLeaving()) LayerDetectionEnable();
}

void Pedestal::LayerDetectionEnable() {
  if (!ringAni) return;
  engine::Transform* mine = ringAni->HandleTransform(SideOf(*this));
  if (!mine) return;
  const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(
      transform().position(), kSharedSpotRadius, 1 << NameCode::Layer13, engine::QueryTriggerInteraction::Collide);
  for (engine::Collider* c : found) {
    Pedestal* q = c->gameObject().GetComponent<Pedestal>();
    if (!q || q == this || !q->ringAni) continue;
    engine::Transform* theirs = q->ringAni->HandleTransform(SideOf(*this));
    otherDrag.reset(theirs);
    if (!theirs || !(theirs->position().y < mine->position().y)) continue;
    engine::GameObject* hidden = &q->gameObject();
    if (std::none_of(colliders.begin(), colliders.end(), [hidden](const auto& g) { return g.get() == hidden; }))
      colliders.emplace_back(hidden);
    if (Pedestal* partner = q->Other())
      if (engine::CapsuleCollider* pc = partner->Capsule()) disCollider.emplace_back(pc);
    for (const auto& pinned : disCollider)
      if (pinned)
        if (Pedestal* post = pinned->gameObject().GetComponent<Pedestal>()) post->isCollider = true;
    hidden->SetActive(false);
  }
}

void Pedestal::ShowPedestal() {
  if (colliders.empty()) return;
  SetTapEnabled(false);
  for (const auto& go : colliders)
    if (go) go->SetActive(true);
  for (const auto& pinned : disCollider)
    if (pinned)
      if (Pedestal* post = pinned->gameObject().GetComponent<Pedestal>()) post->isCollider = false;
  colliders.clear();
  disCollider.clear();
}

void Pedestal::ShowOtherPedestal() {
  if (Pedestal* other = Other()) other->ShowPedestal();
}

// ---- The pillar ----

void Pedestal::AnimationLoop() {
  if (!headPillar) return;
  engine::Tweens::Kill(headPillar.get());
  const GlobalModelMgr* tuning = LevelContext::Tuning();
  const float lift = tuning ? tuning->pedestalAniOffset : 0.1f;
  engine::DOLocalMoveY(*headPillar, oldPotion.y + lift, engine::Random::Range(0.3f, 0.5f))
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void Pedestal::AnimationDown() {
  if (!headPillar) return;
  engine::Tweens::Kill(headPillar.get());
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.Append(engine::DOLocalMoveY(*headPillar, kDipY, kDipTime).SetEase(engine::Ease::OutExpo));
  seq.Append(engine::DOLocalMoveY(*headPillar, oldPotion.y, kDipTime));
  seq.SetTarget(headPillar.get());
}

void Pedestal::AnimationLock() {
  if (!headPillar) return;
  engine::Tweens::Kill(headPillar.get());
  engine::DOLocalMoveY(*headPillar, oldPotion.y, kDipTime);
}
