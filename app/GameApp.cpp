#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/StoreError.h"
#include "frame/GameComponents.h"

namespace {

std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

}  // namespace

int GameApp::Run() {
  engine::Application::SetDevMode(options_.dev);
  if (options_.seed) engine::Random::InitState(*options_.seed);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  RegisterGameComponents(engine::ComponentRegistry::Global());

  if (!options_.headless) engine::Log::Warning("this build has no window backend yet; running headless");

  engine::Runtime runtime;
  const std::filesystem::path dataDir =
      options_.dataDir ? std::filesystem::path(*options_.dataDir) : engine::Database::DefaultDataDirectory("ringsort");
  try {
    engine::PlayerStore& store = engine::PlayerStore::Install(dataDir / "player.db");
    if (store.database().recoveredFromDamage())
      engine::Log::Error("the saved progress could not be read (" + store.database().damageReason() +
                         "); it was kept as " + store.database().movedAsidePath().string() +
                         " and the game starts afresh");
  } catch (const engine::StoreError& e) {
    engine::Log::Error(std::string("cannot open the player's save: ") + e.what());
    return 1;
  }

  engine::Scene& scene = runtime.CreateScene("GameScene");
  runtime.ActivateScene(scene);

  const bool paced = !options_.frames.has_value();
  const int frames = options_.frames.value_or(-1);
  for (int i = 0; frames < 0 || i < frames; ++i) {
    if (g_stop || runtime.quitRequested()) break;
    runtime.Frame(kHeadlessFrameTime);
    if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  if (options_.screenshot) engine::Log::Warning("--screenshot needs the drawing backend; no file written");
  return 0;
}
