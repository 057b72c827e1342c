/*
 * Builds the whole test scene in the constructor but leaves it asleep, so a test can still change
 * fields before Start activates the scene and runs one frame. Managers, panels and buttons are
 * kept as plain pointers to objects the scene holds. The game state, the player store, the
 * analytics module and the recorded level events are shared by the whole process, so the
 * constructor sets each of them afresh for every fixture.
 */
#include "tests/support/GameSceneFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/FuncManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/PackedAssetLoader.h"
#include "frame/UIManager.h"
#include "meta/CollectPanel.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/GuideHand.h"
#include "screens/LevelBarPanel.h"
#include "screens/LevelPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/SettingPanel.h"
#include "screens/WinPartPanel.h"
#include "services/AudioManager.h"
#include "services/SDKManager.h"
#include "tests/support/RecordingLevelMessage.h"

namespace {
// Creates an object of that name directly below the canvas and returns the new component, not the
// object.
template <class T>
T* Panel(engine::Scene& scene, engine::GameObject* canvas, const char* name) {
  return scene.CreateObject(name, &canvas->transform())->AddComponent<T>();
}
}  // namespace

GameSceneFixture::GameSceneFixture() {
  // The state is static and would otherwise carry over from the test before.
  GameManager::gameState = GameState::Ready;
  engine::PlayerStore::Install(engine::Database::kInMemory);
  auto owned = std::make_unique<RecordingAnalytics>();
  // The raw pointer is taken before the move below empties `owned`. SDKManager then owns the
  // recorder, so `analytics` is valid only until another module replaces it.
  analytics = owned.get();
  SDKManager::Instance().dataAnalyticsModule = std::move(owned);

  scene = &runtime.CreateScene("GameScene");
  // The game manager sits first, as in the game scene, so the registries' early wake matters.
  gameManager = scene->CreateObject("GameManager")->AddComponent<GameManager>();
  managersRoot = scene->CreateObject("Managers");
  funcManager = managersRoot->AddComponent<FuncManager>();
  audio = scene->CreateObject("Audio", &managersRoot->transform())->AddComponent<AudioManager>();
  levelManager = scene->CreateObject("Level", &managersRoot->transform())->AddComponent<LevelManager>();
  for (int n = 1; n <= 3; ++n)
    levelManager->levelList.push_back(RINGSORT_SOURCE_DIR "/tests/support/levels/level" + std::to_string(n) + ".json");
  // The level templates name this component type, so it must be registered before one is loaded.
  engine::ComponentRegistry::Global().Register<RecordingLevelMessage>();
  // The event list is static and outlives each fixture.
  RecordingLevelMessage::Events().clear();
  packedAssetLoader = scene->CreateObject("PackedAssetLoader")->AddComponent<PackedAssetLoader>();

  canvas = scene->CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  settingBtn = scene->CreateObject("SettingBtn", &canvas->transform());
  settingBtn->SetActive(false);
  uiManager = canvas->AddComponent<UIManager>();
  uiManager->settingBtn = settingBtn;
  levelPanel = Panel<LevelPanel>(*scene, canvas, "LevelPanel");
  // The button and the level bar hang below the level panel, not the canvas, so they are active in
  // the hierarchy only while that panel is.
  collectBtn = scene->CreateObject("CollectBtn", &levelPanel->transform())->AddComponent<CollectBtn>();
  levelBar = scene->CreateObject("LevelBarPanel", &levelPanel->transform())->AddComponent<LevelBarPanel>();
  funcBtnPanel = Panel<FuncBtnPanel>(*scene, canvas, "FuncBtnPanel");
  restartPanel = Panel<RestartPanel>(*scene, canvas, "RestartPanel");
  nextLevelPanel = Panel<NextLevelPanel>(*scene, canvas, "NextLevelPanel");
  settingPanel = Panel<SettingPanel>(*scene, canvas, "SettingPanel");
  winPartPanel = Panel<WinPartPanel>(*scene, canvas, "WinPartPanel");
  collectPanel = Panel<CollectPanel>(*scene, canvas, "CollectPanel");
  collectPanel->gameObject().SetActive(false);
  guideHand = scene->CreateObject("GuideHand", &canvas->transform())->AddComponent<GuideHand>();
  // The shipped palette needs the shipped materials; these tests need neither.
  scene->CreateObject("GlobalModelMgr")->AddComponent<GlobalModelMgr>()->globalDataConfig = "";
}

// Leaves the static state at Ready for tests that do not use this fixture.
GameSceneFixture::~GameSceneFixture() { GameManager::gameState = GameState::Ready; }

// Changes to the fields that components read on waking, such as levelList, belong before this
// call.
void GameSceneFixture::Start() {
  runtime.ActivateScene(*scene);
  runtime.Frame(1.0f / 60.0f);
}
