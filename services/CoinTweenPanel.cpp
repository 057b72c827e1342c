/*
 * Splits a payment over pooled coins, sends them off on scattered curves and tells the
 * onReceivedCoin listeners each share as it lands. The anchored overloads turn their start into a
 * world position through TempRect and then join the world-space ones. An inactive coin counts as
 * free, and the pool grows when too few are free.
 */
#include "services/CoinTweenPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SetupError.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "services/CoinTween.h"

namespace {

// A whole number from `from` included to `to` excluded, whichever way round they are.
float WholeBetween(int from, int to) {
  if (from <= to) return static_cast<float>(engine::Random::Range(from, to));
  // The integer Range leaves out its upper end, so both bounds shift by one: from 3 to -3 becomes
  // Range(-2, 4), which yields -2 to 3.
  return static_cast<float>(engine::Random::Range(to + 1, from + 1));
}

}  // namespace

void CoinTweenPanel::Awake() {
  coinTweens.clear();
  // Inactive children are included because coins at rest are inactive.
  for (CoinTween* coin : GetComponentsInChildren<CoinTween>(true)) coinTweens.emplace_back(coin);
  tweenParentTrans = transform().Find("Coins");
  bezierControlPoint = transform().Find("BezierControlPoint");
  if (engine::Transform* temp = transform().Find("TempRect"))
    tempRect = temp->gameObject().GetComponent<engine::RectTransform>();
  const std::string where = "CoinTweenPanel on " + gameObject().Path();
  if (!tweenParentTrans) engine::Log::Error(where + ": no child \"Coins\"");
  if (!bezierControlPoint) engine::Log::Error(where + ": no child \"BezierControlPoint\"");
  if (!tempRect) engine::Log::Error(where + ": no child \"TempRect\" with a UI rectangle");
  if (engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>())
    canvasRenderMode = canvas->renderMode;
}

// The shares add up to the amount: 23 over 10 coins gives 5 to the first and 2 to each of the
// others, and 3 over 10 gives 3 and nine zeros. The remainder sits on coin 0, the last to land in
// a burst.
std::vector<int> CoinTweenPanel::SplitAmount(int coinAmount, int coinCount) {
  if (coinCount <= 0) return {};
  const int share = coinAmount / coinCount;
  std::vector<int> shares(static_cast<size_t>(coinCount), share);
  shares[0] += coinAmount % coinCount;
  return shares;
}

int CoinTweenPanel::FlyingCount() const {
  int n = 0;
  for (const auto& coin : coinTweens)
    if (coin && coin->IsFlying()) ++n;
  return n;
}

// Scatters the curve's bend around the marker and keeps the marker's depth. Type 1 on a canvas
// that is not ScreenSpaceCamera lowers y by 100 or 200 and shifts x by up to 150 either way; a
// type without a case, such as 0, uses the marker itself.
glm::vec3 CoinTweenPanel::ControlPoint(int type) const {
  const glm::vec3 marker = bezierControlPoint ? bezierControlPoint->position() : transform().position();
  const float m = canvasRenderMode == engine::RenderMode::ScreenSpaceCamera ? 1.0f : 100.0f;
  float x = 0.0f, y = 0.0f;
  switch (type) {
    case 1:
      x = engine::Random::Range(-1.5f, 1.5f);
      y = WholeBetween(-2, 0);
      break;
    case 2:
      x = WholeBetween(3, -3);
      y = WholeBetween(-3, 0);
      break;
    case 3:
      x = WholeBetween(6, -6);
      y = WholeBetween(-3, 3);
      break;
    case 4:
      x = WholeBetween(6, -6);
      y = WholeBetween(-3, 0);
      break;
    case 5:
      x = WholeBetween(7, -6);
      y = WholeBetween(-8, 0);
      break;
    default:
      break;
  }
  return {marker.x + m * x, marker.y + m * y, marker.z};
}

// Returns exactly `count` coins, or throws before the caller has launched one. They come back
// still inactive, so they must be sent off with Move before the next call, or the same coins would
// be handed out twice.
std::vector<CoinTween*> CoinTweenPanel::TakeCoins(int count) {
  std::vector<CoinTween*> taken;
  if (count <= 0) return taken;
  for (const auto& coin : coinTweens) {
    if (static_cast<int>(taken.size()) == count) break;
    // Tested in the hierarchy, so coins under a hidden parent are free as well, even in
    // mid-flight.
    if (coin && !coin->gameObject().activeInHierarchy()) taken.push_back(coin.get());
  }
  while (static_cast<int>(taken.size()) < count) {
    if (!coinTweenTemplate)
      throw engine::SetupError("CoinTweenPanel on " + gameObject().Path() +
                               ": the pool needs a new coin and there is no coin template");
    engine::Transform* parent = tweenParentTrans ? tweenParentTrans.get() : &transform();
    engine::GameObject* go = gameObject().scene()->Instantiate(*coinTweenTemplate, parent);
    CoinTween* coin = go->GetComponent<CoinTween>();
    // A template without the component still gives a usable coin.
    if (!coin) coin = go->AddComponent<CoinTween>();
    go->SetActive(false);
    coinTweens.emplace_back(coin);
    taken.push_back(coin);
  }
  return taken;
}

