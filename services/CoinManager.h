#pragma once
// The only way to change the coin balance and to fly coins to the HUD counter. A payment is
// committed to the balance (and saved) when it is made; the flying coins move only the number
// the HUD shows, so quitting mid-flight loses nothing. A reward saved before its coins fly (a
// win's) is kept off the HUD's number until they fly or the next level starts.
#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/arch/Unregister.h"
#include "engine/core/Object.h"
#include "frame/SingletonManager.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class CoinTweenPanel;
class ICoinModel;

class CoinManager : public SingletonManager<CoinManager> {
 public:
  using Action = std::function<void()>;

  engine::Ref<::CoinTweenPanel> coinTweenPanel;
  engine::Ref<::CoinTweenPanel> starTweenPanel;
  // The HUD's coin text; may be absent.
  engine::Ref<engine::Text> coinCountText;
  // The HUD coin icon: where every coin flies to.
  engine::Ref<engine::Transform> coinImage;
  // The icon's rest scale.
  glm::vec3 startScale_MoneyIcon{1.0f};
  // Multiplies AddCoin, the developer key and every paid flight.
  float moneyRatio = 1.0f;
  std::vector<engine::Transform*> coinList;
  // Where the fly operations without a position start.
  engine::Ref<engine::Transform> coinStartPos;

  ::CoinTweenPanel* CoinTweenPanel() const { return coinTweenPanel.get(); }
  ::CoinTweenPanel* StarTweenPanel() const { return starTweenPanel.get(); }

  // The committed balance. Spenders test the price against it, then SetCoin(Coin() - price).
  float Coin() const;
  // Stores and saves the balance, refreshes the HUD and sends UpdateMoney (also when unchanged).
  void SetCoin(float value);
  // What the HUD shows: the balance less what is still flying towards it or waits to fly.
  // Never below nothing: a spend while a payment is still landing shows 0, then the coins rise.
  float DisplayedCoin() const { return std::max(0.0f, Coin() - inFlight_ - toFly_); }

  // Coin += moneyRatio * value, at once.
  void AddCoin(float value);
  // Coin += count, at once.
  void AddCoinCount(float count);
  // Pays moneyRatio * value now and flies the coins from over `trans` to the HUD icon;
  // completedCallback runs when the last coin lands.
  void GetCoinUI(engine::RectTransform* trans, int value, Action completedCallback = nullptr);
  // Pays moneyRatio * value now, to be flown later by FlyCoinUI; until then (or until the next
  // level starts) the HUD does not count it. Inside a store transaction a rollback takes it
  // back from the HUD as well as from the balance.
  void AddCoinToFly(int value);
  // Flies `value` coins as GetCoinUI does; `paidBefore` of them were paid by AddCoinToFly and
  // only the rest is paid now.
  void FlyCoinUI(engine::RectTransform* trans, int value, int paidBefore, Action completedCallback = nullptr);
  // What AddCoinToFly paid and is not yet flown, in coins of the balance.
  float CoinToFly() const { return toFly_; }
  // The same from over a scene object, as the main camera sees it.
  void GetCoin(engine::Transform* trans, int value, Action completedCallback = nullptr);
  // The local point of the UI canvas's rectangle under a screen point.
  glm::vec2 ScreenToRectPos(const glm::vec2& screenPos) const;
  // The same from coinStartPos (a burst) or as one coin.
  void ShowCoins(int value, Action completedCallback = nullptr);
  void ShowSingleCoin(Action completedCallback = nullptr);
  void ShowSingleCoin(engine::Transform* trans, Action completedCallback = nullptr);

  // Refreshes the HUD text and sends UpdateMoney and UpdateAllUIEvent.
  void UpdateMoney();
  // The coin icon's bump; none while one runs.
  void MoneyIconChangeScale();

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Commits a paid flight, of which `paidBefore` coins were paid by AddCoinToFly; false (and
  // everything done at once) when there is nothing to fly with.
  bool BeginFlight(int value, const Action& completedCallback, int paidBefore = 0);
  void OnCoinLanded(int coin);
  void RefreshText();

  std::shared_ptr<ICoinModel> m_CoinModel;
  engine::Unregister hudBinding_;
  // Paid but not yet landed on the HUD.
  float inFlight_ = 0.0f;
  // Paid by AddCoinToFly, not yet flown.
  float toFly_ = 0.0f;
};
