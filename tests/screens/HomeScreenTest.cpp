// The home screen: its one-time set-up, the start at boot below the unlock level and the play
// button's heart gate.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using screens_test::Options;
using screens_test::ScreensScene;

// What the first frame leaves on screen, by the total level number and the hearts left.
TEST(HomeStart, BelowTheUnlockLevelTheLevelStartsAtOnceWhileAHeartIsLeft) {
  struct Case {
    int total;
    int hearts;
    bool wantLevel;  // the level loaded, the HUD up and the state Playing
    bool wantHeartsPopup;
  };
  const Case cases[] = {
      {1, 1, true, false},  {3, 5, true, false},  {3, 0, false, true},
      {4, 1, false, false}, {9, 0, false, false},  // at or above it the home screen waits for play
  };
  for (const Case& c : cases) {
    ScreensScene s({.totalLevel = c.total, .hearts = c.hearts});
    s.Start();
    const std::string what =
        "total " + std::to_string(c.total) + " hearts " + std::to_string(c.hearts);
    EXPECT_EQ(s.Level() != nullptr, c.wantLevel) << what;
    EXPECT_EQ(GameManager::gameState == GameState::Playing, c.wantLevel) << what;
    EXPECT_EQ(s.f.levelPanel->ShowIng, c.wantLevel) << what;
    EXPECT_EQ(s.home->gameObject().activeSelf(), !c.wantLevel) << what;
    EXPECT_EQ(s.menu->gameObject().activeSelf(), !c.wantLevel) << what;
    EXPECT_EQ(s.hearts->ShowIng, c.wantHeartsPopup) << what;
    if (!c.wantLevel) {
      EXPECT_EQ(s.menu->CurrentMenuBtn(), s.homeTab) << what;
      EXPECT_EQ(s.playText->text, "Level " + std::to_string(c.total)) << what;
    }
  }
}

TEST(HomeStart, ThePlayButtonStartsTheLevelOnlyWithAHeart) {
  for (int hearts : {0, 1}) {
    ScreensScene s({.totalLevel = 6, .hearts = hearts});
    s.Start();
    ASSERT_EQ(s.Level(), nullptr);
    s.play->Press();
    if (hearts == 0) {
      EXPECT_TRUE(s.hearts->ShowIng);
      EXPECT_EQ(s.Level(), nullptr);
      EXPECT_EQ(GameManager::gameState, GameState::Ready) << "the state does not change";
      EXPECT_TRUE(s.home->ShowIng);
    } else {
      EXPECT_NE(s.Level(), nullptr);
      EXPECT_EQ(GameManager::gameState, GameState::Playing);
      EXPECT_FALSE(s.home->ShowIng);
      EXPECT_FALSE(s.menu->ShowIng);
      EXPECT_TRUE(s.f.levelPanel->ShowIng);
      EXPECT_EQ(s.Model().TotalLevelNum().Value(), 6) << "no level number moves";
    }
  }
}

TEST(HomeInit, ASecondReadyReportChangesNothing) {
  ScreensScene s({.totalLevel = 2});
  s.Start();
  engine::GameObject* level = s.Level();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(s.home->isInit);
  // Again through the SDK layer's queue and directly.
  SDKManager::Instance().WhenReady([&] { s.home->Init(); });
  s.home->Init();
  EXPECT_EQ(s.Level(), level) << "the level is not started again";
  for (MenuBtn* tab :
       {static_cast<MenuBtn*>(s.shopTab), s.homeTab, static_cast<MenuBtn*>(s.leagueTab)})
    EXPECT_EQ(tab->OnClickCallBack.listenerCount(), 1u) << tab->gameObject().name();
  EXPECT_EQ(s.play->onClick.listenerCount(), 1u);
  EXPECT_EQ(s.hudHome->onClick.listenerCount(), 1u);
}

TEST(HomeInit, ASetUpThatFailsHalfWayIsLoggedAndNotRunTwice) {
  // Without a hearts popup the automatic start cannot ask for a heart: the set-up stops there.
  test_support::LogTap log;
  ScreensScene s({.totalLevel = 1, .withHeartsPanel = false});
  s.Start();
  std::vector<std::string> failures;
  for (const std::string& e : log.Errors())
    if (e.rfind("SDK实例化失败:", 0) == 0) failures.push_back(e);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("AddHeartPanel"), std::string::npos) << failures[0];
  EXPECT_TRUE(s.home->isInit);
  EXPECT_EQ(s.homeTab->OnClickCallBack.listenerCount(), 1u);
  EXPECT_EQ(s.play->onClick.listenerCount(), 1u);
  EXPECT_EQ(s.Level(), nullptr);
}

}  // namespace
