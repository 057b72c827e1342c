/*
 * Sorts the particle systems below the panel by object name into the centre one and the rest, then
 * plays them when the game state turns to Completed.
 */
#include "screens/WinPartPanel.h"

#include "frame/GameEvents.h"
#include "frame/GameStateChangeEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
constexpr const char* kCenterName = "RainbowPart_Center";
constexpr float kCenterDelay = 0.6f;
}  // namespace

void WinPartPanel::Awake() {
  BaseUIManager::Awake();
  partList.clear();
  for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (p->gameObject().name() == kCenterName)
      centerPart.reset(p);
    else
      partList.emplace_back(p);
  }
}

void WinPartPanel::PlayPart() {
  ++playCount;
  for (const auto& p : partList)
    if (p) p->Play();
  // A second start within 0.6 s replaces the pending centre burst, so the centre plays once, 0.6 s
  // after the latest start.
  centerCall_.Cancel();
  centerCall_ = engine::Runtime::Current().scheduler().Invoke(
      kCenterDelay,
      [this] {
        if (centerPart) centerPart->Play();
      },
      engine::TimeKind::Unscaled, this);
}

void WinPartPanel::OnRegistered() {
  GameEvents::Listen<GameStateChangeEvent>(this, [](WinPartPanel& panel, const GameStateChangeEvent& e) {
    if (e.state == GameState::Completed) panel.PlayPart();
  });
}
