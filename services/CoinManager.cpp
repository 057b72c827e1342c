/*
 * Keeps the saved balance in the coin model and two amounts beside it that the HUD leaves out:
 * inFlight_ for coins in the air and toFly_ for coins paid but not launched. A flight goes through
 * BeginFlight, which pays and raises inFlight_, and then to the panel, whose onReceivedCoin brings
 * inFlight_ down share by share. Awake fetches the model before Start binds the HUD to it.
 */
#include "services/CoinManager.h"

#include <algorithm>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "frame/CoinCon.h"
#include "frame/DataStorage.h"
#include "frame/ExtendTools.h"
#include "frame/GameEvents.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/TransformTools.h"
#include "frame/UIManager.h"
#include "frame/UpdateAllUIEvent.h"
#include "frame/UpdateMoney.h"
#include "services/CoinTweenPanel.h"

namespace {

constexpr float kDevKeyCoins = 1000.0f;
constexpr float kFlightTime = 1.0f;
constexpr int kBurstCurve = 1;
constexpr int kSingleCurve = 0;
// Doubles the pace, so a single coin covers its one-second flight in about half a second.
constexpr float kSingleSpeed = 2.0f;

}  // namespace

void CoinManager::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "coinTweenPanel", coinTweenPanel);
  engine::Visit(v, "starTweenPanel", starTweenPanel);
  engine::Visit(v, "coinCountText", coinCountText);
  engine::Visit(v, "coinImage", coinImage);
  engine::Visit(v, "startScale_MoneyIcon", startScale_MoneyIcon);
  engine::Visit(v, "coinStartPos", coinStartPos);
}

void CoinManager::Awake() {
  SingletonManager<CoinManager>::Awake();
  // A second instance stops here without a model, which also makes its Start do nothing and keeps
  // its OnDestroy from resetting the model the real instance uses.
  if (Instance() != this) return;
  moneyRatio = 1.0f;
  m_CoinModel = CoinCon::Interface().GetModel<ICoinModel>();
  if (coinTweenPanel) {
    engine::Ref<CoinManager> self(this);
    coinTweenPanel->onReceivedCoin.push_back([self](int coin) {
      if (self) self->OnCoinLanded(coin);
    });
  } else {
    engine::Log::Warning("CoinManager on " + gameObject().Path() + ": no coin fly panel; payments land at once");
  }
  // Coins that were to fly with a panel that never opened (home button, home screen) show once
  // play moves on.
  GameEvents::Listen<GameStateChangeEvent>(this, [](CoinManager& bank, const GameStateChangeEvent& e) {
    // Entering Completed keeps the coins waiting for their flight. Other states release them into
    // the HUD number; the balance already holds them.
    if (e.state == GameState::Completed || bank.toFly_ == 0.0f) return;
    bank.toFly_ = 0.0f;
    bank.RefreshText();
  });
}

void CoinManager::Start() {
  if (!m_CoinModel) return;
  // The value passed in is ignored because the text also depends on inFlight_ and toFly_.
  hudBinding_ = m_CoinModel->Coin().RegisterWithInitValue([this](const float&) { UpdateMoney(); });
}

void CoinManager::OnDestroy() {
  // The binding captures a bare `this`, so it has to be gone before the object is.
  hudBinding_.UnRegister();
  // The balance is saved; the next manager reloads it from the store it finds.
  if (m_CoinModel) CoinCon::Reset();
  SingletonManager<CoinManager>::OnDestroy();
}

void CoinManager::Update() {
  if (engine::Application::devMode() && engine::Input::GetKeyDown(engine::KeyCode::Q))
    SetCoin(Coin() + moneyRatio * kDevKeyCoins);
  // Coins that never landed (their panel was hidden, say) must not leave the HUD behind.
  if (inFlight_ != 0.0f && (!coinTweenPanel || coinTweenPanel->FlyingCount() == 0)) {
    // BeginFlight and the launch happen within one call, so an amount still open here with no coin
    // flying has nothing left to bring it down.
    inFlight_ = 0.0f;
    RefreshText();
  }
}

float CoinManager::Coin() const { return m_CoinModel ? m_CoinModel->Coin().Value() : 0.0f; }

