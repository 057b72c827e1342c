#pragma once
// A post a band is wrapped around; its first child is the bobbing pillar. A tap on it probes
// along the band: a free band leaves, a blocked one stretches up to its blocker and pins it.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "frame/IPoolInit.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class Transform;
}  // namespace engine
class RingAni;

class Pedestal : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::ITriggerHandler,
                 public IPoolInit {
 public:
  // Local depth of the pillar's dip at a tap.
  static constexpr float kDipY = -0.326f;
  static constexpr float kDipTime = 0.1f;
  // Posts closer than this share a spot.
  static constexpr float kSharedSpotRadius = 0.05f;
  static constexpr const char* kTapAreaName = "TapArea";

  engine::Ref<RingAni> ringAni;
  bool isHead = false;
  // Pinned: the band's other post is hidden under a higher band's post.
  bool isCollider = false;
  bool isComplete = false;
  glm::vec3 oldPotion{0.0f};
  engine::Ref<engine::Transform> headPillar;
  // The lower bands' posts this post has hidden.
  std::vector<engine::Ref<engine::GameObject>> colliders;
  engine::Ref<engine::Transform> otherDrag;
  // The posts this post has pinned.
  std::vector<engine::Ref<engine::CapsuleCollider>> disCollider;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "isHead", isHead); }

  // A post handed out again (say, one hidden at a shared spot of an earlier level) starts as a
  // fresh post: shown, tappable, pinning and hiding nothing.
  void InitToPool() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The tap's probe: the copy's start position when the way is clear.
  std::optional<glm::vec3> CheckIsBlock();
  void OcclusionDetectionEnable();
  bool IsOcclusionDetection();
  void LayerDetectionEnable();
  void ShowPedestal();
  void ShowOtherPedestal();
  void AnimationLoop();
  void AnimationDown();
  void AnimationLock();

  engine::CapsuleCollider* Capsule() const;
  // The post's collider and its wider tap area, on or off together.
  void SetTapEnabled(bool on);
  Pedestal* Other() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool started_ = false;
  struct Probe;
  std::optional<Probe> Cast() const;
};
