// The state machine's table of effects, driven through the registries of a small game scene.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "frame/FuncManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/UIManager.h"
#include "meta/CollectPanel.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/GuideHand.h"
#include "screens/LevelPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/SettingPanel.h"
#include "screens/WinPartPanel.h"
#include "services/AudioManager.h"
#include "tests/support/screens/GameSceneFixture.h"

namespace {

// Drives ChangeGameState and checks what each state does to the panels, sounds, analytics calls
// and level counters. SetUp starts the scene, so every test begins with the managers registered
// and the end panels hidden. Some effects are immediate and are checked right after the call; the
// hand and the end panels follow on timers, which the tests reach by stepping frames, 60 to a
// second. The level counters live in the global model, are advanced by LevelManager and are read
// back from the player store.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { f.Start(); }
  IGlobalModel& Model() { return GlobalModelMgr::Instance()->GlobalModel(); }
  GameSceneFixture f;
};

TEST_F(GameManagerTest, FirstFrameShowsTheSettingsButtonAndHidesTheEndPanels) {
  EXPECT_TRUE(f.settingBtn->activeSelf());
  EXPECT_FALSE(f.restartPanel->gameObject().activeSelf());
  EXPECT_FALSE(f.nextLevelPanel->gameObject().activeSelf());
  EXPECT_FALSE(f.restartPanel->ShowIng);
}

TEST_F(GameManagerTest, PlayingEnablesPauseAndShowsTheBoosterBarOnce) {
  // Hidden first, so that finding the bar active afterwards proves the change to Playing showed
  // it.
  f.funcBtnPanel->gameObject().SetActive(false);
  f.gameManager->ChangeGameState(GameState::Playing);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_TRUE(f.levelPanel->pauseBtnEnabled());
  EXPECT_TRUE(f.funcBtnPanel->gameObject().activeSelf());
  // A repeat is ignored: the bar is not shown again, the settings page is untouched.
  f.funcBtnPanel->gameObject().SetActive(false);
  // The open page is a probe: a real state change closes it, so it stays open only if the repeated
  // Playing stops before its effects.
  f.settingPanel->Show();
  f.gameManager->ChangeGameState(GameState::Playing);
  EXPECT_FALSE(f.funcBtnPanel->gameObject().activeSelf());
  EXPECT_TRUE(f.settingPanel->ShowIng);
}

TEST_F(GameManagerTest, EveryChangeClosesAnOpenSettingsPage) {
  // Neighbouring states in the list differ, so none is dropped as a repeat, and the page is opened
  // again each time because the previous change closed it.
  for (GameState s : {GameState::Pause, GameState::End, GameState::Ready, GameState::Refresh}) {
    f.settingPanel->Show();
    f.gameManager->ChangeGameState(s);
    EXPECT_FALSE(f.settingPanel->ShowIng) << static_cast<int>(s);
    EXPECT_FALSE(f.settingPanel->gameObject().activeSelf());
  }
}

TEST_F(GameManagerTest, CompletedReportsTheLevelJustWonThenAdvancesTheCounters) {
  f.gameManager->ChangeGameState(GameState::Playing);
  const int before = Model().TotalLevelNum().Value();
  f.gameManager->ChangeGameState(GameState::Completed);
  ASSERT_EQ(f.analytics->calls.size(), 1u);
  EXPECT_EQ(f.analytics->calls[0].what, "completed");
  // The report has to go out before the counters move. From a fresh start it carries level 1, and
  // afterwards the total is 2, the last level 1 and the next template 2.
  EXPECT_EQ(f.analytics->calls[0].level, before);
  EXPECT_EQ(Model().TotalLevelNum().Value(), before + 1);
  EXPECT_EQ(Model().LastLevelNum().Value(), 1);
  EXPECT_EQ(Model().CurrentParentLevelNum().Value(), 2);
  ASSERT_FALSE(f.audio->played().empty());
  EXPECT_EQ(f.audio->played().back().type, AudioClipType::Victory);
  EXPECT_FALSE(f.levelPanel->pauseBtnEnabled());
  EXPECT_EQ(f.winPartPanel->playCount, 1);
}

TEST_F(GameManagerTest, TheWinRoadOpensAfterOneAndAHalfRealSecondsEvenAtTimeScaleZero) {
  f.gameManager->ChangeGameState(GameState::Playing);
  // Scaled time stands still from here on, so the panels can open only if their delay counts
  // unscaled time.
  engine::Time::SetTimeScale(0.0f);
  f.gameManager->ChangeGameState(GameState::Completed);
  f.Frames(60);  // 1.0 s
  EXPECT_FALSE(f.funcBtnPanel->gameObject().activeSelf()) << "the bar's 0.2 s hide runs on real time";
  EXPECT_FALSE(f.nextLevelPanel->ShowIng);
  // 60 + 31 = 91 frames, one more than the 90 that make 1.5 s.
  f.Frames(31);
  EXPECT_TRUE(f.nextLevelPanel->ShowIng);
  EXPECT_TRUE(f.collectPanel->ShowIng);
  EXPECT_FALSE(f.collectPanel->openedFromHome);
  EXPECT_EQ(f.collectPanel->locationCount, 1);
  EXPECT_EQ(f.collectBtn->transform().localScale(), glm::vec3(0.0f)) << "out of sight";
  EXPECT_TRUE(f.collectBtn->gameObject().activeSelf()) << "and still there for the next level";
  EXPECT_EQ(f.collectBtn->completedCount, 1);
}

