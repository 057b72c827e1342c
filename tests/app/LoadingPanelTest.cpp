// The loading bar's timeline: 0.9 over 2 s, then 1 over 0.5 s once the scene is ready.
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/tween/TweenManager.h"
#include "app/GameComponents.h"
#include "frame/LoadingPanel.h"

namespace {

// The parameter is the least time, in seconds, that the scene load may take, which makes the load
// finish before or after the bar's first phase.
class LoadingPanelTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    RegisterGameComponents(engine::ComponentRegistry::Global());
    // The root and the minimum load time are static and must be set before LoadScene; TearDown
    // puts both back for later tests.
    engine::AssetPaths::SetRoot(RINGSORT_SOURCE_DIR "/tests/frame/fixtures");
    engine::EngineSystems::InstallWithoutPlatform();
    engine::SceneManager::minimumLoadSeconds = GetParam();
    engine::SceneManager::LoadScene("Loading");
    panel = rt.activeScene()->FindObjectOfType<LoadingPanel>();
  }
  void TearDown() override {
    engine::SceneManager::minimumLoadSeconds = 0.0f;
    engine::AssetPaths::SetRoot({});
  }
  // Runs frames of 1/50 s up to `seconds` of run time, letting the background parse finish.
  void RunTo(double seconds) {
    // `seconds` is an absolute run time, not a span: RunTo(1.96) after RunTo(1.0) adds about 0.96
    // s. The 1e-9 slack keeps rounding in the summed steps from costing an extra frame.
    while (rt.time().unscaledTime + 1e-9 < seconds) {
      rt.Frame(0.02f);
      // The engine's clock moves by fixed steps, far faster than real time, so the background
      // thread is given some real time in each frame.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  float Bar() const { return panel->m_Slider->value(); }
  bool Switched() const { return rt.activeScene()->name() == "Target"; }

  engine::Runtime rt;
  LoadingPanel* panel = nullptr;
};

TEST_P(LoadingPanelTest, TheBarRunsItsPhasesAndOnlyThenTheSceneAppears) {
  const float loadSeconds = GetParam();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->m_Slider, nullptr);
  RunTo(1.0);
  EXPECT_GT(Bar(), 0.3f);
  EXPECT_LT(Bar(), 0.9f);
  RunTo(1.96);
  // At an even pace the bar stands at 0.9 * 1.96 / 2 = 0.882 here, between the two bounds.
  EXPECT_LT(Bar(), 0.9f) << "the first phase always takes its full 2 s";
  EXPECT_GT(Bar(), 0.88f);
  RunTo(2.02);
  EXPECT_GE(Bar(), 0.9f - 1e-4f);
  // The later of the two conditions decides: a load of 0 s gives 2, one of 5 s gives 5.
  const double secondPhase = std::max(2.0, static_cast<double>(loadSeconds));
  if (loadSeconds > 2.0f) {
    RunTo(secondPhase - 0.05);
    EXPECT_FALSE(Switched());
    EXPECT_NEAR(Bar(), 0.9f, 1e-4f) << "the bar waits at 0.9 for a slow scene";
  }
  // 0.4 s into a phase of 0.5 s, at 2.4 s or 5.4 s; the next check, 0.2 s later, lies just past
  // its end.
  RunTo(secondPhase + 0.4);
  EXPECT_FALSE(Switched()) << "the second phase takes 0.5 s";
  EXPECT_GT(Bar(), 0.9f);
  RunTo(secondPhase + 0.6);
  EXPECT_TRUE(Switched());
}

INSTANTIATE_TEST_SUITE_P(ReadyEarlyOrLate, LoadingPanelTest, ::testing::Values(0.0f, 5.0f));

}  // namespace
