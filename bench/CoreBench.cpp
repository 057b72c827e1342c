// One frame over many objects, each with a frame callback.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

namespace {

// Update does next to no work, so the measured time is mostly the engine's own cost per object.
struct Spinner : engine::Component {
  float angle = 0.0f;
  void Update() override { angle += engine::Time::deltaTime(); }
};

void BM_FrameOverObjects(benchmark::State& state) {
  engine::Runtime rt;
  auto& scene = rt.CreateScene("Bench");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) scene.CreateObject("O")->AddComponent<Spinner>();
  rt.ActivateScene(scene);
  // One frame runs untimed, which keeps first-frame work out of the measurement.
  rt.Frame(1.0f / 60.0f);
  for (auto _ : state) rt.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
  // The rate flag divides the object count by the time and the invert flag flips it, giving
  // seconds per object: 10000 objects in a 1 ms frame yield 1e-7, or 100 ns.
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOverObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CloneTemplate(benchmark::State& state) {
  engine::Runtime rt;
  auto& scene = rt.CreateScene("Bench");
  rt.ActivateScene(scene);
  auto* tpl = rt.templates().CreateObject("Tpl");
  for (int i = 0; i < 8; ++i) rt.templates().CreateObject("Child", &tpl->transform());
  for (auto _ : state) {
    auto* go = scene.Instantiate(*tpl);
    // Destroying the copy within the loop keeps the scene from growing, so the time covers cloning
    // and destroying nine objects.
    scene.DestroyImmediate(go);
  }
}
BENCHMARK(BM_CloneTemplate);

}  // namespace
