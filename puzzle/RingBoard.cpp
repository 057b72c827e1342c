/*
 * Keeps the list of bands standing on one plate, tints the plate in a colour of the level and
 * breaks it when the list runs empty. Bands enter through AddRing and leave through the global
 * RemoveRingEvent, which reaches this plate for bands of other plates too.
 */
#include "puzzle/RingBoard.h"

#include <algorithm>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/FuncManager.h"
#include "frame/GlobalData.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "puzzle/LevelContext.h"
#include "puzzle/LevelMessage.h"
#include "services/AudioManager.h"

void RingBoard::AddRing(Ring* ring) {
  if (std::find(rings.begin(), rings.end(), ring) == rings.end()) rings.push_back(ring);
}

void RingBoard::Start() {
  // The current level comes first; the parent lookup serves a plate that starts while no current
  // level is set.
  levelMessage.reset(LevelContext::CurrentLevel());
  if (!levelMessage) levelMessage.reset(gameObject().GetComponentInParent<LevelMessage>());
  // The handler captures this, so its registration is tied to the object's destruction. A broken
  // plate is merely deactivated and stays registered.
  engine::TypeEventSystem::Global()
      .Register<RemoveRingEvent>([this](const RemoveRingEvent& e) { RemoveRing(e); })
      .UnRegisterWhenGameObjectDestroyed(&gameObject());
  meshRenderer.reset(GetComponent<engine::MeshRenderer>());
  if (meshRenderer) materials = meshRenderer->sharedMaterials();
  SetColorRdm();
}

void RingBoard::SetColorRdm() {
  if (!levelMessage || !meshRenderer) return;
  const ColorType color = levelMessage->GetColorType(engine::Random::Range(0, 9));
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  const GlobalData* palette = models ? models->GlobalData().get() : nullptr;
  const ColorTypeToColor* entry = palette ? palette->GetColorTypeToColor(color) : nullptr;
  if (!entry || !palette->BoardMat()) {
    engine::Log::Error(gameObject().Path() + ": no board material or colour entry; the plate keeps its look");
    return;
  }
  // The tint goes on a clone, because colouring the palette's shared material would recolour
  // whatever else uses it.
  auto tinted = palette->BoardMat()->Clone();
  tinted->SetColor(entry->Color);
  // Slot 0 takes the tinted face and slot 1 the outline, so the list needs at least two entries
  // before they are written; further entries stay as they were.
  if (materials.size() < 2) materials.resize(2);
  materials[0] = tinted;
  materials[1] = palette->BoardOutlineMat();
  meshRenderer->SetSharedMaterials(materials);
}

void RingBoard::RemoveRing(const RemoveRingEvent& e) {
  auto it = std::find(rings.begin(), rings.end(), e.ring);
  // A band that is not on this plate ends here. Without this return, a plate whose list is already
  // empty would break, or break again, on another band's exit.
  if (it == rings.end()) return;
  rings.erase(it);
  if (!rings.empty()) return;
  LPoolManager::Release(NameCode::PoolGlassBrokenVFX, transform().position());
  if (AudioManager* audio = FuncManager::FindManager<AudioManager>())
    audio->PlayAudioEffect(AudioClipType::GlassBreak, 0.5f, false);
  gameObject().SetActive(false);
}
