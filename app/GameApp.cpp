/*
 * Takes one run of the game from parsed options to an exit code. Run checks the developer paths,
 * opens the player's store, installs the platform, loads materials and a scene, and then calls
 * Frame until a limit, a quit request or a signal ends the loop. A start-up step that fails in a
 * way handled here logs its reason and returns 1, so later steps can rely on the earlier ones. The
 * signal handler and the loop share only g_stop.
 */
#include "app/GameApp.h"

#include <atomic>
#include <csignal>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/platform/null/SilentAudioDevice.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlRumbleVibrator.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/StoreError.h"
#include "frame/ConfigAssets.h"
#include "app/GameComponents.h"

namespace {

std::atomic<bool> g_stop{false};
// Does nothing but set the flag, as little else is allowed inside a signal handler. The loop reads
// it between frames, so a frame under way is finished first.
void OnSignal(int) { g_stop = true; }

constexpr const char* kBootScene = "LoadingScene";
constexpr const char* kMaterials = "config/materials.json";

// Both modes run on SdlPlatform; headless only changes the options and swaps in devices that need
// no hardware. The platform takes ownership of the two devices.
std::unique_ptr<engine::Platform> MakePlatform(const CommandLine& cl) {
  engine::PlatformOptions po;
  po.headless = cl.headless;
  po.width = cl.width;
  po.height = cl.height;
  po.audio = !cl.headless;
  std::unique_ptr<engine::AudioDevice> audio;
  std::unique_ptr<engine::Vibrator> vibrator;
  if (cl.headless) {
    audio = std::make_unique<engine::SilentAudioDevice>();
    vibrator = std::make_unique<engine::RecordingVibrator>();
  } else {
    audio = std::make_unique<engine::SdlAudioDevice>();
    vibrator = std::make_unique<engine::SdlRumbleVibrator>();
  }
  return std::make_unique<engine::SdlPlatform>(po, std::move(audio), std::move(vibrator));
}

}  // namespace

int GameApp::Run() {
  engine::Application::SetDevMode(options_.dev);
  if (options_.level) {
    // A missing file ends the run here, before the player's store is opened.
    if (!engine::AssetPaths::Exists(*options_.level)) {
      engine::Log::Error("--level: no level template at " + *options_.level);
      return 1;
    }
    engine::Application::SetDevLevelTemplate(*options_.level);
  }
  if (options_.scene && !engine::AssetPaths::Exists(*options_.scene)) {
    engine::Log::Error("--scene: no scene document at " + *options_.scene);
    return 1;
  }
  // Seeded before a scene is loaded, so that random draws made while loading repeat as well.
  if (options_.seed) engine::Random::InitState(*options_.seed);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Must precede the scene load below, since scene documents name their components by registered
  // type.
  RegisterGameComponents(engine::ComponentRegistry::Global());

  // Declared outside the try blocks because the loop still asks it for quitRequested().
  engine::Runtime runtime;
  try {
    const std::filesystem::path dataDir = options_.dataDir ? std::filesystem::path(*options_.dataDir)
                                                           : engine::Database::DefaultDataDirectory("ringsort");
    engine::PlayerStore& store = engine::PlayerStore::Install(dataDir / "player.db");
    // A damaged save is reported but does not stop the run; only a StoreError does.
    if (store.database().recoveredFromDamage())
      engine::Log::Error("the saved progress could not be read (" + store.database().damageReason() +
                         "); it was kept as " + store.database().movedAsidePath().string() +
                         " and the game starts afresh");
  } catch (const engine::StoreError& e) {
    engine::Log::Error(std::string("cannot open the player's save: ") + e.what());
    return 1;
  }

  // A plain pointer that owns nothing: Install receives the unique_ptr, and this one is kept for
  // the graphics and the screenshot.
  engine::Platform* platform = nullptr;
  try {
    platform = &engine::EngineSystems::Install(MakePlatform(options_));
  } catch (const engine::PlatformError& e) {
    engine::Log::Error(std::string("cannot start the display: ") + e.what());
    return 1;
  }

  try {
    ConfigAssets::LoadMaterials(kMaterials, &platform->graphics());
    if (options_.scene)
      engine::SceneManager::LoadSceneFile(*options_.scene);
    else
      engine::SceneManager::LoadScene(kBootScene);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("cannot start the game: ") + e.what());
    return 1;
  }

  // A negative count stands for no limit, so without --frames the loop ends only by signal or quit
  // request.
  const int frames = options_.frames.value_or(-1);
  for (int i = 0; frames < 0 || i < frames; ++i) {
    if (g_stop || runtime.quitRequested()) break;
    try {
      engine::EngineSystems::Frame();
    } catch (const std::exception& e) {
      // Callbacks are guarded one by one; whatever still gets here costs one frame, not the game.
      engine::Log::Error(std::string("frame ") + std::to_string(i) + ": " + e.what());
    }
  }
  int rc = 0;
  // Reached after a signal or quit request too, so the picture shows whichever frame came last. A
  // failed write turns the exit code into 1.
  if (options_.screenshot && !platform->Screenshot(*options_.screenshot)) rc = 1;
  return rc;
}