void CoinManager::SetCoin(float value) {
  if (!m_CoinModel) {
    engine::Log::Error("CoinManager on " + gameObject().Path() + ": the balance changed before the manager woke");
    // The change is dropped, not queued.
    return;
  }
  m_CoinModel->Coin().SetValue(value);
  engine::TypeEventSystem::Global().Send(::UpdateMoney{value});
}

void CoinManager::AddCoin(float value) { SetCoin(Coin() + moneyRatio * value); }

void CoinManager::AddCoinCount(float count) { SetCoin(Coin() + count); }

void CoinManager::RefreshText() {
  if (coinCountText) coinCountText->text = ExtendTools::ConvertToKMGString(DisplayedCoin(), 2);
}

void CoinManager::UpdateMoney() {
  RefreshText();
  // Listeners get the committed balance, which during a flight is higher than the number in the
  // text.
  engine::TypeEventSystem::Global().Send(::UpdateMoney{Coin()});
  engine::TypeEventSystem::Global().Send(UpdateAllUIEvent{});
}

// `coin` is a share before the ratio. With moneyRatio 2, a share of 10 takes 20 off inFlight_,
// matching what BeginFlight put on.
void CoinManager::OnCoinLanded(int coin) {
  // Coins written off earlier (their panel was hidden) may still land: never below nothing in the
  // air, so the HUD never shows more than the balance.
  inFlight_ = std::max(0.0f, inFlight_ - moneyRatio * static_cast<float>(coin));
  RefreshText();
  engine::TypeEventSystem::Global().Send(UpdateAllUIEvent{});
}

void CoinManager::AddCoinToFly(int value) {
  const float credit = moneyRatio * static_cast<float>(value);
  const float before = toFly_;
  // `before` is taken ahead of the addition, so a rollback restores the amount without this
  // payment.
  DataStorage::OnRollback([self = engine::Ref<CoinManager>(this), before] {
    if (self) self->toFly_ = before;
  });
  // First the part to fly, so the HUD keeps showing the old number.
  toFly_ += credit;
  // From a balance of 100, paying 50 makes toFly_ 50 and the balance 150, and the text still reads
  // 100.
  SetCoin(Coin() + credit);
}

// Example with ratio 1, an old balance of 500 and 60 of 100 coins prepaid: the balance is 560,
// toFly_ 60 and the HUD shows 500. Now shown is 0, toFly_ drops to 0, inFlight_ rises by 100 and
// 40 more are paid, so 600 less 100 still shows 500. Had play moved on, toFly_ would be 0 and
// shown 60; inFlight_ then rises by 40 and the HUD stays at 560.
bool CoinManager::BeginFlight(int value, const Action& completedCallback, int paidBefore) {
  const float credit = moneyRatio * static_cast<float>(value);
  // Capped at the credit and floored at zero, so for a non-negative value the remainder paid below
  // is never negative.
  const float prepaid = std::min(credit, moneyRatio * static_cast<float>(std::max(paidBefore, 0)));
  // What was put aside stops waiting; a part the HUD already counts (play moved on) flies
  // without being taken off its number again.
  const float shown = prepaid - std::min(toFly_, prepaid);
  toFly_ -= prepaid - shown;
  if (!coinTweenPanel || !coinImage) {
    engine::Log::Warning("CoinManager on " + gameObject().Path() + ": no " +
                         (coinTweenPanel ? "coin icon" : "coin fly panel") + "; " +
                         std::to_string(value) + " coins paid without a flight");
    SetCoin(Coin() + credit - prepaid);
    // Needed even when everything was prepaid: the balance then stays as it was, but toFly_ has
    // shrunk and the text must catch up.
    RefreshText();
    if (completedCallback) completedCallback();
    return false;
  }
  // First the part still flying, so the HUD keeps showing the old number until coins land.
  inFlight_ += credit - shown;
  SetCoin(Coin() + credit - prepaid);
  RefreshText();
  return true;
}

void CoinManager::GetCoinUI(engine::RectTransform* trans, int value, Action completedCallback) {
  FlyCoinUI(trans, value, 0, std::move(completedCallback));
}