TEST_F(GameManagerTest, FailPlaysItsSoundHidesTheHandAndOpensTheRescueLater) {
  f.gameManager->ChangeGameState(GameState::Playing);
  f.gameManager->ChangeGameState(GameState::Fail);
  EXPECT_EQ(f.audio->played().back().type, AudioClipType::Failed);
  EXPECT_FLOAT_EQ(f.audio->played().back().volume, 1.0f);
  EXPECT_FALSE(f.audio->played().back().isLoop);
  EXPECT_FALSE(f.levelPanel->pauseBtnEnabled());
  // Half a second is enough for the hand to be gone but too early for the rescue panel, which is
  // found open after 91 frames in all.
  f.Frames(30);
  EXPECT_FALSE(f.guideHand->gameObject().activeSelf());
  EXPECT_FALSE(f.restartPanel->ShowIng);
  f.Frames(61);
  EXPECT_TRUE(f.restartPanel->ShowIng);
  EXPECT_TRUE(f.restartPanel->gameObject().activeSelf());
  // The loss was reported once, when it was decided; the rescue panel's show adds nothing.
  ASSERT_EQ(f.analytics->calls.size(), 1u);
  EXPECT_EQ(f.analytics->calls[0].what, "LevelFail");
}

TEST_F(GameManagerTest, RefreshDropsThePendingEndPanels) {
  f.gameManager->ChangeGameState(GameState::Fail);
  // Stops while the rescue panel's delay is still running, so Refresh has something pending to
  // cancel. The 120 frames after it last 2 s, well past the point where the panel would have
  // opened.
  f.Frames(30);
  f.gameManager->ChangeGameState(GameState::Refresh);
  f.Frames(120);
  EXPECT_FALSE(f.restartPanel->ShowIng);
  f.gameManager->ChangeGameState(GameState::Completed);
  // Called directly, it cancels the win panel's delay without another state change.
  f.gameManager->KillTween();
  f.Frames(120);
  EXPECT_FALSE(f.nextLevelPanel->ShowIng);
}

TEST_F(GameManagerTest, TheLastTemplateIsFollowedByARandomOne) {
  Model().CurrentParentLevelNum().SetValue(3);  // maxLevelCount is 3
  // Starting on the last template makes the first call pick at random. Only the range is checked,
  // both ends included, so the test needs no fixed seed, and the repeats give a bad pick more
  // chances to show.
  for (int i = 0; i < 20; ++i) {
    f.levelManager->AddLevelIndex();
    int t = Model().CurrentParentLevelNum().Value();
    EXPECT_GE(t, 1);
    EXPECT_LE(t, 3);
  }
}

TEST_F(GameManagerTest, CountersArePersistedOnEveryChange) {
  auto& prefs = engine::PlayerStore::Current().prefs();
  f.levelManager->AddLevelIndex();
  // The default of -1 tells a key that was never written from one holding a real level number.
  EXPECT_EQ(prefs.GetInt("TotalLevelNum", -1), 2);
  EXPECT_EQ(prefs.GetInt("ParentLevelNum", -1), 2);
  EXPECT_EQ(prefs.GetInt("PreLastLevelNum", -1), -1) << "1 to 1 is no change, so nothing is written";
  f.levelManager->AddLevelIndex();
  // The second call moves the last level from 1 to 2, a real change, so the key now appears.
  EXPECT_EQ(prefs.GetInt("PreLastLevelNum", -1), 2);
}

TEST_F(GameManagerTest, DeveloperKeyHCompletesOnlyInADeveloperRun) {
  f.gameManager->ChangeGameState(GameState::Playing);
  engine::Input::QueueKeyDown(engine::KeyCode::H);
  f.Frames(1);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  engine::Application::SetDevMode(true);
  // The first press was used up by the frame before, so the key is queued again for the developer
  // run.
  engine::Input::QueueKeyDown(engine::KeyCode::H);
  f.Frames(1);
  // The switch is static and outlives the fixture, so it is turned off again to keep later tests
  // in a normal run.
  engine::Application::SetDevMode(false);
  EXPECT_EQ(GameManager::gameState, GameState::Completed);
}

}  // namespace
