// What the state machine itself sends, at the frame's floor: the state changes, the reports of a
// win and a loss, and the end panels' moment that the home button and a new level call off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/arch/TypeEventSystem.h"
#include "engine/arch/Unregister.h"
#include "engine/core/Time.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelEndPanelEvent.h"
#include "tests/support/frame/FrameSceneFixture.h"

namespace {

// Records what the global event bus delivers while a frame scene runs, in the order it arrives.
class GameStateEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& bus = engine::TypeEventSystem::Global();
    // The listeners are in place before the scene starts, so a change sent during the start would
    // show up in the lists as well.
    listening_.push_back(bus.Register<GameStateChangeEvent>([this](const GameStateChangeEvent& e) {
      changes.push_back(e.state);
      // Read inside the listener, so the value shows whether the counter had moved by the time the
      // event was sent.
      totalAtChange.push_back(Model().TotalLevelNum().Value());
    }));
    listening_.push_back(bus.Register<LevelEndPanelEvent>(
        [this](const LevelEndPanelEvent& e) { endPanels.push_back(e.state); }));
    f.Start();
  }
  void TearDown() override {
    // The bus is global and the handlers point to this fixture, so they must be removed before it
    // is destroyed.
    for (engine::Unregister& handler : listening_) handler.UnRegister();
    engine::Time::SetTimeScale(1.0f);
  }
  IGlobalModel& Model() { return GlobalModelMgr::Instance()->GlobalModel(); }
  void Change(GameState s) { f.gameManager->ChangeGameState(s); }

  FrameSceneFixture f;
  std::vector<GameState> changes;
  std::vector<int> totalAtChange;
  std::vector<GameState> endPanels;

 private:
  std::vector<engine::Unregister> listening_;
};

TEST_F(GameStateEventsTest, EachChangeIsSentOnceAndARepeatNotAtAll) {
  Change(GameState::Playing);
  Change(GameState::Playing);
  Change(GameState::Pause);
  Change(GameState::Playing);
  EXPECT_EQ(changes,
            (std::vector<GameState>{GameState::Playing, GameState::Pause, GameState::Playing}));
  // Playing and pausing are no results, so no level report may go out.
  EXPECT_TRUE(f.levelEvents.calls.empty());
}

TEST_F(GameStateEventsTest, AWinIsReportedWithTheLevelJustWonAndTheCountersMoveFirst) {
  Change(GameState::Playing);
  // Read before the win, because completing moves the counter on. With a total of 5, the report
  // carries 5 and the state's listeners read 6.
  const int won = Model().TotalLevelNum().Value();
  Change(GameState::Completed);
  ASSERT_EQ(f.levelEvents.calls.size(), 1u);
  EXPECT_EQ(f.levelEvents.calls[0].what, "completed");
  EXPECT_EQ(f.levelEvents.calls[0].level, won);
  EXPECT_EQ(totalAtChange.back(), won + 1) << "the state's listeners see the counters moved on";
}

TEST_F(GameStateEventsTest, ALossIsReportedOnceWhenItIsDecided) {
  Change(GameState::Playing);
  Change(GameState::Fail);
  Change(GameState::Fail);
  // Runs past the moment of the end panels, to show that the loss is not reported a second time
  // there.
  f.Frames(120);
  ASSERT_EQ(f.levelEvents.calls.size(), 1u);
  EXPECT_EQ(f.levelEvents.calls[0].what, "failed");
  // A loss leaves the counter alone, so the level can be read afterwards.
  EXPECT_EQ(f.levelEvents.calls[0].level, Model().TotalLevelNum().Value());
  // A rescued level lost again is a second loss.
  Change(GameState::Playing);
  Change(GameState::Fail);
  EXPECT_EQ(f.levelEvents.Count("failed"), 2);
}

TEST_F(GameStateEventsTest, TheEndPanelsMomentComesAfterOneAndAHalfRealSeconds) {
  for (GameState end : {GameState::Fail, GameState::Completed}) {
    endPanels.clear();
    Change(GameState::Playing);
    // With game time stopped, the wait can only end if it counts real time.
    engine::Time::SetTimeScale(0.0f);
    Change(end);
    // 1.5 s is 90 frames at sixty per second, so 88 frames fall just short and four more go just
    // past it.
    f.Frames(88);
    EXPECT_TRUE(endPanels.empty()) << static_cast<int>(end);
    f.Frames(4);
    EXPECT_EQ(endPanels, std::vector<GameState>{end});
    engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(GameStateEventsTest, PlayRefreshAndKillTweenCallTheEndPanelsOff) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*callOff)(GameManager&);
  };
  const Case cases[] = {
      {"a new level in play", [](GameManager& g) { g.ChangeGameState(GameState::Playing); }},
      {"a refresh", [](GameManager& g) { g.ChangeGameState(GameState::Refresh); }},
      {"the home button", [](GameManager& g) { g.KillTween(); }},
  };
  for (const Case& c : cases) {
    Change(GameState::Playing);
    Change(GameState::Fail);
    // Part of the way into the wait, so the end panels are still pending when they are called off.
    f.Frames(30);
    c.callOff(*f.gameManager);
    // Cleared after the call-off, so only an event sent later can fail the check. The 120 frames
    // that follow go well beyond the 90 of the full wait.
    endPanels.clear();
    f.Frames(120);
    EXPECT_TRUE(endPanels.empty()) << c.what;
    Change(GameState::Playing);
  }
}

}  // namespace