void CoinManager::FlyCoinUI(engine::RectTransform* trans, int value, int paidBefore, Action completedCallback) {
  if (!BeginFlight(value, completedCallback, paidBefore)) return;
  // The panel places its TempRect at this point and reads the world position back, so the start is
  // expressed in that rectangle's anchored space.
  const glm::vec2 p = TransformTools::ConvertUIPosWithDiffAnchorPresets(coinTweenPanel->tempRect.get(), trans);
  coinTweenPanel->ShowCoins(p, coinImage.get(), value, kBurstCurve, std::move(completedCallback), kFlightTime);
}

glm::vec2 CoinManager::ScreenToRectPos(const glm::vec2& screenPos) const {
  UIManager* ui = UIManager::Instance();
  engine::Canvas* canvas = ui ? ui->Canvas() : nullptr;
  engine::RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
  if (!rect) {
    engine::Log::Error("CoinManager::ScreenToRectPos: no UI canvas rectangle");
    return glm::vec2(0.0f);
  }
  glm::vec2 local(0.0f);
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPos, canvas->worldCamera.get(),
                                                                        local))
    engine::Log::Warning("CoinManager::ScreenToRectPos: the screen point misses the canvas plane");
  return local;
}

void CoinManager::GetCoin(engine::Transform* trans, int value, Action completedCallback) {
  engine::Camera* camera = engine::Camera::main();
  if (!trans || !camera) {
    engine::Log::Error(std::string("CoinManager::GetCoin: no ") + (trans ? "main camera" : "object to start from") +
                       "; the coins are paid without a flight");
    // This branch pays by itself and so has to return before BeginFlight, which would pay a second
    // time.
    SetCoin(Coin() + moneyRatio * static_cast<float>(value));
    if (completedCallback) completedCallback();
    return;
  }
  if (!BeginFlight(value, completedCallback)) return;
  const glm::vec2 p = ScreenToRectPos(glm::vec2(camera->WorldToScreenPoint(trans->position())));
  coinTweenPanel->ShowCoins(p, coinImage.get(), value, kBurstCurve, std::move(completedCallback), kFlightTime);
}

void CoinManager::ShowCoins(int value, Action completedCallback) {
  if (!BeginFlight(value, completedCallback)) return;
  // A vec3 start picks the panel's world-space overload; the vec2 starts elsewhere pick the
  // anchored one. BeginFlight has already established that the panel exists.
  const glm::vec3 start = coinStartPos ? coinStartPos->position() : coinTweenPanel->transform().position();
  coinTweenPanel->ShowCoins(start, coinImage.get(), value, kBurstCurve, std::move(completedCallback), kFlightTime);
}

void CoinManager::ShowSingleCoin(Action completedCallback) {
  if (!BeginFlight(1, completedCallback)) return;
  const glm::vec3 start = coinStartPos ? coinStartPos->position() : coinTweenPanel->transform().position();
  coinTweenPanel->ShowSingleCoin(start, coinImage.get(), 1, kSingleCurve, kSingleSpeed,
                                 std::move(completedCallback), kFlightTime);
}

void CoinManager::ShowSingleCoin(engine::Transform* trans, Action completedCallback) {
  if (!trans) {
    ShowSingleCoin(std::move(completedCallback));
    return;
  }
  if (!BeginFlight(1, completedCallback)) return;
  const glm::vec2 p = TransformTools::WorldPosToUI(trans->position());
  coinTweenPanel->ShowSingleCoin(p, coinImage.get(), 1, kSingleCurve, kSingleSpeed,
                                 std::move(completedCallback), kFlightTime);
}

void CoinManager::MoneyIconChangeScale() {
  if (!coinImage || engine::Tweens::IsTweening(coinImage.get())) return;
  engine::Ref<engine::Transform> icon = coinImage;
  const glm::vec3 rest = startScale_MoneyIcon;
  // Grows from the stored rest scale, not the current one, so bumps do not add up: a rest of 1
  // peaks at 1.3, 1.4, 1.3 and then returns to 1.
  engine::DOScale(*icon, rest + glm::vec3(0.3f, 0.4f, 0.3f), 0.15f)
      .SetEase(engine::Ease::OutSine)
      .OnComplete([icon, rest] {
        if (icon) engine::DOScale(*icon, rest, 0.1f).SetEase(engine::Ease::OutSine);
      });
}
