/*
 * Runs one bottle from pool to break. Init gathers the seats and dresses the model; Check then
 * opens the bottle and pulls in waiting bands of its colour, first from the buffer and then from
 * the slots. CheckFull counts landings until the third starts Leave, whose timed sequence sends
 * off the stars and then calls Break, which tells the listeners and switches the object off. A
 * reused bottle needs InitToPool before Init, because Init appends to the seat lists.
 */
#include "puzzle/ReceiveLinkObj.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/CustomTools.h"
#include "frame/FuncManager.h"
#include "frame/GlobalData.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/ILevelHud.h"
#include "frame/NameCode.h"
#include "frame/UIManager.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/Ring.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "services/AudioManager.h"

namespace {
// Null when the model manager or its data is absent. Both callers cope: SetColor logs and keeps
// the current materials, BreakEffects falls back to white.
const ColorTypeToColor* Palette(ColorType c) {
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  if (!models || !models->GlobalData()) return nullptr;
  return models->GlobalData()->GetColorTypeToColor(c);
}

// A model mesh without the two bulge shapes gets them: a swell of the middle (0) and of the
// upper part (1), so any cylinder can stand in for the bottle.
void EnsureBulgeShapes(engine::SkinnedMeshRenderer& renderer) {
  std::shared_ptr<engine::Mesh> mesh = renderer.sharedMesh();
  if (!mesh || mesh->blendShapeCount() >= 2) return;
  // The shapes go onto a copy, so other renderers sharing the source mesh stay as they are. A
  // reused bottle already carries a copy with two shapes and returns early above.
  auto own = std::make_shared<engine::Mesh>(*mesh);
  own->blendShapes.clear();
  own->RecalculateBounds();
  const float low = own->bounds.min.y, high = own->bounds.max.y;
  // The floor keeps the division below finite for a flat mesh.
  const float span = std::max(high - low, 1e-4f);
  std::vector<glm::vec3> middle, upper;
  for (const glm::vec3& p : own->positions) {
    const float t = (p.y - low) / span;
    const glm::vec3 out(p.x, 0.0f, p.z);
    // The offset runs straight out from the vertical axis. The swell is a triangle over height:
    // nothing at t = 0 and t = 1, a quarter of the radius at t = 0.5.
    middle.push_back(out * (0.25f * (1.0f - std::abs(2.0f * t - 1.0f))));
    // This one grows with height instead, from nothing at the bottom to 0.3 of the radius at the
    // top.
    upper.push_back(out * (0.3f * t));
  }
  own->AddBlendShape("Bulge", std::move(middle));
  own->AddBlendShape("BulgeTop", std::move(upper));
  renderer.SetSharedMesh(own);
}
}  // namespace

// leaving_ must drop here, since Leave returns at once while it is set. The weights go back to the
// values SetColor read before the first bulge; a bottle that has never been through SetColor has
// none to restore.
void ReceiveLinkObj::InitToPool() {
  engine::Tweens::Kill(&transform());
  engine::Tweens::Kill(this);
  posList.clear();
  posQueue.clear();
  dataCount = 0;
  aniCount = 0;
  shapeStage = 0;
  shakeTween = {};
  canReceive_ = false;
  leaving_ = false;
  fullCallback.clear();
  if (templateRead_) {
    for (int i = 0; i < 2; ++i) WriteWeight(i, templateWeights_[i]);
  }
}

// Throws when there is no "PosParent" child, as there would be no seats; a missing "Lid" is
// tolerated. The colour has to be stored before SetColor, which reads it from the field.
void ReceiveLinkObj::Init(::ColorType colorType) {
  posParent.reset(nullptr);
  lidModel.reset(nullptr);
  for (engine::Transform* child : transform().children()) {
    if (child->gameObject().name() == "PosParent") posParent.reset(child);
    if (child->gameObject().name() == "Lid") lidModel.reset(child);
  }
  if (!posParent) throw std::runtime_error(gameObject().Path() + ": the bottle has no child \"PosParent\"");
  if (lidModel) {
    glm::vec3 p = lidModel->localPosition();
    lidModel->SetLocalPosition({p.x, 7.0f, p.z});
    lidModel->SetLocalScale(glm::vec3(0.0f));
  }
  for (engine::Transform* seat : posParent->children()) posList.push_back(seat);
  for (engine::Transform* seat : posList) posQueue.push_back(seat);
  colorType_ = colorType;
  SetColor();
  levelMessage.reset(LevelContext::CurrentLevel());
  // Outside a running game (tests, tools) the bottle belongs to the level that placed it.
  if (!levelMessage)
    for (engine::Transform* t = transform().parent(); t && !levelMessage; t = t->parent())
      levelMessage.reset(t->gameObject().GetComponent<LevelMessage>());
}

