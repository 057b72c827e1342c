// The coin balance through CoinManager in the small game scene: what a change saves, shows and
// announces, payments that fly to the HUD, and the developer key.
#include "services/CoinManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/CoinCon.h"
#include "frame/DataStorage.h"
#include "frame/NameCode.h"
#include "frame/UpdateAllUIEvent.h"
#include "frame/UpdateMoney.h"
#include "tests/services/CoinTweenTestScene.h"
#include "tests/support/frame/FrameSceneFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Drives the manager in a small HUD. Each logged event carries what was saved or shown at the
// moment it was sent, so comparing the log checks the order of saving, drawing and announcing.
class CoinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The balance is reached through static functions and would otherwise carry over from the test
    // before.
    CoinCon::Reset();
    engine::Scene& s = *f.scene;
    engine::GameObject* root = coin_test::UiObject(s, "CoinManager", &f.canvas->transform());
    coins = root->AddComponent<CoinManager>();
    panel = coin_test::MakeFlyPanel(s, &root->transform(), "CoinTweenPanel");
    icon = coin_test::UiObject(s, "CoinIcon", &root->transform());
    text = coin_test::UiObject(s, "CoinText", &root->transform())->AddComponent<engine::Text>();
    source = coin_test::UiObject(s, "RewardButton", &f.canvas->transform())->GetComponent<engine::RectTransform>();
    coins->coinTweenPanel = panel;
    coins->coinImage = &icon->transform();
    coins->coinCountText = text;
    f.Start();
    // Registered after the start, so the log holds only what the test itself causes.
    money = engine::TypeEventSystem::Global().Register<UpdateMoney>([this](const UpdateMoney& e) {
      events.push_back("money " + std::to_string(static_cast<int>(e.count)) + " saved " +
                       std::to_string(static_cast<int>(Saved())));
    });
    ui = engine::TypeEventSystem::Global().Register<UpdateAllUIEvent>(
        [this](const UpdateAllUIEvent&) { events.push_back("ui " + text->text); });
  }
  void TearDown() override {
    // The event system is global and both handlers capture this fixture, so they must be
    // unregistered before it is destroyed.
    money.UnRegister();
    ui.UnRegister();
    engine::Application::SetDevMode(false);
  }
  // The fallback of -1 tells a total that was never saved from a saved zero.
  static float Saved() { return DataStorage::GetFloat(NameCode::TotalMoney, -1.0f, true); }
  static bool HasSaved() { return DataStorage::HasData(DataStorage::Key(NameCode::TotalMoney, true)); }

  FrameSceneFixture f;
  CoinManager* coins = nullptr;
  CoinTweenPanel* panel = nullptr;
  engine::GameObject* icon = nullptr;
  engine::Text* text = nullptr;
  engine::RectTransform* source = nullptr;
  std::vector<std::string> events;
  engine::Unregister money, ui;
};

TEST_F(CoinManagerTest, AFreshInstallShowsZeroAndSavesNothing) {
  EXPECT_EQ(text->text, "0");
  EXPECT_EQ(coins->Coin(), 0.0f);
  EXPECT_FALSE(HasSaved());
  // Writing the same total is announced but neither saved nor shown again.
  coins->SetCoin(0.0f);
  EXPECT_FALSE(HasSaved());
  EXPECT_EQ(events, std::vector<std::string>{"money 0 saved -1"});
}

TEST_F(CoinManagerTest, AChangeIsSavedBeforeTheHudAndAnnouncedTwice) {
  coins->SetCoin(5.0f);
  // The first event already finds 5 saved, the redraw then shows 5, and the second announcement
  // comes after the HUD is up to date.
  EXPECT_EQ(events, (std::vector<std::string>{"money 5 saved 5", "ui 5", "money 5 saved 5"}));
  EXPECT_EQ(Saved(), 5.0f);
}

TEST_F(CoinManagerTest, TheHudShowsTheShortNumberForm) {
  struct Case {
    float total;
    const char* shown;
  };
  // 1234 is cut to two decimals of a thousand. 999999 is 999.999 thousand, which rounds to 1000
  // and keeps its K rather than moving up a unit. Below a thousand there is no suffix.
  for (const Case c : {Case{1234.0f, "1.23K"}, Case{999999.0f, "1000K"}, Case{7.0f, "7"}}) {
    coins->SetCoin(c.total);
    EXPECT_EQ(text->text, c.shown) << c.total;
  }
}

TEST_F(CoinManagerTest, APaymentIsCommittedAtOnceAndTheFlightMovesOnlyTheHud) {
  int completed = 0;
  coins->GetCoinUI(source, 100, [&] { ++completed; });
  // Saved before a single coin has moved: quitting now loses nothing.
  EXPECT_EQ(coins->Coin(), 100.0f);
  EXPECT_EQ(Saved(), 100.0f);
  EXPECT_EQ(text->text, "0");

  std::vector<float> shown;
  // 75 frames are 1.25 s, enough for the slowest coin to land. The shown value is sampled after
  // each one to catch the steps in between.
  for (int i = 0; i < 75; ++i) {
    f.Frames(1, kDt);
    shown.push_back(coins->DisplayedCoin());
  }
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
  // 29 coins of 3 land before coin 0 brings the last 13.
  EXPECT_NE(std::find(shown.begin(), shown.end(), 87.0f), shown.end());
  EXPECT_EQ(shown.back(), 100.0f);
  EXPECT_EQ(text->text, "100");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(coins->Coin(), 100.0f);
}

