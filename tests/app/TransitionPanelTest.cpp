// The screen wipe of the shipped scene and the three roads under it (next level, restart, back
// home): the level changes only while the screen is covered, nothing takes a tap while a wipe
// runs, and play resumes when the wipe out ends, also with the game slowed down.
#include <algorithm>

#include "screens/MenuPanel.h"
#include "screens/SelectLevel.h"
#include "tests/app/LevelEndScene.h"

namespace {

using level_end_test::Boot;
using level_end_test::LevelEndScene;
using level_end_test::WatchingAnalytics;

// One frame of a wipe as the test saw it.
struct Step {
  // Runs from 0, a clear screen, to 1, a fully covered one.
  float cover;
  bool wiping;
  bool blocks;
  GameState state;
};

// The parameter is the engine's time scale. Each test sets it only once its panel is up, so just
// the button press, the waits after it and the wipe run slowed down.
class WipeRoads : public ::testing::TestWithParam<float> {
 protected:
  // Frames until the wipe has run and ended (at most 30 s), with a tap on `tapTarget` at a few
  // moments of it; `each` runs after every frame.
  std::vector<Step> RunWipe(LevelEndScene& s, engine::Component* tapTarget, const std::function<void()>& each = nullptr) {
    std::vector<Step> steps;
    // Worked out once, before the first frame. The fallback point is never tapped, since the taps
    // below need a target.
    const glm::vec2 tapAt = tapTarget ? LevelEndScene::ScreenOf(*tapTarget) : glm::vec2(270.0f, 480.0f);
    for (int frame = 0; frame < 30 * 60; ++frame) {
      // A tap takes two frames, one for the Down and one for the Up, so that the press and the
      // release are seen apart. The frame of the Down is not recorded and `each` does not run
      // after it; the frame of the Up is the one that goes into the steps.
      if (tapTarget && (frame == 3 || frame == 25 || frame == 60)) {
        engine::Input::QueuePointer({engine::PointerPhase::Down, tapAt});
        s.Frames(1);
        engine::Input::QueuePointer({engine::PointerPhase::Up, tapAt});
      }
      s.Frames(1);
      if (each) each();
      steps.push_back({s.Wipe().effectFactor(), s.Wipe().IsWiping(), s.Wipe().BlocksInput(), GameManager::gameState});
      // The break comes after the push, so the last step shows the wipe already over, and
      // ExpectOneCleanWipe reads it as the end state. If the wipe never ends, the last step is
      // still wiping and fails there.
      if (!s.Wipe().IsWiping()) break;
    }
    return steps;
  }

  // The cover rises to 1, stays there for the hold and only then falls back to 0; input is
  // blocked and play stopped throughout.
  static void ExpectOneCleanWipe(const std::vector<Step>& steps, float timeScale) {
    // Guards the `steps.size()` arithmetic and `back()` below against an empty list. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_GE(steps.size(), 3u);
    bool falling = false;
    float last = 0.0f;
    int covered = 0;
    // Leaves out the last step, which is checked by itself as the end state.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      const Step& st = steps[i];
      EXPECT_TRUE(st.wiping) << "frame " << i;
      EXPECT_TRUE(st.blocks) << "input passes at frame " << i;
      EXPECT_NE(st.state, GameState::Playing) << "play resumed under the wipe at frame " << i;
      // Once set, the flag stays set, so the cover may turn only once. Covers of 0.5, 1, 1, 0.6,
      // 0.7 fail at 0.7, while equal neighbours, as in the hold, pass in both directions.
      if (st.cover < last) falling = true;
      if (falling) {
        EXPECT_LE(st.cover, last) << "the wipe covered again at frame " << i;
      } else {
        EXPECT_GE(st.cover, last) << "frame " << i;
      }
      // An exact comparison: a cover of 0.999 does not count as covered. At 60 frames a second the
      // shorter hold of 0.05 s is 3 frames, which is the lower bound checked below.
      covered += st.cover == 1.0f;
      last = st.cover;
    }
    // The hold (0.15 s or 0.05 s of real time) keeps the screen covered for a few frames.
    EXPECT_GE(covered, 3) << "time scale " << timeScale;
    const Step& end = steps.back();
    EXPECT_FALSE(end.wiping);
    EXPECT_FALSE(end.blocks);
    EXPECT_EQ(end.cover, 0.0f);
  }
};