// A missing "Model" is logged and leaves the renderer null, which WriteWeight and BreakEffects
// both check for.
void ReceiveLinkObj::SetColor() {
  skinnedMeshRenderer.reset(nullptr);
  for (engine::SkinnedMeshRenderer* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    if (r->gameObject().name() == "Model") {
      skinnedMeshRenderer.reset(r);
      break;
    }
  if (!skinnedMeshRenderer) {
    engine::Log::Error(gameObject().Path() + ": the bottle has no skinned \"Model\"");
    return;
  }
  // Has to come before the weights are read, so that indices 0 and 1 exist on the mesh.
  EnsureBulgeShapes(*skinnedMeshRenderer);
  // Read once in the object's life: on later uses the renderer might hold a bulged weight, which
  // must not become the template.
  if (!templateRead_) {
    for (int i = 0; i < 2; ++i) templateWeights_[i] = skinnedMeshRenderer->GetBlendShapeWeight(i);
    templateRead_ = true;
  }
  for (int i = 0; i < 2; ++i) weights_[i] = skinnedMeshRenderer->GetBlendShapeWeight(i);
  if (const ColorTypeToColor* entry = Palette(colorType_)) skinnedMeshRenderer->SetSharedMaterials(entry->ReceiveObjMat);
  else engine::Log::Error(gameObject().Path() + ": no palette entry for the bottle's colour");
}

// Seats are handed out in the child order of "PosParent". A seat taken is not returned to the
// queue; only InitToPool followed by Init fills it again.
engine::Transform* ReceiveLinkObj::GetRingPos() {
  if (posQueue.empty()) {
    engine::Log::Error(gameObject().Path() + ": no free seat left in the bottle");
    return nullptr;
  }
  engine::Transform* seat = posQueue.front();
  posQueue.pop_front();
  return seat;
}

void ReceiveLinkObj::ResetPos() {
  // The shake loops without end and writes the position, so it has to stop before the bottle is
  // put back on its place.
  shakeTween.Kill();
  transform().SetLocalPosition(glm::vec3(0.0f));
}

// weights_ is what the bulge tween reads back, so it is updated even when there is no renderer.
void ReceiveLinkObj::WriteWeight(int index, float weight) {
  weights_[index] = weight;
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(index, weight);
}

// The stage picks shape, target and shake. Stage 0 drives shape 0 to shape1 with vibrato 10, stage
// 1 drives shape 1 to shape2 with 30, and later stages drive shape 1 on to shape3 with 100.
// Without the tuning object each target is 0.1. The tween is tied to this component, so Break and
// InitToPool can kill it.
void ReceiveLinkObj::SetBlendShapeWeight(float aniTime, std::function<void()> callBack) {
  const GlobalModelMgr* tuning = GlobalModelMgr::Instance();
  int shape = 1;
  float target = tuning ? tuning->shape3 : 0.1f;
  int vibrato = 100;
  if (shapeStage == 0) {
    shape = 0;
    target = tuning ? tuning->shape1 : 0.1f;
    vibrato = 10;
  } else if (shapeStage == 1) {
    target = tuning ? tuning->shape2 : 0.1f;
    vibrato = 30;
  }
  engine::Tweens::To([this, shape] { return weights_[shape]; }, [this, shape](float w) { WriteWeight(shape, w); },
                     target, aniTime)
      .SetTarget(this)
      .OnComplete([callBack] {
        if (callBack) callBack();
      });
  // One tremble at a time: an older one would keep jittering the bottle off its place.
  shakeTween.Kill();
  shakeTween = engine::DOShakePosition(transform(), 0.2f, 0.15f, vibrato, 90.0f, true).SetLoops(-1);
  ++shapeStage;
}

// Both conditions must hold: three bands counted and no seat left. Leave runs the level's state
// check itself, hence the early return.
void ReceiveLinkObj::CheckFull() {
  ++aniCount;
  if (aniCount == 3 && posQueue.empty()) {
    Leave();
    return;
  }
  // Every landing may have been the level's last move.
  if (levelMessage && levelMessage->SlotMgr()) levelMessage->SlotMgr()->CheckGameState();
}

void ReceiveLinkObj::Check() {
  canReceive_ = true;
  // Copies of this colour may have been parked while the bottle was sliding in.
  CheckBufferHasSameDataRing();
  // The buffer step raises aniCount as it launches bands, so the bottle may be complete already;
  // the slots are then left alone.
  if (posQueue.empty() && aniCount == 3) {
    Leave();
    return;
  }
  CheckSlotsHasSameDataRing();
}

// Asks for bands of this colour, passing the number of free seats. With no slot manager nothing
// happens; with no matching band the level state is checked instead, since no landing will follow
// to do it.
void ReceiveLinkObj::CheckSlotsHasSameDataRing() {
  ::SlotMgr* slots = levelMessage ? levelMessage->SlotMgr() : nullptr;
  if (!slots) return;
  std::optional<std::vector<Ring*>> list = slots->ReceiveObjGetSaveDataRing(colorType_, GetPosCount());
  if (!list || list->empty()) {
    slots->CheckGameState();
    return;
  }
  for (Ring* ring : *list) {
    // A band that already has a bottle was counted when it was promised, so dataCount must not
    // rise for it again.
    if (!ring->receiveLinkObj) {
      ring->receiveLinkObj = this;
      ++dataCount;
    }
    // The link is cut on both sides, leaving the slot empty and the band without a slot before it
    // flies.
    if (Slot* slot = ring->CurrentSlot()) {
      slot->Ring.reset(nullptr);
      ring->SetCurrentSlot(nullptr);
    }
    // A band still deforming is claimed and taken out of its slot, but its flight does not start
    // here.
    if (ring->ringDeformCompleted) {
      ring->MoveToReceiveObj(this, true);
    }
  }
  slots->AddOrRemoveRing(false, nullptr, *list);
}

void ReceiveLinkObj::CheckBufferHasSameDataRing() {
  ::BufferMgr* buffer = levelMessage ? levelMessage->BufferMgr() : nullptr;
  if (!buffer) return;
  std::optional<std::vector<Ring*>> list = buffer->ReceiveObjGetSaveDataRing(colorType_);
  // Seats and promises can differ, so the smaller allowance wins. With dataCount 2 and two seats
  // free, room is 1: of three parked bands the first flies and the other two go back to the front
  // of the buffer. A room of zero or less sends all of them back.
  if (!list || list->empty()) return;
  // Never more than the bottle still has room for; the rest stay parked, in their order.
  int room = std::min(GetPosCount(), 3 - dataCount);
  std::vector<Ring*> extra;
  for (Ring* ring : *list) {
    if (room-- <= 0) {
      extra.push_back(ring);
      continue;
    }
    ++aniCount;
    ++dataCount;
    ring->receiveLinkObj = this;
    ring->MoveToReceiveObjFrowBuffer(this);
  }
  buffer->rings.insert(buffer->rings.begin(), extra.begin(), extra.end());
}

// The bottle stays closed during the slide, because Check sets canReceive_ only on arrival. Until
// then the row's matching skips it and IsAllObjNoFull answers false.
void ReceiveLinkObj::MoveToReceivePos() {
  engine::Tweens::Kill(&transform());
  engine::DOLocalMove(transform(), glm::vec3(0.0f), kSlideTime).SetEase(engine::Ease::Linear).OnComplete([this] {
    Check();
  });
}

// CheckFull and Check can both get here, so the flag lets the sequence start once. Times count
// from the start: StarStep at 0.1 s, Break at 0.7 s.
void ReceiveLinkObj::Leave() {
  if (leaving_) return;
  leaving_ = true;
  if (levelMessage && levelMessage->SlotMgr()) levelMessage->SlotMgr()->CheckGameState();
  engine::Sequence seq = engine::Tweens::NewSequence();
  if (lidModel) seq.Append(engine::DOScale(*lidModel, 0.0f, kStarDelay));
  else seq.AppendInterval(kStarDelay);
  seq.AppendCallback([this] { StarStep(); });
  seq.InsertCallback(kBreakDelay, [this] { Break(); });
  // The target is the game object, not the transform or this component, so the kills inside Break
  // do not hit the sequence that is calling it.
  seq.SetTarget(&gameObject());
}

void ReceiveLinkObj::StarStep() {
  if (!gameObject().activeInHierarchy()) return;  // its level was put away mid-break
  // The row may outlive this bottle (it breaks while the stars are still in the air).
  engine::Ref<LevelMessage> level = levelMessage;
  // Runs when the stars land, not now. The count drops first and the new value is returned, so 5
  // bottles left reports 4; an empty result means nothing was counted.
  auto landed = [level]() -> std::optional<float> {
    ReceiveLinkObjMgr* row = level ? level->ReceiveLinkObjMgr() : nullptr;
    // Stars of a level put away before they landed say nothing of the level now in play.
    if (!row || !row->gameObject().activeInHierarchy()) return std::nullopt;
    row->UpdateCurrentCount();
    return row->GetColorsCount();
  };
  if (ILevelHud* hud = UIManager::FindPanel<ILevelHud>()) {
    hud->FlyStarsToAlbum(transform().position(), std::move(landed), &gameObject());
  } else {
    // No HUD to fly to (tools, tests): the count still moves when the stars would have landed.
    engine::Tweens::DelayedCall(ILevelHud::kStarFlightTime, [landed] { landed(); }, false).SetTarget(&gameObject());
  }
}

void ReceiveLinkObj::Break() {
  // A bottle of a level put away mid-break goes quietly: its effects would play over the next.
  if (gameObject().activeInHierarchy()) BreakEffects();

  // Nothing of this bottle may keep running on a pooled, inactive object.
  engine::Tweens::Kill(&transform());
  engine::Tweens::Kill(this);
  shakeTween = {};

  // Its bands go with it, back to their pool: a bottle handed out again starts empty.
  for (Ring* copy : GetComponentsInChildren<Ring>(true)) copy->gameObject().SetActive(false);

  // Listeners must run before the object is switched off, because OnDisable clears the list.
  // Calling them from a copy keeps the loop valid if one of them changes fullCallback.
  std::vector<std::function<void()>> listeners = fullCallback;
  for (auto& fn : listeners)
    if (fn) fn();
  gameObject().SetActive(false);
}

// Needs the bottle still in place, since it reads its position and materials. Both effects come
// from pools.
void ReceiveLinkObj::BreakEffects() {
  const glm::vec3 at = transform().position();
  const ColorTypeToColor* entry = Palette(colorType_);

  engine::GameObject* crack = LPoolManager::Release(NameCode::PoolBottleCrack, at);
  std::shared_ptr<engine::Material> coloured;
  if (skinnedMeshRenderer && skinnedMeshRenderer->sharedMaterials().size() > 1)
    coloured = skinnedMeshRenderer->sharedMaterials()[1];
  for (engine::Transform* child : crack->transform().children())
    if (auto* r = child->gameObject().GetComponent<engine::Renderer>()) r->SetSharedMaterial(coloured);
  // Back to its pool, not destroyed: the pool would otherwise hand out a dead object.
  engine::Ref<engine::GameObject> crackRef(crack);
  // Unscaled time returns the crack after half a second even if game time is slowed or paused.
  engine::Runtime::Current().scheduler().Invoke(kCrackLife, [crackRef] {
    if (engine::GameObject* c = crackRef.get()) c->SetActive(false);
  }, engine::TimeKind::Unscaled);

  engine::GameObject* water = LPoolManager::Release(NameCode::PoolWaterBlast, at + glm::vec3(0.0f, 1.5f, 0.0f));
  std::vector<engine::ParticleSystem*> systems = water->GetComponentsInChildren<engine::ParticleSystem>(true);
  // Colours are set before Play, so the first particles already carry them.
  const glm::vec4 colour = entry ? entry->Color : glm::vec4(1.0f);
  for (engine::ParticleSystem* ps : systems) ps->main.startColor = colour;
  if (systems.size() > 2) {
    engine::Gradient g;
    // The hue stays constant while alpha rises from 0 to about 0.96 at 34% of a particle's life
    // and fades back to 0.
    g.SetKeys({{glm::vec3(colour), 0.0f}, {glm::vec3(colour), 1.0f}}, {{0.0f, 0.0f}, {0.9647059f, 0.342f}, {0.0f, 1.0f}});
    systems[2]->colorOverLifetime.enabled = true;
    systems[2]->colorOverLifetime.color = g;
  }
  for (engine::ParticleSystem* ps : systems) ps->Play(false);

  if (AudioManager* audio = FuncManager::FindManager<AudioManager>()) audio->PlayAudioEffect(AudioClipType::BottleBroken, 1.0f, false);
  CustomTools::Vibrate().Trigger(IVibrate::VibrateType::VibrateShort, -1);
}

// A bottle switched off mid-break thus no longer calls its place. The place adds its listener
// again each time it takes a bottle from the pool.
void ReceiveLinkObj::OnDisable() { fullCallback.clear(); }
void ReceiveLinkObj::OnDestroy() { fullCallback.clear(); }
