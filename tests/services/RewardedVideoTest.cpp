// The release ad module over our ad stand-in: the shown event, the overlay's countdown and
// close button, an unavailable video, and the availability event.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Screen.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GlobalModelMgr.h"
#include "frame/MaxRewardedAdLoadedEvent.h"
#include "services/MaxMoudle.h"
#include "services/PublisherAds.h"
#include "services/RewardedVideoOverlay.h"
#include "services/SDKManager.h"
#include "tests/support/frame/FrameSceneFixture.h"
#include "tests/support/services/RecordingAnalytics.h"

namespace {

// Records the rewarded-video-shown events and when they came.
class ShownRecorder : public RecordingAnalytics {
 public:
  struct Shown {
    std::string placement;
    std::optional<int> level;
    bool overlayWasUp;
  };
  std::vector<Shown> shown;
  void RewardVideoShow(const std::string& placement, std::optional<int> level) override {
    shown.push_back({placement, level, PublisherAds::Instance().overlay() != nullptr});
  }
};

class RewardedVideo : public ::testing::Test {
 protected:
  RewardedVideo() {
    engine::Screen::SetSize(540, 960);
    engine::PlayerStore::Install(engine::Database::kInMemory);
    engine::EngineSystems::InstallWithoutPlatform();
    auto owned = std::make_unique<ShownRecorder>();
    analytics = owned.get();
    SDKManager::Instance().dataAnalyticsModule = std::move(owned);
    auto* mgr = scene.CreateObject("GlobalModelMgr")->AddComponent<GlobalModelMgr>();
    mgr->globalDataConfig = "";
    runtime.ActivateScene(scene);
    GlobalModelMgr::Instance()->GlobalModel().TotalLevelNum().SetValue(3);
    ad.Init();
  }
  ~RewardedVideo() override { engine::Time::SetTimeScale(1.0f); }

  void Ask(const std::string& placement = "PelmoreGamescurrency_multiplier") {
    ad.ShowRewardVideo([this](bool rewarded) { answers.push_back(rewarded); }, placement);
  }
  // Runs frames of 1/60 s for `seconds` of real time.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) runtime.Frame(1.0f / 60.0f);
  }
  void Tap(glm::vec2 p) {
    engine::Input::QueuePointer({engine::PointerPhase::Down, p});
    runtime.Frame(1.0f / 60.0f);
    engine::Input::QueuePointer({engine::PointerPhase::Up, p});
    runtime.Frame(1.0f / 60.0f);
  }

  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("GameScene");
  ShownRecorder* analytics = nullptr;
  MaxMoudle ad;
  std::vector<bool> answers;
};

class CountdownAtTimeScale : public RewardedVideo, public ::testing::WithParamInterface<float> {};