TEST_F(CoinManagerTest, CoinsEarnedOnTheBoardArePaidAtOnceAndFlyFromWhereTheCameraSeesThem) {
  // The bottle stands in the world and not on the canvas, so a tagged main camera has to exist
  // before the payment is made.
  engine::GameObject* camera = f.scene->CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera->AddComponent<engine::Camera>();
  engine::GameObject* bottle = f.scene->CreateObject("Bottle");
  bool completed = false;
  coins->GetCoin(&bottle->transform(), 12, [&] { completed = true; });
  EXPECT_EQ(Saved(), 12.0f);
  // The whole burst flies even for a small amount: with 12 spread over 30 coins, coin 0 carries
  // all 12 and the others carry nothing.
  EXPECT_EQ(panel->FlyingCount(), CoinTweenPanel::kBurstCount);
  f.Frames(75, kDt);
  EXPECT_TRUE(completed);
  EXPECT_EQ(text->text, "12");
}

TEST_F(CoinManagerTest, TheMoneyRatioScalesWhatIsPaidAndShown) {
  coins->moneyRatio = 2.0f;
  coins->GetCoinUI(source, 9);
  EXPECT_EQ(coins->Coin(), 18.0f);
  f.Frames(75, kDt);
  EXPECT_EQ(coins->DisplayedCoin(), 18.0f);
  coins->AddCoin(1.0f);
  coins->AddCoinCount(1.0f);
  // The two calls add 3 together on top of 18, so the ratio of 2 applies to one of them and not to
  // the other.
  EXPECT_EQ(coins->Coin(), 21.0f);
}

TEST_F(CoinManagerTest, ABalanceSavedMidFlightIsWhatTheNextRunLoads) {
  coins->SetCoin(20.0f);
  coins->GetCoinUI(source, 30);
  // Ten frames are a sixth of a second, so the manager goes while the payment is still in the air.
  f.Frames(10, kDt);
  f.scene->Destroy(&coins->gameObject());
  f.Frames(1, kDt);
  // The full 20 + 30 is there because a payment enters the balance when it is made, not when its
  // coins land.
  EXPECT_EQ(CoinCon::Interface().GetModel<ICoinModel>()->Coin().Value(), 50.0f);
}

TEST_F(CoinManagerTest, CoinsThatNeverLandDoNotLeaveTheHudBehind) {
  coins->GetCoinUI(source, 30);
  f.Frames(5, kDt);
  // With the panel switched off no landing can report its share, so the HUD has to catch up with
  // the balance by itself.
  panel->gameObject().SetActive(false);
  f.Frames(1, kDt);
  EXPECT_EQ(coins->DisplayedCoin(), 30.0f);
  EXPECT_EQ(text->text, "30");
}

TEST_F(CoinManagerTest, SpendingDuringAFlightShowsAtOnce) {
  coins->SetCoin(100.0f);
  coins->GetCoinUI(source, 30);
  coins->SetCoin(coins->Coin() - 50.0f);
  EXPECT_EQ(coins->Coin(), 80.0f);
  // The HUD shows the balance less what is still flying: 100 + 30 - 50 is 80, less 30 in the air
  // is 50. The landings then bring it to 80.
  EXPECT_EQ(text->text, "50");
  f.Frames(75, kDt);
  EXPECT_EQ(text->text, "80");
}

TEST_F(CoinManagerTest, SpendingWhatIsStillFlyingInNeverShowsLessThanNothing) {
  coins->SetCoin(0.0f);
  coins->GetCoinUI(source, 50);
  coins->SetCoin(coins->Coin() - 50.0f);  // the 50-coin rescue, paid while the coins land
  EXPECT_EQ(coins->Coin(), 0.0f);
  // Balance less coins in flight would be 0 - 50 here, so the shown number has to stop at zero.
  EXPECT_EQ(text->text, "0");
  f.Frames(75, kDt);
  EXPECT_EQ(text->text, "0") << "landing coins never lift the HUD above the balance";
}

TEST_F(CoinManagerTest, TheDeveloperKeyAddsCoinsOnlyInADeveloperRun) {
  engine::Input::QueueKeyDown(engine::KeyCode::Q);
  f.Frames(2, kDt);
  EXPECT_EQ(coins->Coin(), 0.0f);
  engine::Application::SetDevMode(true);
  engine::Input::QueueKeyDown(engine::KeyCode::Q);
  f.Frames(2, kDt);
  // Exactly one press counts: the one made before developer mode was on is dropped, not kept for
  // later.
  EXPECT_EQ(coins->Coin(), 1000.0f);
  EXPECT_EQ(Saved(), 1000.0f);
}

TEST_F(CoinManagerTest, ABumpOfTheIconDoesNotRestartWhileOneRuns) {
  coins->startScale_MoneyIcon = glm::vec3(1.0f);
  coins->MoneyIconChangeScale();
  // Six frames are 0.1 s, so the second call falls into the outward part of the first bump.
  f.Frames(6, kDt);
  coins->MoneyIconChangeScale();
  // 0.15 s out and 0.1 s back from the first call; a restart would still be on its way.
  f.Frames(11, kDt);
  // 17 frames, or about 0.28 s, have passed since the first call, which needs 0.25 s. A bump
  // restarted at 0.1 s would run until 0.35 s.
  EXPECT_NEAR(icon->transform().localScale().y, 1.0f, 1e-4f);
  EXPECT_FALSE(engine::Tweens::IsTweening(&icon->transform()));
}

}  // namespace
