// One frame of 1,000 running tweens, per tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;

// The inverted rate turns tweens per second into seconds per tween: 100 iterations of 1,000 tweens
// in 0.01 s give 1e-7, or 100 ns each.
void ReportPerTween(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kTweens);
  state.counters["per_tween"] = benchmark::Counter(
      kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Endless yoyo loops keep every tween running however long the benchmark goes.
void BM_TweenFloats(benchmark::State& state) {
  engine::Runtime rt;
  rt.Install<engine::TweenManager>();
  // Sized once and never grown, because the tweens' lambdas hold references to its elements and a
  // reallocation would leave them dangling.
  std::vector<float> values(kTweens, 0.0f);
  for (float& v : values)
    engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetLoops(-1, engine::LoopType::Yoyo);
  rt.Frame(1.0f / 60.0f);  // every tween past its start
  for (auto _ : state) {
    rt.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  ReportPerTween(state);
}
BENCHMARK(BM_TweenFloats);

// The same load on real transforms, with a sine ease and a vector value, to set against the plain
// floats above.
void BM_TweenTransformMoves(benchmark::State& state) {
  engine::Runtime rt;
  rt.Install<engine::TweenManager>();
  engine::Scene& scene = rt.CreateScene("Bench");
  rt.ActivateScene(scene);
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform& t = scene.CreateObject("Mover")->transform();
    engine::DOLocalMove(t, glm::vec3(1.0f, 2.0f, 3.0f), 2.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  // As above, the first frame after creation stays outside the measurement.
  rt.Frame(1.0f / 60.0f);
  for (auto _ : state) rt.Frame(1.0f / 60.0f);
  ReportPerTween(state);
}
BENCHMARK(BM_TweenTransformMoves);

}  // namespace