// The countdown runs on real time: a paused game (time scale 0) still gets its reward.
TEST_P(CountdownAtTimeScale, TheRewardComesOnceWhenTheCountdownRunsOut) {
  engine::Time::SetTimeScale(GetParam());
  ASSERT_TRUE(ad.IsRewardedAdReady());
  Ask();
  ASSERT_EQ(analytics->shown.size(), 1u);
  EXPECT_EQ(analytics->shown[0].placement, "PelmoreGamescurrency_multiplier");
  EXPECT_EQ(analytics->shown[0].level, 3);
  EXPECT_FALSE(analytics->shown[0].overlayWasUp) << "the shown event goes before the attempt";
  RewardedVideoOverlay* overlay = PublisherAds::Instance().overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(ad.IsRewardedAdReady()) << "one video at a time";

  Run(4.5f);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(overlay->countdownText()->text, "Reward in 1");
  Run(0.6f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  Run(1.0f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(PublisherAds::Instance().overlay(), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<RewardedVideoOverlay>(), nullptr) << "the overlay is gone from the scene";
  EXPECT_TRUE(ad.IsRewardedAdReady());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CountdownAtTimeScale, ::testing::Values(1.0f, 0.0f));

// Mended: a video closed early answers false (so a panel can enable its buttons again), and
// its countdown can no longer grant anything.
TEST_F(RewardedVideo, ATapOnCloseEndsTheVideoWithoutAReward) {
  // A game button under the overlay that must not get the tap.
  engine::GameObject* game = scene.CreateObject("Canvas");
  game->AddComponent<engine::RectTransform>();
  game->AddComponent<engine::Canvas>();
  game->AddComponent<engine::CanvasScaler>();
  engine::GameObject* under = scene.CreateObject("Under", &game->transform());
  auto* rect = under->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  under->AddComponent<engine::Image>();
  int gameTaps = 0;
  under->AddComponent<engine::Button>()->onClick.AddListener([&] { ++gameTaps; });

  Ask("PelmoreGamesbox_unlock");
  Run(1.0f);
  // The close button sits 150 x 170 reference units in from the top-right corner; the window
  // is half the reference size and screen y runs up.
  Tap({540.0f - 75.0f, 960.0f - 85.0f});
  EXPECT_EQ(answers, std::vector<bool>{false});
  Tap({270.0f, 480.0f});  // the overlay is gone: the game gets taps again
  EXPECT_EQ(gameTaps, 1);
  Run(6.0f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(ad.IsRewardedAdReady());
}

TEST_F(RewardedVideo, WhileTheOverlayShowsTheGameBelowGetsNoTap) {
  engine::GameObject* game = scene.CreateObject("Canvas");
  game->AddComponent<engine::RectTransform>();
  game->AddComponent<engine::Canvas>()->sortingOrder = 100;
  game->AddComponent<engine::CanvasScaler>();
  engine::GameObject* under = scene.CreateObject("Under", &game->transform());
  auto* rect = under->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  under->AddComponent<engine::Image>();
  int gameTaps = 0;
  under->AddComponent<engine::Button>()->onClick.AddListener([&] { ++gameTaps; });
  Ask();
  Tap({270.0f, 300.0f});
  EXPECT_EQ(gameTaps, 0);
  EXPECT_TRUE(answers.empty());
}

// Mended: no video to show answers false at once; the shown event was sent all the same.
TEST_F(RewardedVideo, AnUnavailableVideoAnswersFalseAtOnce) {
  PublisherAds::Instance().SetRewardedAvailable(false);
  EXPECT_FALSE(ad.IsRewardedAdReady());
  Ask();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(analytics->shown.size(), 1u);
  EXPECT_EQ(PublisherAds::Instance().overlay(), nullptr);
}

TEST_F(RewardedVideo, ASecondRequestWhileOneShowsIsRefusedAndTheFirstStillEnds) {
  Ask();
  std::vector<bool> second;
  ad.ShowRewardVideo([&](bool r) { second.push_back(r); }, "PelmoreGamesrevive");
  EXPECT_EQ(second, std::vector<bool>{false});
  Run(5.2f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(second, std::vector<bool>{false});
}

// Each change of availability gives one event; a repeat of the same availability none; a
// module that is gone no longer sends.
TEST_F(RewardedVideo, AvailabilityChangesSendOneEventEach) {
  int events = 0;
  engine::Unregister listener =
      engine::TypeEventSystem::Global().Register<MaxRewardedAdLoadedEvent>([&](const MaxRewardedAdLoadedEvent&) {
        ++events;
      });
  PublisherAds::Instance().SetRewardedAvailable(false);
  EXPECT_EQ(events, 1);
  PublisherAds::Instance().SetRewardedAvailable(false);
  EXPECT_EQ(events, 1);
  PublisherAds::Instance().SetRewardedAvailable(true);
  EXPECT_EQ(events, 2);
  Ask();  // a video on screen makes the next one unavailable until it ends
  EXPECT_EQ(events, 3);
  Run(5.2f);
  EXPECT_EQ(events, 4);
  {
    MaxMoudle other;
    other.Init();
    PublisherAds::Instance().SetRewardedAvailable(false);
    EXPECT_EQ(events, 6);
  }
  PublisherAds::Instance().SetRewardedAvailable(true);
  EXPECT_EQ(events, 7);
  listener.UnRegister();
}

}  // namespace
