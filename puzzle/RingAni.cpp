#include "puzzle/RingAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/GlobalData.h"
#include "frame/GlobalModelMgr.h"
#include "puzzle/Ring.h"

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
  oldMinblendShapeValueEnd = skinnedMeshRenderer->GetBlendShapeWeight(engine::MeshFactory::kStretchEnd);
  oldMinblendShapeValueHead = skinnedMeshRenderer->GetBlendShapeWeight(engine::MeshFactory::kStretchHead);
}

void RingAni::InitColor(ColorType colorType) {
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
  if (skinnedMeshRenderer && meshCollider) meshCollider->SetMeshFromSkinned(*skinnedMeshRenderer);
}

void RingAni::SetBlendShapeWeight(float value) {
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(engine::MeshFactory::kStretchEnd, value);
}
