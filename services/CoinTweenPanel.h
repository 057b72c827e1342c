#pragma once
// The coin and star fly: a pool of flying images below this UI object, and the split of an
// amount over a burst of them. Listeners of onReceivedCoin are told each coin's share as it
// lands.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class CoinTween;

class CoinTweenPanel : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr int kBurstCount = 30;

  // One flying image carrying a CoinTween and an image.
  engine::Ref<engine::GameObject> coinTweenTemplate;
  engine::Ref<engine::Transform> tweenParentTrans;
  std::vector<engine::Ref<CoinTween>> coinTweens;
  engine::Ref<engine::RectTransform> tempRect;
  engine::RenderMode canvasRenderMode = engine::RenderMode::ScreenSpaceOverlay;
  engine::Ref<engine::Transform> bezierControlPoint;
  // Told of each share as its coin lands.
  std::vector<std::function<void(int)>> onReceivedCoin;

  // A burst of 30 (or coinCount) coins from a world point. A duration of 0 or less lands the
  // whole burst at once, without images.
  void ShowCoins(const glm::vec3& startPos, engine::Transform* targetTrans, int coinAmount, int type,
                 Action onComplete = nullptr, float duration = 1.0f);
  void ShowCoins(const glm::vec3& startPos, engine::Transform* targetTrans, int coinAmount, int type,
                 int coinCount, Action onComplete = nullptr, float duration = 1.0f);
  // The same from an anchored position in this panel's space (placed through tempRect).
  void ShowCoins(const glm::vec2& anchorPos, engine::Transform* targetTrans, int coinAmount, int type,
                 Action onComplete = nullptr, float duration = 1.0f);
  void ShowCoins(const glm::vec2& anchorPos, engine::Transform* targetTrans, int coinAmount, int type,
                 int coinCount, Action onComplete = nullptr, float duration = 1.0f);
  // One coin at speed factor acce; null when it landed at once (duration of 0 or less).
  CoinTween* ShowSingleCoin(const glm::vec3& startPos, engine::Transform* targetTrans, int coinAmount, int type,
                            float acce, Action onComplete = nullptr, float duration = 1.0f);
  CoinTween* ShowSingleCoin(const glm::vec2& anchorPos, engine::Transform* targetTrans, int coinAmount,
                            int type, float acce, Action onComplete = nullptr, float duration = 1.0f);
  void IncreaseCoin(int coin);

  // The shares of a burst: the same for every coin, the remainder on coin 0, adding up to
  // amount exactly. Empty for a count of 0 or less.
  static std::vector<int> SplitAmount(int coinAmount, int coinCount);
  // Coins between their start and their landing.
  int FlyingCount() const;
  // The world point a control point of this type is drawn around, with its random offset.
  glm::vec3 ControlPoint(int type) const;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "coinTweenTemplate", coinTweenTemplate); }

 protected:
  void Awake() override;

 private:
  std::vector<CoinTween*> TakeCoins(int count);
  glm::vec3 AnchorToWorld(const glm::vec2& anchorPos);
};