glm::vec3 CoinTweenPanel::AnchorToWorld(const glm::vec2& anchorPos) {
  if (!tempRect) {
    engine::Log::Error("CoinTweenPanel on " + gameObject().Path() +
                       ": no \"TempRect\" to place an anchored start; starting at the panel");
    return transform().position();
  }
  // TempRect is scratch space shared by the anchored calls: its place is overwritten each time,
  // and the world position is read back at once.
  tempRect->SetAnchoredPosition(anchorPos);
  return tempRect->transform().position();
}

void CoinTweenPanel::ShowCoins(const glm::vec3& startPos, engine::Transform* targetTrans, int coinAmount,
                               int type, Action onComplete, float duration) {
  ShowCoins(startPos, targetTrans, coinAmount, type, kBurstCount, std::move(onComplete), duration);
}

void CoinTweenPanel::ShowCoins(const glm::vec3& startPos, engine::Transform* targetTrans, int coinAmount,
                               int type, int coinCount, Action onComplete, float duration) {
  const std::vector<int> shares = SplitAmount(coinAmount, coinCount);
  if (shares.empty()) return;
  if (duration <= 0.0f) {
    // Lands at once, coin 0 last as in a flight, so onComplete follows the whole amount.
    for (size_t i = 1; i < shares.size(); ++i) IncreaseCoin(shares[i]);
    IncreaseCoin(shares[0]);
    if (onComplete) onComplete();
    return;
  }
  const std::vector<CoinTween*> coins = TakeCoins(coinCount);
  for (size_t i = 0; i < coins.size(); ++i) {
    const int share = shares[i];
    // Coin 0 alone carries onComplete. Its speed factor is 1 against 1.1 and more for the others,
    // so over the same duration it arrives last, when the other shares have been counted.
    Action landed = i == 0 ? Action([this, share, onComplete] {
      IncreaseCoin(share);
      if (onComplete) onComplete();
    })
                           : Action([this, share] { IncreaseCoin(share); });
    // The -1 selects the speed by index; one fixed speed here would lose the order that onComplete
    // relies on.
    coins[i]->Move(static_cast<int>(i), startPos, ControlPoint(type), targetTrans, -1.0f, std::move(landed),
                   duration);
  }
}

void CoinTweenPanel::ShowCoins(const glm::vec2& anchorPos, engine::Transform* targetTrans, int coinAmount,
                               int type, Action onComplete, float duration) {
  ShowCoins(AnchorToWorld(anchorPos), targetTrans, coinAmount, type, kBurstCount, std::move(onComplete),
            duration);
}

void CoinTweenPanel::ShowCoins(const glm::vec2& anchorPos, engine::Transform* targetTrans, int coinAmount,
                               int type, int coinCount, Action onComplete, float duration) {
  ShowCoins(AnchorToWorld(anchorPos), targetTrans, coinAmount, type, coinCount, std::move(onComplete),
            duration);
}

CoinTween* CoinTweenPanel::ShowSingleCoin(const glm::vec3& startPos, engine::Transform* targetTrans,
                                          int coinAmount, int type, float acce, Action onComplete,
                                          float duration) {
  Action landed = [this, coinAmount, onComplete] {
    IncreaseCoin(coinAmount);
    if (onComplete) onComplete();
  };
  if (duration <= 0.0f) {
    landed();
    // No coin flew, so callers have to expect null for a duration of zero or less.
    return nullptr;
  }
  CoinTween* coin = TakeCoins(1).front();
  // Index 0 means that an `acce` of -1 gives plain speed 1.
  coin->Move(0, startPos, ControlPoint(type), targetTrans, acce, std::move(landed), duration);
  return coin;
}

CoinTween* CoinTweenPanel::ShowSingleCoin(const glm::vec2& anchorPos, engine::Transform* targetTrans,
                                          int coinAmount, int type, float acce, Action onComplete,
                                          float duration) {
  return ShowSingleCoin(AnchorToWorld(anchorPos), targetTrans, coinAmount, type, acce, std::move(onComplete),
                        duration);
}

void CoinTweenPanel::IncreaseCoin(int coin) {
  // A listener may subscribe another while being told; tell the ones there were.
  const auto listeners = onReceivedCoin;
  // As the loop walks the copy, a listener removed during the round is still told this once.
  for (const auto& listener : listeners)
    if (listener) listener(coin);
}
