// The HUD: its title, its buttons, and the way home while a level ends behind it.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/SettingPanel.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using screens_test::Options;
using screens_test::ScreensScene;

TEST(HudTitle, ShowsTheTotalLevelNumberNotTheTemplateIndex) {
  // Three templates: the total level number runs on past them while the template index wraps.
  struct Case {
    int total;
    const char* want;
  };
  for (const Case c :
       {Case{1, "Level 1"}, Case{3, "Level 3"}, Case{4, "Level 4"}, Case{27, "Level 27"}}) {
    ScreensScene s({.totalLevel = c.total});
    s.Start();
    if (c.total >= 4) s.play->Press();  // at or above the unlock level the home screen waits
    ASSERT_NE(s.Level(), nullptr) << c.total;
    EXPECT_EQ(s.title->text, c.want);
    EXPECT_EQ(s.f.levelBar->levelNum(), c.total);
  }
}

TEST(HudTitle, FollowsTheNextLevelAfterAWin) {
  ScreensScene s({.totalLevel = 2});
  s.Start();
  s.f.gameManager->ChangeGameState(GameState::Completed);
  s.f.levelManager->LoadLevel();
  EXPECT_EQ(s.title->text, "Level 3");
}

TEST(HudButtons, PauseFollowsThePlayStateAndOpensTheSettingsPage) {
  ScreensScene s;
  s.Start();
  ASSERT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_TRUE(s.pause->interactable());
  s.pause->Press();
  EXPECT_TRUE(s.f.settingPanel->ShowIng);
  EXPECT_EQ(GameManager::gameState, GameState::Playing) << "the settings page does not pause";
  s.f.gameManager->ChangeGameState(GameState::Fail);
  EXPECT_FALSE(s.pause->interactable());
  EXPECT_FALSE(s.f.settingPanel->ShowIng) << "a state change closes the page";
}

TEST(HudButtons, HomeBringsTheTabBarAndHomeOverTheRunningLevel) {
  ScreensScene s({.totalLevel = 2});
  s.Start();
  engine::GameObject* level = s.Level();
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(s.home->ShowIng);
  s.Model().TotalLevelNum().SetValue(3);  // the path is redrawn from the counters
  s.hudHome->Press();
  EXPECT_TRUE(s.home->ShowIng);
  EXPECT_TRUE(s.menu->ShowIng);
  EXPECT_EQ(s.menu->CurrentMenuBtn(), s.homeTab);
  EXPECT_EQ(s.playText->text, "Level 3");
  // The level, the HUD and the state stay as they were.
  EXPECT_EQ(s.Level(), level);
  EXPECT_TRUE(level->activeSelf());
  EXPECT_TRUE(s.f.levelPanel->gameObject().activeSelf());
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_TRUE(s.pause->interactable());
}

