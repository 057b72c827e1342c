/*
 * Hangs the screens' panels on the canvas of the play scene that the base constructor has built,
 * and keeps a pointer to each component for the tests.
 */
#include "tests/support/screens/GameSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "meta/CollectBtn.h"
#include "meta/CollectPanel.h"
#include "screens/LevelBarPanel.h"
#include "screens/LevelPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/SettingPanel.h"
#include "screens/WinPartPanel.h"

namespace {
template <class T>
T* Panel(engine::Scene& scene, engine::GameObject* canvas, const char* name) {
  return scene.CreateObject(name, &canvas->transform())->AddComponent<T>();
}
}  // namespace

GameSceneFixture::GameSceneFixture() {
  // Comes first because the album button and the level bar take this panel's transform as their
  // parent.
  levelPanel = Panel<LevelPanel>(*scene, canvas, "LevelPanel");
  collectBtn =
      scene->CreateObject("CollectBtn", &levelPanel->transform())->AddComponent<CollectBtn>();
  levelBar =
      scene->CreateObject("LevelBarPanel", &levelPanel->transform())->AddComponent<LevelBarPanel>();
  restartPanel = Panel<RestartPanel>(*scene, canvas, "RestartPanel");
  nextLevelPanel = Panel<NextLevelPanel>(*scene, canvas, "NextLevelPanel");
  settingPanel = Panel<SettingPanel>(*scene, canvas, "SettingPanel");
  winPartPanel = Panel<WinPartPanel>(*scene, canvas, "WinPartPanel");
  collectPanel = Panel<CollectPanel>(*scene, canvas, "CollectPanel");
  // The album starts closed: its object is switched off once the component is attached, and
  // `collectPanel` still points to it.
  collectPanel->gameObject().SetActive(false);
}
