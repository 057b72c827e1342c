// Physics on a full board: 150 bands (baked tube-loop mesh colliders on the band layer), two
// trigger posts and two handles per band, and the board plates below them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using namespace engine;

constexpr int kBandLayer = 13;
constexpr int kPlacementLayer = 16;
constexpr int kBoardLayer = 6;
constexpr float kProbeSpacing = 0.04f;

struct Band {
  GameObject* model = nullptr;
  SkinnedMeshRenderer* renderer = nullptr;
  MeshCollider* collider = nullptr;
  glm::vec3 headHandle{0.0f};
};

struct Board {
  Runtime rt;
  std::vector<Band> bands;

  Board() {
    rt.Install<PhysicsWorld>();
    Scene& scene = rt.CreateScene("Bench");
    rt.ActivateScene(scene);
    auto bandMesh = std::make_shared<Mesh>(MeshFactory::TubeLoop({}));
    // Ten columns of fifteen bands, close and turned, so that neighbours cross and many probes
    // are blocked, as on a crowded level.
    for (int i = 0; i < 150; ++i) {
      const int col = i % 10, row = i / 10;
      GameObject* ring = scene.CreateObject("Ring");
      ring->transform().SetPosition({(col - 4.5f) * 0.6f, 0.0f, (row - 7.0f) * 0.5f});
      ring->transform().SetEulerAngles({0, 35.0f * (i % 5) - 70.0f, 0});
      GameObject* model = scene.CreateObject("Model", &ring->transform());
      model->transform().SetLocalScale(glm::vec3(0.35f));
      model->SetLayer(kBandLayer);
      Band b;
      b.model = model;
      b.renderer = model->AddComponent<SkinnedMeshRenderer>();
      b.renderer->SetSharedMesh(bandMesh);
      b.collider = model->AddComponent<MeshCollider>();
      b.collider->SetMeshFromSkinned(*b.renderer);
      const glm::vec3 r = model->transform().right();
      const glm::vec3 p = model->transform().position();
      b.headHandle = p + r * (1.25f * 0.35f);
      for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? 1.0f : -1.0f;
        GameObject* post = scene.CreateObject("Pedestal", &ring->transform());
        post->transform().SetPosition(p + r * (s * 1.0f * 0.35f) + glm::vec3(0, -0.1f, 0));
        post->SetLayer(kBandLayer);
        auto* capsule = post->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.08f);
        capsule->SetHeight(0.6f);
        capsule->isTrigger = true;
        post->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* handle = scene.CreateObject("DragBox", &model->transform());
        handle->transform().SetPosition(p + r * (s * 1.25f * 0.35f));
        handle->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.3f));
      }
      bands.push_back(b);
    }
    for (int i = 0; i < 10; ++i) {
      GameObject* plate = scene.CreateObject("RingBoard");
      plate->SetLayer(kBoardLayer);
      plate->transform().SetPosition({0, -0.2f, (i - 4.5f) * 1.2f});
      plate->AddComponent<BoxCollider>()->SetSize({10, 0.1f, 1.2f});
    }
    rt.Frame(0.02f);  // the first step finds the posts' contacts
  }

  // The tap's probe from a band's head handle toward its end: three parallel rays on the band
  // layer, the nearest deciding (ties to the +f ray, then the -f ray, then the centre ray).
  static bool Probe(const Band& b, RaycastHit& nearest) {
    const glm::vec3 r = b.model->transform().right();
    const glm::vec3 f = b.model->transform().forward();
    const glm::vec3 origins[3] = {b.headHandle + kProbeSpacing * f,
                                  b.headHandle - kProbeSpacing * f, b.headHandle};
    bool any = false;
    for (const glm::vec3& o : origins) {
      RaycastHit hit;
      if (!Physics::Raycast(o, -r, hit, 100.0f, 1 << kBandLayer, QueryTriggerInteraction::Ignore))
        continue;
      if (!any || hit.distance < nearest.distance) nearest = hit;
      any = true;
    }
    return any;
  }
};

void BM_PhysicsThreeRayProbe(benchmark::State& state) {
  Board board;
  size_t i = 0, blocked = 0, missed = 0, probes = 0;
  for (auto _ : state) {
    const Band& b = board.bands[i];
    i = (i + 7) % board.bands.size();
    RaycastHit nearest;
    if (!Board::Probe(b, nearest))
      ++missed;
    else if (nearest.collider.get() != b.collider)
      ++blocked;
    ++probes;
    benchmark::DoNotOptimize(nearest.distance);
  }
  const double n = static_cast<double>(std::max<size_t>(probes, 1));
  state.counters["colliders"] = static_cast<double>(PhysicsWorld::Current().colliderCount());
  state.counters["blocked_share"] = static_cast<double>(blocked) / n;
  state.counters["missed_share"] = static_cast<double>(missed) / n;
}
BENCHMARK(BM_PhysicsThreeRayProbe)->Unit(benchmark::kNanosecond);

// A stretch step re-bakes one band's collider; the next probe pays for the refit.
void BM_PhysicsProbeAfterRebake(benchmark::State& state) {
  Board board;
  size_t i = 0;
  float w = 0.0f;
  for (auto _ : state) {
    Band& b = board.bands[i];
    i = (i + 7) % board.bands.size();
    w = w >= 60.0f ? 0.0f : w + 5.0f;
    b.renderer->SetBlendShapeWeight(MeshFactory::kStretchHead, w);
    b.collider->SetMeshFromSkinned(*b.renderer);
    RaycastHit nearest;
    benchmark::DoNotOptimize(Board::Probe(b, nearest));
  }
}
BENCHMARK(BM_PhysicsProbeAfterRebake)->Unit(benchmark::kNanosecond);

// Building a board's colliders: every band baked into its mesh collider, then the placement
// rays that find its handles and posts, cast with the band alone on the placement layer.
void BM_PhysicsBoardSetUp(benchmark::State& state) {
  Board board;
  for (auto _ : state) {
    for (Band& b : board.bands) {
      b.collider->SetMeshFromSkinned(*b.renderer);
      b.model->SetLayer(kPlacementLayer);
      const glm::vec3 r = b.model->transform().right();
      const glm::vec3 p = b.model->transform().position();
      RaycastHit hit;
      const int mask = 1 << kPlacementLayer;
      const auto ignore = QueryTriggerInteraction::Ignore;
      benchmark::DoNotOptimize(Physics::Raycast(p - 0.04f * r, r, hit, 100.0f, mask, ignore));
      benchmark::DoNotOptimize(Physics::Raycast(p - 0.04f * r, -r, hit, 100.0f, mask, ignore));
      benchmark::DoNotOptimize(Physics::Raycast(p - 0.04f * r, r, hit, 100.0f, mask, ignore));
      benchmark::DoNotOptimize(Physics::Raycast(p - 0.08f * r, -r, hit, 100.0f, mask, ignore));
      b.model->SetLayer(kBandLayer);
    }
  }
  state.counters["bands"] = static_cast<double>(board.bands.size());
}
BENCHMARK(BM_PhysicsBoardSetUp)->Unit(benchmark::kMicrosecond);

// A physics step of the still board: bodies, the contact bookkeeping, the posts' Stay calls.
void BM_PhysicsFixedStepStillBoard(benchmark::State& state) {
  Board board;
  for (auto _ : state) PhysicsWorld::Current().Simulate(0.02f);
  state.counters["contacts"] = static_cast<double>(PhysicsWorld::Current().triggerContactCount());
}
BENCHMARK(BM_PhysicsFixedStepStillBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
