#pragma once
// A canvas with a coin fly panel (its three named children and a coin template) and a target,
// over an in-memory player store, for the coin and star fly tests.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/services/RegisterFloors.h"
#include "services/CoinTween.h"
#include "services/CoinTweenPanel.h"

namespace coin_test {

inline engine::GameObject* UiObject(engine::Scene& scene, const std::string& name, engine::Transform* parent) {
  engine::GameObject* go = scene.CreateObject(name, parent);
  go->AddComponent<engine::RectTransform>();
  return go;
}

// A fly panel below `parent` with no coins of its own yet; its template lives outside it.
inline CoinTweenPanel* MakeFlyPanel(engine::Scene& scene, engine::Transform* parent, const std::string& name) {
  // New coins are clones of the template.
  test_support::RegisterFloorsThroughServices();
  engine::GameObject* templ = UiObject(scene, name + "Template", nullptr);
  templ->AddComponent<engine::Image>();
  templ->AddComponent<CoinTween>();
  templ->SetActive(false);

  engine::GameObject* go = UiObject(scene, name, parent);
  UiObject(scene, "Coins", &go->transform());
  UiObject(scene, "BezierControlPoint", &go->transform());
  UiObject(scene, "TempRect", &go->transform());
  auto* panel = go->AddComponent<CoinTweenPanel>();
  panel->coinTweenTemplate = templ;
  return panel;
}

class FlyScene {
 public:
  FlyScene() {
    engine::PlayerStore::Install(engine::Database::kInMemory);
    scene = &runtime.CreateScene("CoinFly");
    canvas = UiObject(*scene, "Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    panel = MakeFlyPanel(*scene, &canvas->transform(), "CoinTweenPanel");
    target = UiObject(*scene, "Target", &canvas->transform());
  }
  void Start() {
    runtime.ActivateScene(*scene);
    runtime.Frame(kDt);
  }
  void Frames(int n) { runtime.RunFrames(n, kDt); }
  // Runs frames for about `seconds`.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

  static constexpr float kDt = 1.0f / 60.0f;
  engine::Runtime runtime;
  engine::Scene* scene = nullptr;
  engine::GameObject* canvas = nullptr;
  CoinTweenPanel* panel = nullptr;
  engine::GameObject* target = nullptr;
};

}  // namespace coin_test
