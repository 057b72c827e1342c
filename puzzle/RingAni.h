#pragma once
// The stretchable model of a band: blend shape 0 stretches the end side, 1 the head side, 2 is
// the wobble. Its local x axis runs from the end side to the head side.
#include <functional>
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
class DragBox;

enum class E_HeadOrEnd { Head = 0, End = 1 };

class RingAni : public engine::Component {
 public:
  // Weight units a stretch advances per physics step.
  static constexpr float kStretchStep = 5.0f;
  // A drag step moves the weight six times the pointer's travel.
  static constexpr float kDragFactor = 6.0f;
  // A side snaps to rest once its weight is within this of the rest weight.
  static constexpr float kSnapToRest = 6.0f;
  // Spacing of the re-examination rays after a drag-back.
  static constexpr float kReexamineOffset = 0.04f;
  // The slide off the posts and the spin while it happens.
  static constexpr float kSlideTime = 0.4f;
  static constexpr float kSpinTime = 2.0f;
  // Blend weight of a copy squeezed into a bottle.
  static constexpr float kSqueezedWeight = 78.0f;
  // How long a post's star burst plays before it goes back to its pool.
  static constexpr float kBurstLife = 0.8f;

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
  // Bands that chose this one as their blocker -> whether they press on it now.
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
  float GetMoveOffset() const { return 0.0f; }

  // ---- Stretch and lock ----
  void RingDeformEnble(E_HeadOrEnd side, float distance);
  float GetShapeWeight(E_HeadOrEnd side, float number) const;
  void RingDeformUpdate(float updateNum);
  void RingDeformSpringing();
  void DragBoxPostionUpdate(E_HeadOrEnd side, float moveDistance);
  void LockRing();
  void UnLockRing();
  // True while some band presses on this one.
  bool IsLocked() const;
  // Records that this band presses (or no longer presses) on `blocker`.
  void PressOn(RingAni* blocker, bool pressing);
  // Withdraws every press of this band and unlocks the bands it held: a band that leaves
  // holds nothing.
  void ReleaseAllPresses();
  // The post of a side may take taps only while the band is not locked, the side rests and the
  // band is not leaving.
  void RefreshPostCollider(Pedestal* post);
  bool IsLeaving() const { return leaving_; }
  void SetLeaving() { leaving_ = true; }

  // ---- Drag-back ----
  void RingDragDeformUpdate(bool isHead, float moveNum);
  void DragMouseUpUpdate(bool isHead);
  void ResetHeadPos();
  void ResetEndPos();
  void DragGuideAnimationShow(bool isHead, engine::Transform* firstPos, engine::Transform* endPos);
  void GuideAnimationHide(bool isHead);

  // ---- Exit ----
  void Complete(bool isHead);
  // Tweens blend shape 0 (a copy's squeeze).
  void SetBlendShapeWeight(float value, float aniTime, std::function<void()> callBack);
  // Blend shape 0 at once.
  void SetBlendShapeWeight(float value);
  void ClickGuideAnimationHide();

  Pedestal* PostOf(E_HeadOrEnd side) const;
  DragBox* HandleOf(E_HeadOrEnd side) const;
  engine::Transform* HandleTransform(E_HeadOrEnd side) const;
  float Weight(int shape) const;
  void SetWeight(int shape, float value);

 protected:
  void FixedUpdate() override;
  // The drag guide is one finger for the whole scene: a band put away with its level (restart,
  // home) takes its guide down rather than leave it looping over the next level.
  void OnDisable() override;

 private:
  void ReexamineBlockers(E_HeadOrEnd side);
  void Release(RingAni* band);

  bool leaving_ = false;
};
