#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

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

  if (!options_.headless)
    engine::Log::Warning("this build has no window backend yet; running headless");

  engine::Runtime runtime;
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
