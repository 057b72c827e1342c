/*
 * Installs the engine systems and an in-memory store, then builds the frame's part of the game
 * scene without waking it. Fixtures built on top can add objects until Start activates the scene
 * and runs the first frame. The event log listens on the global bus for as long as it lives and
 * keeps the level events in the order they were sent.
 */
#include "tests/support/frame/FrameSceneFixture.h"

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/platform/EngineSystems.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Canvas.h"
#include "frame/FuncManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelCompletedEvent.h"
#include "frame/LevelFailedEvent.h"
#include "frame/LevelManager.h"
#include "frame/LevelStartedEvent.h"
#include "frame/PackedAssetLoader.h"
#include "frame/UIManager.h"
#include "tests/support/frame/RecordingLevelMessage.h"

// The handlers capture `this`, so the log must keep its address; that is why it cannot be copied.
// Each registration's handle is kept for the destructor.
LevelEventLog::LevelEventLog() {
  auto& bus = engine::TypeEventSystem::Global();
  listening_.push_back(bus.Register<LevelStartedEvent>([this](const LevelStartedEvent& e) {
    calls.push_back({"started", e.level});
  }));
  listening_.push_back(bus.Register<LevelCompletedEvent>([this](const LevelCompletedEvent& e) {
    calls.push_back({"completed", e.level});
  }));
  listening_.push_back(bus.Register<LevelFailedEvent>([this](const LevelFailedEvent& e) {
    calls.push_back({"failed", e.level});
  }));
}

// Without this the global bus would go on calling handlers that point to a dead log.
LevelEventLog::~LevelEventLog() {
  for (engine::Unregister& handler : listening_) handler.UnRegister();
}

// The comparison adds 1 for a match and 0 otherwise; an unknown name gives 0.
int LevelEventLog::Count(const std::string& what) const {
  int n = 0;
  for (const Call& c : calls) n += c.what == what;
  return n;
}

// `levelEvents` is a member, so it already listens before this body runs and no event of the
// set-up is missed. As the last member it is also destroyed first, before the runtime. The systems
// are installed before any scene object exists.
FrameSceneFixture::FrameSceneFixture(std::unique_ptr<engine::Platform> platform) {
  if (platform)
    engine::EngineSystems::Install(std::move(platform));
  else
    engine::EngineSystems::InstallWithoutPlatform();
  GameManager::gameState = GameState::Ready;
  engine::PlayerStore::Install(engine::Database::kInMemory);

  scene = &runtime.CreateScene("GameScene");
  // The game manager sits first, as in the game scene, so the registries' early wake matters.
  gameManager = scene->CreateObject("GameManager")->AddComponent<GameManager>();
  managersRoot = scene->CreateObject("Managers");
  funcManager = managersRoot->AddComponent<FuncManager>();
  levelManager =
      scene->CreateObject("Level", &managersRoot->transform())->AddComponent<LevelManager>();
  for (int n = 1; n <= 3; ++n)
    levelManager->levelList.push_back(RINGSORT_SOURCE_DIR "/tests/support/levels/level" +
                                      std::to_string(n) + ".json");
  engine::ComponentRegistry::Global().Register<RecordingLevelMessage>();
  // The list is static, so entries of earlier fixtures would still be in it.
  RecordingLevelMessage::Events().clear();
  packedAssetLoader = scene->CreateObject("PackedAssetLoader")->AddComponent<PackedAssetLoader>();

  canvas = scene->CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  settingBtn = scene->CreateObject("SettingBtn", &canvas->transform());
  settingBtn->SetActive(false);
  uiManager = canvas->AddComponent<UIManager>();
  uiManager->settingBtn = settingBtn;
  // The shipped palette needs the shipped materials; these tests need neither.
  scene->CreateObject("GlobalModelMgr")->AddComponent<GlobalModelMgr>()->globalDataConfig = "";
}

FrameSceneFixture::~FrameSceneFixture() {
  // The state is static and outlives the scene.
  GameManager::gameState = GameState::Ready;
}

void FrameSceneFixture::Start() {
  runtime.ActivateScene(*scene);
  runtime.Frame(1.0f / 60.0f);
}