TEST_P(WipeRoads, TheNextLevelLoadsUnderTheCoveredScreenAndPlayResumesAfterTheWipe) {
  LevelEndScene s({.totalLevel = 3});
  s.Win();
  ASSERT_TRUE(s.Next().ShowIng);
  engine::Time::SetTimeScale(GetParam());
  // Kept only to compare addresses after the wipe. It must not be dereferenced then, as the level
  // it points to has been replaced.
  LevelMessage* won = s.Level();
  // The scene's own start is already in the list, so the test looks at the growth and not at the
  // size.
  const size_t starts = s.analytics->coverAtStart.size();
  LevelEndScene::ButtonBelow(s.Next(), "NextLevelBtn").Press();
  // The claim waits 0.65 s of real time before the wipe.
  s.Seconds(0.6f);
  // The two waits bracket the 0.65 s: at 0.6 s the panel is still up, at 0.7 s the wipe runs. With
  // a time scale of 0.2 a wait on scaled time would last 3.25 s and miss the second check.
  EXPECT_TRUE(s.Next().ShowIng);
  EXPECT_FALSE(s.Wipe().IsWiping());
  s.Seconds(0.1f);
  ASSERT_TRUE(s.Wipe().IsWiping());
  EXPECT_FALSE(s.Next().ShowIng);

  engine::Button& hudHome = LevelEndScene::ButtonBelow(UIManager::GetPanel<LevelPanel>(), "HomeBtn");
  const std::vector<Step> steps = RunWipe(s, &hudHome);
  ExpectOneCleanWipe(steps, GetParam());
  EXPECT_FALSE(UIManager::GetPanel<HomePanel>().ShowIng) << "a tap got through the wipe";

  ASSERT_EQ(s.analytics->coverAtStart.size(), starts + 1) << "one level load";
  EXPECT_EQ(s.analytics->coverAtStart.back(), 1.0f) << "the level was swapped on a visible screen";
  EXPECT_NE(s.Level(), won);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_TRUE(UIManager::GetPanel<FuncBtnPanel>().ShowIng) << "the booster bar comes back";

  // The same point on the same button now works, which shows that the earlier taps were stopped by
  // the wipe and did not just miss the button.
  s.Tap(LevelEndScene::ScreenOf(hudHome));
  EXPECT_TRUE(UIManager::GetPanel<HomePanel>().ShowIng) << "taps pass again after the wipe";
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

TEST_P(WipeRoads, ARestartReportsTheLossAndReloadsTheLevelUnderTheCoveredScreen) {
  LevelEndScene s;
  // With every place open and no AddSlot or ClearSlot left, the loss leads straight to the second
  // panel, where the restart button is. The home test below leaves these in place and has to close
  // the first panel to get there.
  s.OpenEveryBottlePlace();
  s.SetAllowance(ButtonType::AddSlot, 0);
  s.SetAllowance(ButtonType::ClearSlot, 0);
  s.Lose();
  ASSERT_TRUE(s.Rescue().secondPanel->activeSelf());
  engine::Time::SetTimeScale(GetParam());
  LevelMessage* lost = s.Level();
  const int total = s.Total();
  ASSERT_EQ(s.analytics->coverAtFail.size(), 1u) << "the loss's report";
  EXPECT_EQ(s.analytics->coverAtFail.back(), 0.0f) << "sent when the loss was decided, before any wipe";
  LevelEndScene::ButtonBelow(s.Rescue(), "SecondPanel/RestartBtn").Press();
  EXPECT_FALSE(s.Rescue().ShowIng) << "hidden at once";

  engine::Button& hudHome = LevelEndScene::ButtonBelow(UIManager::GetPanel<LevelPanel>(), "HomeBtn");
  const std::vector<Step> steps = RunWipe(s, &hudHome);
  ExpectOneCleanWipe(steps, GetParam());
  EXPECT_FALSE(UIManager::GetPanel<HomePanel>().ShowIng) << "a tap got through the wipe";

  EXPECT_EQ(s.analytics->coverAtFail.size(), 1u) << "the restart does not report the loss again";
  EXPECT_EQ(s.analytics->coverAtStart.back(), 1.0f) << "the level was rebuilt on a visible screen";
  EXPECT_NE(s.Level(), lost);
  EXPECT_EQ(s.Total(), total) << "the same level";
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

TEST_P(WipeRoads, GoingHomeSwapsTheScreensUnderTheCoveredScreenAndKeepsTheLoss) {
  LevelEndScene s({.totalLevel = 6});
  s.Lose();
  LevelEndScene::ButtonBelow(s.Rescue(), "FirstPanel/CloseBtn").Press();
  engine::Time::SetTimeScale(GetParam());
  HomePanel& home = UIManager::GetPanel<HomePanel>();
  ASSERT_FALSE(home.ShowIng);
  LevelEndScene::ButtonBelow(s.Rescue(), "SecondPanel/BackBtn").Press();

  // A negative value means that the home screen has not come yet. A real cover is never negative,
  // so the callback stores the cover of the first frame with the home screen up and no later one.
  float coverWhenHomeCame = -1.0f;
  bool levelGoneWhileCovered = true;
  engine::Button& play = LevelEndScene::ButtonBelow(home, "PlayBtn");
  const std::vector<Step> steps = RunWipe(s, &play, [&] {
    if (home.ShowIng && coverWhenHomeCame < 0.0f) coverWhenHomeCame = s.Wipe().effectFactor();
    // Counts only until the home screen is up: a level gone at a cover of 0.8 before that clears
    // the flag. Afterwards the level is meant to be gone while the cover falls. If both happen in
    // one frame, the line above has already stored the cover, and the check on that value decides.
    if (!s.Levels().currentLevel && s.Wipe().effectFactor() < 1.0f && coverWhenHomeCame < 0.0f)
      levelGoneWhileCovered = false;
  });
  ExpectOneCleanWipe(steps, GetParam());
  EXPECT_EQ(coverWhenHomeCame, 1.0f) << "the home screen came up on a visible screen";
  EXPECT_TRUE(levelGoneWhileCovered);
  EXPECT_EQ(s.Levels().currentLevel.get(), nullptr) << "a tap on play got through the wipe";
  EXPECT_TRUE(home.ShowIng);
  EXPECT_TRUE(UIManager::GetPanel<MenuPanel>().ShowIng);
  EXPECT_FALSE(UIManager::GetPanel<LevelPanel>().ShowIng);
  EXPECT_FALSE(s.Rescue().ShowIng);
  EXPECT_EQ(GameManager::gameState, GameState::Fail) << "the loss stands until the next start";
  EXPECT_EQ(home.SelectLevel()->playBtn->levelText->text, "Level 6");

  s.Tap(LevelEndScene::ScreenOf(play));
  EXPECT_NE(s.Levels().currentLevel.get(), nullptr) << "taps pass again after the wipe";
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

// Each test of the suite runs twice, at normal speed and at a fifth of it.
INSTANTIATE_TEST_SUITE_P(TimeScales, WipeRoads, ::testing::Values(1.0f, 0.2f));

TEST(TransitionPanel, AWipeStartedOverARunningOneFinishesTheRunningOneFirst) {
  LevelEndScene s;
  int covered = 0, cleared = 0;
  // The first wipe adds 1 and the second adds 10, so the sums tell which callbacks ran and how
  // often. 11 is one call from each, while a repeated first callback would give 12.
  s.Wipe().Wipe(0.5f, 0.1f, 0.5f, [&] { ++covered; }, [&] { ++cleared; });
  s.Seconds(0.2f);
  s.Wipe().Wipe(0.5f, 0.1f, 0.5f, [&] { covered += 10; }, [&] { cleared += 10; });
  // No frame runs between the second call and this check, so the first wipe's callbacks must have
  // run inside that call.
  EXPECT_EQ(covered, 1) << "the first wipe's work is not lost";
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(s.Wipe().IsWiping());
  EXPECT_TRUE(s.Wipe().BlocksInput());
  s.Seconds(2.0f);
  EXPECT_EQ(covered, 11);
  EXPECT_EQ(cleared, 11);
  EXPECT_FALSE(s.Wipe().BlocksInput());
}

TEST(TransitionPanel, ThePictureOfTheWipe) {
  LevelEndScene s;
  s.Wipe().Show(0.65f, nullptr);
  s.Seconds(0.2f);
  s.Shot("wipe-in");
  // Now 1.2 s in, well past the 0.65 s of the cover. Show does not uncover by itself, so the cover
  // still has to be 1.
  s.Seconds(1.0f);
  s.Shot("wipe-covered");
  EXPECT_EQ(s.Wipe().effectFactor(), 1.0f);
}

// A template that cannot be loaded (a broken install) leaves the player on the home screen with
// the loader's message, never in a HUD over an empty or finished board.
TEST(FailedLevelLoad, EveryRoadIntoALevelFallsBackToTheHomeScreen) {
  enum class Road { NextLevel, Restart, PlayFromHome };
  for (Road road : {Road::NextLevel, Road::Restart, Road::PlayFromHome}) {
    SCOPED_TRACE(static_cast<int>(road));
    LevelEndScene s({.totalLevel = 3});
    HomePanel& home = UIManager::GetPanel<HomePanel>();
    ASSERT_EQ(GameManager::gameState, GameState::Playing);
    // Template 1 is in play; the next is template 2.
    s.Levels().levelList[road == Road::NextLevel ? 1 : 0] = "levels/no-such-level.json";
    switch (road) {
      case Road::NextLevel:
        s.Win();
        LevelEndScene::ButtonBelow(s.Next(), "NextLevelBtn").Press();
        break;
      case Road::Restart:
        s.OpenEveryBottlePlace();
        s.SetAllowance(ButtonType::AddSlot, 0);
        s.SetAllowance(ButtonType::ClearSlot, 0);
        s.Lose();
        LevelEndScene::ButtonBelow(s.Rescue(), "SecondPanel/RestartBtn").Press();
        break;
      case Road::PlayFromHome:
        LevelEndScene::ButtonBelow(UIManager::GetPanel<LevelPanel>(), "HomeBtn").Press();
        s.Frames(2);
        LevelEndScene::ButtonBelow(home, "PlayBtn").Press();
        break;
    }
    s.Seconds(2.5f);
    EXPECT_FALSE(s.Wipe().IsWiping());
    EXPECT_TRUE(home.ShowIng);
    EXPECT_TRUE(UIManager::GetPanel<MenuPanel>().ShowIng);
    EXPECT_FALSE(UIManager::GetPanel<LevelPanel>().ShowIng);
    EXPECT_EQ(s.Levels().currentLevel.get(), nullptr) << "the old board was put away";
    // The win has already moved the counter from 3 to 4, and the failed load does not take that
    // back. The other two roads win nothing and stay at 3.
    EXPECT_EQ(home.SelectLevel()->playBtn->levelText->text, road == Road::NextLevel ? "Level 4" : "Level 3");
    const std::vector<std::string> errors = s.log.Errors();
    // An ASSERT, because `front()` below needs at least one error.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("levels/no-such-level.json"), std::string::npos) << errors.front();
  }
}

}  // namespace
