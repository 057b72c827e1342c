// Loading the largest level into the real game scene: template copy and the whole set-up.
#include <benchmark/benchmark.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/ConfigAssets.h"
#include "frame/FuncManager.h"
#include "app/GameComponents.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/RingManager.h"

namespace {

void BM_LevelLoadLargest(benchmark::State& state) {
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  RegisterGameComponents(engine::ComponentRegistry::Global());
  engine::Runtime rt;
  engine::PlayerStore::Install(engine::Database::kInMemory);
  engine::Platform& platform = engine::EngineSystems::InstallHeadless(540, 960);
  // The material library outlives runtimes; the benchmark may be run more than once.
  static const bool materials = (ConfigAssets::LoadMaterials("config/materials.json", &platform.graphics()), true);
  (void)materials;
  engine::SceneManager::LoadScene("GameScene");
  rt.RunFrames(3);
  auto& levels = FuncManager::GetManager<LevelManager>();
  // The last template is the largest.
  GlobalModelMgr::Instance()->GlobalModel().CurrentParentLevelNum().SetValue(levels.maxLevelCount);
  levels.LoadLevel();  // the template document is read once; later loads copy it
  int bands = 0;
  for (auto _ : state) {
    levels.LoadLevel();
    bands = static_cast<LevelMessage*>(levels.CurrentLevelMessage())->RingManager()->TotalRingCount();
  }
  state.counters["bands"] = bands;
  engine::Log::SetMinLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LevelLoadLargest)->Unit(benchmark::kMillisecond);

}  // namespace
