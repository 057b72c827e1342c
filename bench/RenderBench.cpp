// Building the frame's draw list for a full board: 150 bands (tube loops with blend shapes)
// and 40 posts under one lit perspective camera.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// The scene both benchmarks draw. It keeps the band renderers at hand so that a test can change
// their blend shapes between builds.
struct Board {
  engine::Runtime rt;
  engine::RenderSystem* render = nullptr;
  std::vector<engine::SkinnedMeshRenderer*> bands;

  explicit Board(bool outlines) {
    using namespace engine;
    Screen::SetSize(540, 960);
    Scene& scene = rt.CreateScene("Bench");
    rt.ActivateScene(scene);
    render = &rt.Install<RenderSystem>();

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 14, -9});
    cam->transform().SetEulerAngles({58, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 50.0f;
    scene.CreateObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});

    // One mesh and one material serve all the bands, and another pair all the posts, so a change
    // to a shared material shows on every object using it.
    auto bandMesh = std::make_shared<Mesh>(MeshFactory::TubeLoop({}));
    auto postMesh = std::make_shared<Mesh>(MeshFactory::Cylinder(0.12f, 0.6f, 16));
    auto bandMat = std::make_shared<Material>("Lit", "Band");
    bandMat->SetColor({0.9f, 0.3f, 0.3f, 1.0f});
    if (outlines) bandMat->SetFloat("_OutlineWidth", 0.01f);
    auto postMat = std::make_shared<Material>("Lit", "Post");

    // Ten columns of fifteen bands, each layer a little higher and turned a little.
    for (int i = 0; i < 150; ++i) {
      GameObject* go = scene.CreateObject("Band");
      const int col = i % 10, row = i / 10;
      // Columns run 0 to 9 and rows 0 to 14, centred on the origin: x goes from -4.05 to 4.05 and
      // z from -5.6 to 5.6. The height cycles through 0, 0.05 and 0.1.
      go->transform().SetPosition({(col - 4.5f) * 0.9f, 0.05f * (i % 3), (row - 7.0f) * 0.8f});
      // Turns cycle through -40, -20, 0, 20 and 40 degrees.
      go->transform().SetEulerAngles({0, 20.0f * (i % 5) - 40.0f, 0});
      go->transform().SetLocalScale(glm::vec3(0.35f));
      auto* smr = go->AddComponent<SkinnedMeshRenderer>();
      smr->SetSharedMesh(bandMesh);
      smr->SetSharedMaterial(bandMat);
      bands.push_back(smr);
    }
    for (int i = 0; i < 40; ++i) {
      GameObject* go = scene.CreateObject("Post");
      // Eight columns by five rows: x from -3.85 to 3.85, z from -5 to 5.
      go->transform().SetPosition({(i % 8 - 3.5f) * 1.1f, 0.3f, (i / 8 - 2.0f) * 2.5f});
      go->AddComponent<MeshFilter>()->SetSharedMesh(postMesh);
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(postMat);
    }
    // One build during setup keeps any work needed just the first time out of the measured loop.
    render->BuildDrawList();
  }
};

// Reads the list and the statistics left by the last build, so it belongs after the timed loop.
void Report(benchmark::State& state, const Board& board) {
  state.counters["triangles_drawn"] = static_cast<double>(board.render->drawList().triangleCount());
  state.counters["triangles_in"] = static_cast<double>(board.render->stats().trianglesIn);
}

// Every band at rest: the steady frame of a board waiting for a tap.
void BM_DrawListStaticBoard(benchmark::State& state) {
  // The benchmark argument picks the variant: 0 draws plain bands, 1 sets an outline width on
  // their material.
  Board board(state.range(0) != 0);
  for (auto _ : state) {
    board.render->BuildDrawList();
    // Makes the vertices count as used, so the build cannot be optimized away.
    benchmark::DoNotOptimize(board.render->drawList().vertices.data());
  }
  Report(state, board);
}
BENCHMARK(BM_DrawListStaticBoard)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("outlines")
    ->Unit(benchmark::kMicrosecond);

// Ten bands stretching at once: their blend shapes change every frame.
void BM_DrawListStretchingBands(benchmark::State& state) {
  Board board(false);
  float w = 0.0f;
  for (auto _ : state) {
    // The weight goes 5, 10, up to 90, then 0 and round again, so it differs from the previous
    // frame's in every iteration.
    w = w >= 90.0f ? 0.0f : w + 5.0f;
    // Every fifteenth band, from 0 to 135, stretches. With ten bands to a row these fall in
    // columns 0 and 5 across the depth of the board.
    for (int i = 0; i < 10; ++i)
      board.bands[static_cast<size_t>(i * 15)]->SetBlendShapeWeight(1, w);
    board.render->BuildDrawList();
    benchmark::DoNotOptimize(board.render->drawList().vertices.data());
  }
  Report(state, board);
}
BENCHMARK(BM_DrawListStretchingBands)->Unit(benchmark::kMicrosecond);

}  // namespace
