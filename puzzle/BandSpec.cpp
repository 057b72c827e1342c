#include "puzzle/BandSpec.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshSpec.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/GlobalModelMgr.h"
#include "frame/NameCode.h"
#include "puzzle/RingAni.h"

namespace {
// The offset the posts are placed with when no GlobalModelMgr is around (template tools, tests).
constexpr float kDefaultPedestalOffset = 0.055f;
// The game scene's ringMaxLength: one unit of blend weight stretches a side this far, so a tap's
// stretch takes several physics steps at five weight units a step.
constexpr float kDefaultRingMaxLength = 0.08f;
}  // namespace

void BandSpec::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "end", end);
  engine::Visit(v, "head", head);
  engine::Visit(v, "height", height);
  engine::Visit(v, "stretchLength", stretchLength);
}

float BandSpec::LoopPostDistance(float spotDistance, float pedestalOffset) {
  // A ray from the middle meets the loop's inner wall at postDistance/2 + loopRadius - tube;
  // the post goes pedestalOffset back from there.
  return std::max(spotDistance - 2.0f * (kLoopRadius - kTubeRadius - pedestalOffset), 0.0f);
}

void BandSpec::Expand() {
  if (GetComponentInChildren<RingAni>(true)) return;
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  const float offset = models ? models->pedestalOffset : kDefaultPedestalOffset;

  const glm::vec3 mid = 0.5f * (end + head);
  transform().SetLocalPosition(glm::vec3(mid.x, end.y + kPostDrop, mid.z));
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));

  const glm::vec2 flat(head.x - end.x, head.z - end.z);
  const float length = glm::length(flat);
  engine::GameObject* model = gameObject().scene()->CreateObject("RingModel", &transform());
  model->transform().SetLocalPosition(glm::vec3(0.0f, height - kPostDrop, 0.0f));
  // Local x runs from the end spot to the head spot.
  model->transform().SetLocalRotation(glm::angleAxis(std::atan2(-flat.y, flat.x), glm::vec3(0, 1, 0)));
  model->SetLayer(NameCode::Layer13);

  engine::MeshSpec spec;
  spec.kind = "tubeLoop";
  spec.postDistance = LoopPostDistance(length, offset);
  spec.loopRadius = kLoopRadius;
  spec.radius = kTubeRadius;
  spec.segments = 10;
  spec.tubeSides = 8;
  // Every band maps weight to distance alike: its full stretch is 100 units of ringMaxLength.
  spec.stretchLength =
      stretchLength > 0.0f ? stretchLength : 100.0f * (models ? models->ringMaxLength : kDefaultRingMaxLength);
  model->AddComponent<engine::SkinnedMeshRenderer>()->SetMeshSpec(spec);
  model->AddComponent<engine::MeshCollider>();
  model->AddComponent<RingAni>();
}