// Whether an end panel opens 1.5 s after the level ends, by when the player went home.
TEST(HudButtons, GoingHomeCallsOffTheEndPanels) {
  enum class Home { Never, AfterTheEnd, BeforeTheEnd, OnTheShopPage };
  struct Case {
    GameState end;
    Home home;
    bool wantPanel;
  };
  const Case cases[] = {
      {GameState::Fail, Home::Never, true},
      {GameState::Completed, Home::Never, true},
      {GameState::Fail, Home::AfterTheEnd, false},
      {GameState::Completed, Home::AfterTheEnd, false},
      {GameState::Fail, Home::BeforeTheEnd, false},
      {GameState::Completed, Home::BeforeTheEnd, false},
      // The hub's other pages hide the home panel but keep the level running under the tab bar.
      {GameState::Fail, Home::OnTheShopPage, false},
      {GameState::Completed, Home::OnTheShopPage, false},
  };
  for (const Case& c : cases) {
    ScreensScene s;
    s.Start();
    ASSERT_EQ(GameManager::gameState, GameState::Playing);
    if (c.home == Home::BeforeTheEnd) s.hudHome->Press();  // a band still flying ends the level
    if (c.home == Home::OnTheShopPage) {
      s.hudHome->Press();
      s.shopTab->m_Btn->Press();
      s.Seconds(0.5f);
      ASSERT_TRUE(s.shop->ShowIng);
      ASSERT_FALSE(s.home->ShowIng);
    }
    s.f.gameManager->ChangeGameState(c.end);
    s.Seconds(0.5f);
    if (c.home == Home::AfterTheEnd) {
      s.hudHome->Press();
      EXPECT_FALSE(s.f.gameManager->failedTween.pending() || s.f.gameManager->winTween.pending())
          << "the pending end call is dropped at the tap";
    }
    s.Seconds(2.0f);
    BaseUIManager* panel = c.end == GameState::Fail
                               ? static_cast<BaseUIManager*>(s.f.restartPanel)
                               : static_cast<BaseUIManager*>(s.f.nextLevelPanel);
    const std::string what = std::string(c.end == GameState::Fail ? "fail" : "win") + " home " +
                             std::to_string(static_cast<int>(c.home));
    EXPECT_EQ(panel->ShowIng, c.wantPanel) << what;
    EXPECT_EQ(panel->gameObject().activeSelf(), c.wantPanel) << what;
    EXPECT_FALSE(s.f.gameManager->failedTween.pending()) << what;
    EXPECT_FALSE(s.f.gameManager->winTween.pending()) << what;
  }
}

TEST(HudButtons, PlayAfterGoingHomeFromAWonLevelStartsTheNextOne) {
  ScreensScene s;
  s.Start();
  s.f.gameManager->ChangeGameState(GameState::Completed);
  s.hudHome->Press();
  s.Seconds(2.0f);
  ASSERT_FALSE(s.f.nextLevelPanel->ShowIng);
  engine::GameObject* won = s.Level();
  s.play->Press();
  EXPECT_NE(s.Level(), won);
  EXPECT_FALSE(won->activeSelf());
  EXPECT_EQ(s.title->text, "Level 2");
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_FALSE(s.home->ShowIng);
  EXPECT_FALSE(s.menu->gameObject().activeSelf());
}

TEST(HudButtons, AWinBehindTheHomeScreenMovesThePathOnToTheNextLevel) {
  ScreensScene s({.totalLevel = 2});
  s.Start();
  s.hudHome->Press();
  ASSERT_TRUE(s.home->ShowIng);
  EXPECT_EQ(s.playText->text, "Level 2");
  s.f.gameManager->ChangeGameState(GameState::Completed);  // a band still flying wins the level
  s.Seconds(2.0f);
  EXPECT_EQ(s.playText->text, "Level 3");
  s.play->Press();
  EXPECT_EQ(s.title->text, "Level 3");
}

// An end decided behind the home screen, then play within the 1.5 s: the new level gets no panel.
TEST(HudButtons, AnEndBehindTheHomeScreenOpensNothingOverTheNextLevelPlayed) {
  for (GameState end : {GameState::Fail, GameState::Completed}) {
    SCOPED_TRACE(static_cast<int>(end));
    ScreensScene s({.totalLevel = 2, .hearts = 5});
    s.Start();
    s.hudHome->Press();
    ASSERT_TRUE(s.home->ShowIng);
    s.f.gameManager->ChangeGameState(end);  // decided by a landing, no tap
    s.Seconds(0.5f);
    engine::GameObject* ended = s.Level();
    s.play->Press();
    ASSERT_NE(s.Level(), ended);
    ASSERT_EQ(GameManager::gameState, GameState::Playing);
    s.Seconds(1.5f);
    EXPECT_FALSE(s.f.restartPanel->ShowIng);
    EXPECT_FALSE(s.f.nextLevelPanel->ShowIng);
    EXPECT_EQ(GameManager::gameState, GameState::Playing);
  }
}

}  // namespace
