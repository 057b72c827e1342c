#pragma once
// A bottle: takes three bands of its colour, bulges a step at each, and breaks once full.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "frame/ColorType.h"
#include "frame/IPoolInit.h"

namespace engine {
class SkinnedMeshRenderer;
}
class LevelMessage;
class Ring;

class ReceiveLinkObj : public engine::Component, public IPoolInit {
 public:
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kBreakDelay = 0.7f;
  static constexpr float kStarDelay = 0.1f;
  static constexpr float kCrackLife = 0.5f;
  static constexpr float kFlightTime = 0.4f;

  engine::Ref<LevelMessage> levelMessage;
  engine::Ref<engine::Transform> lidModel;
  engine::Ref<engine::Transform> posParent;
  std::vector<engine::Transform*> posList;
  std::deque<engine::Transform*> posQueue;
  // Bands promised to this bottle (tapped, pulled from the slots or taken from the buffer).
  int dataCount = 0;
  // Raised at the break; the place listens.
  std::vector<std::function<void()>> fullCallback;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  // Bands that have landed or been seated.
  int aniCount = 0;
  int shapeStage = 0;
  engine::Tween shakeTween;

  ::ColorType ColorType() const { return colorType_; }
  bool CanReceive() const { return canReceive_; }
  void SetCanReceive(bool on) { canReceive_ = on; }
  bool IsFull() const { return dataCount > 2 || posQueue.empty(); }
  // True from the third landing to the break.
  bool IsLeaving() const { return leaving_; }

  // Back to the fresh state when the pool hands the bottle out again.
  void InitToPool() override;

  void Init(::ColorType colorType);
  void SetColor();
  // The next free seat, or null when none is left.
  engine::Transform* GetRingPos();
  void ResetPos();
  void SetBlendShapeWeight(float aniTime, std::function<void()> callBack);
  void CheckFull();
  void Check();
  void CheckSlotsHasSameDataRing();
  void CheckBufferHasSameDataRing();
  void MoveToReceivePos();
  void Leave();
  int GetPosCount() const { return static_cast<int>(posQueue.size()); }
  // The blend-shape weights the bulge has written (0 and 1).
  float BulgeWeight(int index) const { return weights_[index == 0 ? 0 : 1]; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Break();
  void BreakEffects();
  void StarStep();
  void WriteWeight(int index, float weight);

  ::ColorType colorType_ = ::ColorType::Red;
  bool canReceive_ = false;
  bool leaving_ = false;
  float weights_[2] = {0.0f, 0.0f};
  float templateWeights_[2] = {0.0f, 0.0f};
  bool templateRead_ = false;
};
