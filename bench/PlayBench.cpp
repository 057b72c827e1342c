// Playing the largest level in the real game scene over the silent platform: a scripted player
// taps free posts through the pointer, as a player would. Reports simulated frames per second,
// and the cost of one tap (the probes and the reservation) on its own.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/PointerEventData.h"
#include "frame/ConfigAssets.h"
#include "frame/FuncManager.h"
#include "app/GameComponents.h"
#include "frame/GameManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Pedestal.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"

namespace {

// Every RunFrames call below advances the game by this fixed step, however long the frame takes to
// compute, so each run simulates the same stretch of game time per frame.
constexpr float kFrame = 1.0f / 60.0f;

// The scripted player and its world. A test calls LoadLargest first, then alternates FreePost and
// Tap; Board follows the current level message, so it must not be used before a level is loaded.
struct Game {
  engine::Runtime rt;
  Game() {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    RegisterGameComponents(engine::ComponentRegistry::Global());
    engine::PlayerStore::Install(engine::Database::kInMemory);
    engine::Platform& platform = engine::EngineSystems::Install(std::make_unique<engine::NullPlatform>());
    // The comma expression drops the loader's result and yields true. As a function-local static
    // it runs for the first Game built in the process and is skipped for later ones.
    static const bool materials = (ConfigAssets::LoadMaterials("config/materials.json", &platform.graphics()), true);
    (void)materials;
    engine::SceneManager::LoadScene("GameScene");
    rt.RunFrames(3, kFrame);
  }
  ~Game() { engine::Log::SetMinLevel(engine::LogLevel::Info); }

  LevelManager& Levels() { return FuncManager::GetManager<LevelManager>(); }
  // Playing is set by hand after the load because the play loop runs just while that state holds,
  // and an earlier round may have left another one behind.
  void LoadLargest() {
    GlobalModelMgr::Instance()->GlobalModel().CurrentParentLevelNum().SetValue(Levels().maxLevelCount);
    Levels().LoadLevel();
    GameManager::gameState = GameState::Playing;
    rt.RunFrames(2, kFrame);
  }
  RingManager& Board() { return *static_cast<LevelMessage*>(Levels().CurrentLevelMessage())->RingManager(); }

  // Returns the first usable post in board order, the head before the end, or null when no band
  // can be tapped. Bands with isEnble set or on their way out are passed over. The occlusion probe
  // comes last, so it runs just for posts that passed the cheaper checks.
  Pedestal* FreePost() {
    for (const auto& ref : Board().rings) {
      Ring* band = ref.get();
      RingAni* ani = band ? band->ringAni.get() : nullptr;
      if (!ani || ani->isEnble || ani->IsLeaving()) continue;
      for (Pedestal* post : {ani->pedestalHead.get(), ani->pedestalEnd.get()}) {
        if (!post || !post->gameObject().activeInHierarchy() || post->isCollider) continue;
        engine::CapsuleCollider* c = post->Capsule();
        if (c && c->enabled() && !post->IsOcclusionDetection()) return post;
      }
    }
    return nullptr;
  }

  // Projects the capsule's centre to the screen, dropping the depth, and gives press and release a
  // frame each. The post must have a capsule, which FreePost has checked.
  void Tap(Pedestal* post) {
    const glm::vec3 at = post->transform().TransformPoint(post->Capsule()->center());
    const glm::vec2 screen(engine::Camera::main()->WorldToScreenPoint(at));
    engine::Input::QueuePointer({engine::PointerPhase::Down, screen});
    rt.RunFrames(1, kFrame);
    engine::Input::QueuePointer({engine::PointerPhase::Up, screen});
    rt.RunFrames(1, kFrame);
  }
};

void BM_PlayLargestLevel(benchmark::State& state) {
  Game game;
  long frames = 0;
  // taps and bands are overwritten in each round, so the counters show the last one, while frames
  // and seconds add up over all rounds.
  int taps = 0;
  int bands = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.LoadLargest();
    bands = game.Board().TotalRingCount();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    taps = 0;
    // Ends when the game leaves Playing or when no free post is left, so a stuck board cannot loop
    // forever.
    while (GameManager::gameState == GameState::Playing) {
      Pedestal* post = game.FreePost();
      if (!post) break;
      game.Tap(post);
      ++taps;
      game.rt.RunFrames(52, kFrame);  // the stretch, the slide and the flight
      // Two frames inside Tap plus the 52 above.
      frames += 54;
    }
    // Two more simulated seconds (120 / 60) let the last movements play out; they count in both
    // frames and seconds.
    game.rt.RunFrames(120, kFrame);
    frames += 120;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["bands"] = bands;
  state.counters["taps"] = taps;
  state.counters["frames_per_s"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0.0;
}
BENCHMARK(BM_PlayLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// One accepted tap on a free post: two three-ray probes and the reservation of a copy.
void BM_TapProbeAndReservation(benchmark::State& state) {
  Game game;
  engine::PointerEventData data;
  for (auto _ : state) {
    state.PauseTiming();
    game.LoadLargest();
    // The search probes posts too, so it stays in the paused part and its cost does not enter the
    // result.
    Pedestal* post = game.FreePost();
    state.ResumeTiming();
    // Calls the handler directly, with no pointer queue and no frame run, so just the tap's own
    // work is timed.
    if (post) post->OnPointerDown(data);
  }
}
BENCHMARK(BM_TapProbeAndReservation)->Unit(benchmark::kMicrosecond)->Iterations(50);

// The probe alone, over every post of the largest level.
void BM_ProbeEveryPost(benchmark::State& state) {
  Game game;
  game.LoadLargest();
  int posts = 0;
  for (auto _ : state) {
    posts = 0;
    for (const auto& ref : game.Board().rings)
      for (Pedestal* post : {ref->ringAni->pedestalHead.get(), ref->ringAni->pedestalEnd.get()})
        if (post && post->gameObject().activeInHierarchy()) {
          // Keeps the compiler from dropping a probe whose answer nobody reads.
          benchmark::DoNotOptimize(post->IsOcclusionDetection());
          ++posts;
        }
  }
  state.counters["posts"] = posts;
  // The rate flag multiplies posts by the iterations and divides by the time: 40 posts over 1,000
  // iterations in 0.5 s would give 80,000 probes per second.
  state.counters["probes_per_s"] = benchmark::Counter(posts, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ProbeEveryPost)->Unit(benchmark::kMicrosecond);

}  // namespace
