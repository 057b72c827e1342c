// The three stars of a full bottle, as a bottle sends them through the HUD: they fly on the star
// panel to the HUD's album button and the button's progress is updated when they land.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "frame/CoinCon.h"
#include "frame/ILevelHud.h"
#include "frame/UIManager.h"
#include "services/CoinManager.h"
#include "meta/CollectBtn.h"
#include "tests/services/CoinTweenTestScene.h"
#include "tests/support/screens/GameSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Sends stars through the HUD's FlyStarsToAlbum with a callback that counts landings and returns
// the new progress, once with a star panel set on CoinManager and once without. SetUp builds the
// coin objects but leaves starTweenPanel unset, so a test that wants the panel assigns it before
// calling Start, which starts the scene and initialises the album button. Stepping by kDt brackets
// the landing between frame 30 (0.5 s) and frame 38 (about 0.63 s). The percent text is checked
// apart, without a scene.
constexpr float kDt = 1.0f / 60.0f;

class CoinTweenStarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoinCon::Reset();
    engine::GameObject* camera = f.scene->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject* root = coin_test::UiObject(*f.scene, "CoinManager", &f.canvas->transform());
    coins = root->AddComponent<CoinManager>();
    stars = coin_test::MakeFlyPanel(*f.scene, &root->transform(), "StarTweenPanel");
    progress = f.scene->CreateObject("ProgressText", &f.collectBtn->transform())->AddComponent<engine::Text>();
  }
  void Start() {
    f.Start();
    f.collectBtn->Init("", 4);
  }
  GameSceneFixture f;
  CoinManager* coins = nullptr;
  CoinTweenPanel* stars = nullptr;
  engine::Text* progress = nullptr;
};

TEST_F(CoinTweenStarTest, ThreeStarsFlyToTheAlbumButtonAndTheProgressRisesOnLanding) {
  coins->starTweenPanel = stars;
  Start();
  EXPECT_EQ(progress->text, "0%");
  int landings = 0;
  ASSERT_NE(UIManager::FindPanel<ILevelHud>(), nullptr);
  UIManager::FindPanel<ILevelHud>()->FlyStarsToAlbum(glm::vec3(0.0f), [&]() -> std::optional<float> {
    ++landings;
    // The value is what is still missing from the 4 given to Init: (4 - 3) / 4 = 0.25, shown as
    // 25%.
    return 3.0f;
  }, nullptr);
  ASSERT_EQ(stars->coinTweens.size(), 3u);
  EXPECT_EQ(stars->FlyingCount(), 3);
  for (const auto& star : stars->coinTweens) EXPECT_EQ(star->targetTrans.get(), &f.collectBtn->transform());
  f.Frames(30, kDt);
  EXPECT_EQ(landings, 0);
  f.Frames(8, kDt);  // 0.6 s and a frame of slack
  // The callback runs once for the whole group, not once per star.
  EXPECT_EQ(landings, 1);
  EXPECT_FLOAT_EQ(f.collectBtn->Fill(), 0.25f);
  EXPECT_EQ(progress->text, "25%");
}

TEST_F(CoinTweenStarTest, WithoutAStarPanelTheProgressStillComesAfterTheFlightTime) {
  Start();
  int landings = 0;
  UIManager::FindPanel<ILevelHud>()->FlyStarsToAlbum(glm::vec3(0.0f), [&]() -> std::optional<float> {
    ++landings;
    return 1.0f;
  }, nullptr);
  f.Frames(30, kDt);
  EXPECT_EQ(landings, 0);
  f.Frames(8, kDt);
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(progress->text, "75%");
}

TEST(CollectBtnProgressTest, ProgressTextIsTheWholePercentRoundedDown) {
  struct Case {
    float fill;
    const char* text;
  };
  // Two thirds tells rounding down from rounding to nearest: 66.67 gives 66%, not 67%.
  for (const Case c : {Case{0.0f, "0%"}, Case{1.0f / 3.0f, "33%"}, Case{2.0f / 3.0f, "66%"}, Case{1.0f, "100%"}})
    EXPECT_EQ(CollectBtn::ProgressText(c.fill), c.text) << c.fill;
}

}  // namespace
