// The repeating timer: counted ticks after a delay and their completion, endless ticks, the
// waiting mode, and a timer set again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "services/Timer.h"

namespace {

// Sums without rounding, so ticks land on exact seconds.
constexpr float kDt = 0.125f;

// Each test builds a fresh runtime and a single timer. Both of the timer's own callbacks write to
// `log`, as do the events some tests pass to Set, so one list shows what fired, when and in which
// order.
class TimerTest : public ::testing::Test {
 protected:
  TimerTest() {
    rt.ActivateScene(scene);
    timer = scene.CreateObject("Timer")->AddComponent<Timer>();
    timer->onIntervalCall = [this](Timer&) { log.push_back("tick@" + Now()); };
    timer->onCompleteCall = [this](Timer&) { log.push_back("complete call"); };
  }
  // Time since Begin, cut to five characters: 2.25 prints as "2.250000" and becomes "2.250". Three
  // decimals hold only below ten seconds.
  std::string Now() const { return std::to_string(engine::Time::time() - start).substr(0, 5); }
  // Adding 0.5 rounds to the nearest whole frame: 0.625 s is 5 frames, 1 s is 8.
  void Seconds(float s) { rt.RunFrames(static_cast<int>(s / kDt + 0.5f), kDt); }
  void Begin() { start = engine::Time::time(); }

  engine::Runtime rt;
  // Initialised from `rt`, so it must stay declared after it.
  engine::Scene& scene = rt.CreateScene("Timers");
  Timer* timer = nullptr;
  std::vector<std::string> log;
  double start = 0.0;
};

TEST_F(TimerTest, ACountedTimerTicksAfterItsDelayThenCompletesAndStops) {
  // The delay replaces the first interval and does not add to it: ticks come at 2, 3 and 4 s.
  timer->delay = 2.0f;
  Begin();
  timer->Set(
      1.0f, 3, [this] { log.push_back("tick event"); },
      [this] { log.push_back("complete event"); });
  // Two seconds longer than the last tick needs, so a tick too many would show in the log.
  Seconds(6.0f);
  const std::vector<std::string> want = {"tick@2.000",    "tick event",    "tick@3.000",
                                         "tick event",    "tick@4.000",    "tick event",
                                         "complete call", "complete event"};
  EXPECT_EQ(log, want);
  EXPECT_FALSE(timer->isEnabled);
  EXPECT_EQ(timer->currentCount, 3);
}

TEST_F(TimerTest, AnEndlessTimerTicksEveryIntervalUntilStopped) {
  Begin();
  // The event is empty, so the log holds only what onIntervalCall writes.
  timer->Set(true, 0.5f, [] {});
  Seconds(2.0f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"tick@0.500", "tick@1.000", "tick@1.500", "tick@2.000"}));
  timer->Stop();
  Seconds(2.0f);
  EXPECT_EQ(log.size(), 4u);
  timer->Restart();
  Seconds(0.5f);
  EXPECT_EQ(log.size(), 5u) << "a restart counts from zero";
  EXPECT_EQ(timer->currentCount, 1);
}

TEST_F(TimerTest, InWaitingModeADueTickFiresOnlyInTheFrameAfterTheCall) {
  Begin();
  timer->Set(1.0f, true, [this] { log.push_back("event"); });
  EXPECT_FALSE(timer->isEnabled) << "waiting timers start stopped";
  timer->ToStart();
  Seconds(0.5f);
  timer->IsToInvoke();  // before any tick is due: dropped
  // Now at 1.125 s, one frame beyond the due time.
  Seconds(0.625f);
  EXPECT_TRUE(timer->isCanToInvoke) << "due at 1 s";
  EXPECT_TRUE(log.empty());
  const float clock = timer->currentTime;
  Seconds(1.0f);
  EXPECT_TRUE(log.empty()) << "a due tick waits for the call";
  EXPECT_EQ(timer->currentTime, clock) << "and the clock waits with it";
  timer->IsToInvoke();
  Seconds(kDt);
  // 0.5 + 0.625 + 1.0 + 0.125 = 2.25 s: the tick carries the time of the frame that fired it.
  EXPECT_EQ(log, (std::vector<std::string>{"tick@2.250", "event"}));
  EXPECT_FALSE(timer->isCanToInvoke);
  EXPECT_FALSE(timer->isToInvoke);
}

TEST_F(TimerTest, ATimerSetAgainWithFewerTicksStillCompletes) {
  timer->Set(
      1.0f, 5, [] {}, [] {});
  Seconds(3.0f);
  ASSERT_EQ(timer->currentCount, 3);
  int completions = 0;
  timer->Set(
      1.0f, 2, [] {}, [&] { ++completions; });
  EXPECT_EQ(timer->currentCount, 0);
  Seconds(3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(timer->isEnabled);

  // A repeat count lowered below the count reached completes at the next tick.
  timer->Set(
      1.0f, 5, [] {}, [&] { ++completions; });
  Seconds(3.0f);
  // The count is already 3, so the next tick takes it past the limit without ever equalling 1.
  timer->repeatCount = 1;
  Seconds(1.0f);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(timer->isEnabled);
}

TEST_F(TimerTest, ResetClearsTheCountersAndTheFlags) {
  timer->Set(1.0f, true, [] {});
  timer->ToStart();
  Seconds(1.0f);
  // No frame follows this call, so the due tick is still pending when the reset comes.
  timer->IsToInvoke();
  ASSERT_TRUE(timer->isCanToInvoke);
  timer->ToReset();
  EXPECT_EQ(timer->currentTime, 0.0f);
  EXPECT_EQ(timer->currentCount, 0);
  EXPECT_EQ(timer->lastTime, 0.0f);
  EXPECT_FALSE(timer->isCanToInvoke);
  EXPECT_FALSE(timer->isToInvoke);
  EXPECT_TRUE(timer->isEnabled) << "a reset does not stop it";
}

}  // namespace
