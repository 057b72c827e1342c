#pragma once
// The stretchable model of a band: blend shape 0 stretches the end side, 1 the head side, 2 is
// the wobble. Its local x axis runs from the end side to the head side.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "frame/ColorType.h"

namespace engine {
class Mesh;
class MeshCollider;
class SkinnedMeshRenderer;
}  // namespace engine
class Ring;
class Pedestal;

enum class E_HeadOrEnd { Head = 0, End = 1 };

class RingAni : public engine::Component {
 public:
  engine::Ref<::Ring> ring;
  engine::Ref<engine::Transform> dragBoxHead, dragBoxEnd;
  glm::vec3 headPos{0.0f}, endPos{0.0f};
  float oldMaxblendShapeValueEnd = 0, oldMaxblendShapeValueHead = 0;
  float oldMinblendShapeValueEnd = 0, oldMinblendShapeValueHead = 0;
  float dragMoveValueHead = 0, dragMoveValueEnd = 0;
  float newBlendShapeValueEnd = 0, newBlendShapeValueHead = 0;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<engine::Mesh> mesh;
  engine::Ref<engine::MeshCollider> meshCollider;
  engine::Ref<Pedestal> pedestalHead, pedestalEnd;
  bool isEnble = false;
  E_HeadOrEnd e_HeadOrEnd = E_HeadOrEnd::Head;
  float distance = 0, shapeWeight = 0;
  std::map<RingAni*, bool> isLockDic;
  std::vector<engine::RaycastHit> raycastHits;
  engine::Ref<RingAni> detectionHeadRing, detectionEndRing;
  bool isStartSpring = false;
  int springNum = 0;
  float springVaule = 0;

  void Init();
  void InitColor(ColorType colorType);
  void GetBlendShapeValue();
  // Lets the collider follow the band's current stretch.
  void MeshCoverUpdate();

  glm::vec3 HeadPos() const { return dragBoxHead ? dragBoxHead->localPosition() : headPos; }
  glm::vec3 EndPos() const { return dragBoxEnd ? dragBoxEnd->localPosition() : endPos; }
  void SetBlendShapeWeight(float value);
  float GetMoveOffset() const { return 0.0f; }
};
