// Routines and delayed calls against scaled and unscaled time.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// An empty component that gives routines an owner.
struct Host : Component {};

class SchedulerTest : public ::testing::Test {
 protected:
  Runtime rt;
  Scene& scene = rt.CreateScene("S");
  Host* host = nullptr;
  void SetUp() override {
    rt.ActivateScene(scene);
    host = scene.CreateObject("Host")->AddComponent<Host>();
  }
  // At the default 0.1 s a frame, a wait of 0.25 s is over in the third frame.
  void Frames(int n, float dt = 0.1f) { rt.RunFrames(n, dt); }
};

// Five frames at scale 0 move only the unscaled clock, to 0.5 s. Three more at scale 1 bring the
// scaled clock to 0.3 s, past the delay.
TEST_F(SchedulerTest, DelayedCallsHonourTheirClockAtTimeScaleZero) {
  int scaled = 0, unscaled = 0;
  rt.scheduler().Invoke(0.25f, [&] { ++scaled; }, TimeKind::Scaled);
  rt.scheduler().Invoke(0.25f, [&] { ++unscaled; }, TimeKind::Unscaled);
  Time::SetTimeScale(0.0f);
  Frames(5);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  Time::SetTimeScale(1.0f);
  Frames(3);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(unscaled, 1) << "a delayed call runs once";
}

TEST_F(SchedulerTest, CancelledOrOrphanedCallsNeverRun) {
  int ran = 0;
  DelayedCall call = rt.scheduler().Invoke(0.1f, [&] { ++ran; });
  EXPECT_TRUE(call.pending());
  call.Cancel();
  EXPECT_FALSE(call.pending());
  auto* owner = scene.CreateObject("Owner");
  // The last argument ties the call to an object, and destroying that object drops the call. The
  // five frames below run past both delays.
  rt.scheduler().Invoke(0.3f, [&] { ++ran; }, TimeKind::Scaled, owner);
  Destroy(owner);
  Frames(5);
  EXPECT_EQ(ran, 0);
}

TEST_F(SchedulerTest, CallsMadeByACallRunOnALaterFrame) {
  std::vector<int> order;
  rt.scheduler().Invoke(0.0f, [&] {
    order.push_back(1);
    // Even with no delay, a call made inside a call waits for the next frame, so one that renews
    // itself cannot hold up a frame.
    rt.scheduler().Invoke(0.0f, [&] { order.push_back(2); });
  });
  Frames(1);
  EXPECT_EQ(order, std::vector<int>{1});
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// The coroutine keeps these parameters as references across its waits, so the caller's log and
// flag must outlive it.
Routine Steps(std::vector<std::string>& log, bool& flag) {
  log.push_back("begin");
  co_await NextFrame{};
  log.push_back("next");
  co_await WaitForSeconds{0.25f};
  log.push_back("seconds");
  co_await WaitUntil{[&] { return flag; }};
  log.push_back("until");
  co_await EndOfFrame{};
  log.push_back("end");
}

TEST_F(SchedulerTest, RoutineWaitsResumeInOrder) {
  std::vector<std::string> log;
  bool flag = false;
  host->StartCoroutine(Steps(log, flag));
  EXPECT_EQ(log, std::vector<std::string>{"begin"}) << "runs at once to its first wait";
  Frames(1);
  EXPECT_EQ(log.back(), "next");
  // Two frames give 0.2 s, short of the 0.25 s wait; the one after makes 0.3 s and resumes it.
  Frames(2);
  EXPECT_EQ(log.back(), "next");
  Frames(1);
  EXPECT_EQ(log.back(), "seconds");
  Frames(3);
  EXPECT_EQ(log.back(), "seconds");
  flag = true;
  Frames(1);
  EXPECT_EQ(log.size(), 5u) << "until and end of frame resume in one frame";
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
}

Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

TEST_F(SchedulerTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
  int a = 0, b = 0;
  host->StartCoroutine(Forever(a));
  auto* other = scene.CreateObject("Other")->AddComponent<Host>();
  other->StartCoroutine(Forever(b));
  Frames(2);
  host->gameObject().SetActive(false);
  Destroy(&other->gameObject());
  int a0 = a, b0 = b;
  Frames(3);
  EXPECT_EQ(a, a0);
  // The destroyed object may still finish its frame, so one more tick is allowed; the deactivated
  // one gets none.
  EXPECT_LE(b, b0 + 1);
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("routine failed");
}

// Takes the handle by reference because StartCoroutine returns it only after the body has reached
// its first wait. Stopping itself lets the current step run on to the next wait, from which it
// never resumes.
Routine StopsItself(RoutineHandle& self, int& after) {
  co_await NextFrame{};
  Runtime::Current().scheduler().Stop(self);
  co_await NextFrame{};
  ++after;
}

TEST_F(SchedulerTest, FailingOrSelfStoppingRoutinesEndCleanly) {
  host->StartCoroutine(Throws());
  RoutineHandle self = 0;
  int after = 0;
  self = host->StartCoroutine(StopsItself(self, after));
  Frames(4);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
}

TEST_F(SchedulerTest, RealtimeWaitIgnoresTimeScale) {
  bool done = false;
  // The flag is a parameter, not a capture: captures live in the lambda object, parameters in the
  // coroutine's own frame.
  auto r = [](bool& d) -> Routine {
    co_await WaitForSecondsRealtime{0.3f};
    d = true;
  };
  host->StartCoroutine(r(done));
  Time::SetTimeScale(0.0f);
  Frames(4);
  EXPECT_TRUE(done);
}

}  // namespace

namespace {

Routine StopsTheHostsRoutines(Component* host) {
  Runtime::Current().scheduler().StopAllOf(host);
  co_await NextFrame{};
}

Routine StartsAStopper(Component* host, int& steps) {
  // Started without an owner, so the stopper is not one of the host's routines. It runs at once,
  // inside this routine's own step.
  Runtime::Current().scheduler().Start(StopsTheHostsRoutines(host), nullptr);
  ++steps;  // the stop waits until this step is over
  co_await NextFrame{};
  ++steps;
}

TEST_F(SchedulerTest, ARoutineStoppedByOneItStartedEndsAfterItsStep) {
  int steps = 0;
  host->StartCoroutine(StartsAStopper(host, steps));
  EXPECT_EQ(steps, 1);
  Frames(3);
  EXPECT_EQ(steps, 1) << "stopped: never resumed again";
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
}

TEST_F(SchedulerTest, AFailingWaitConditionOrAStrangeThrowEndsOnlyItself) {
  int after = 0;
  auto r = [](int& a) -> Routine {
    // The throw comes from the condition while the routine is waiting, so the line after it is
    // never reached.
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("no condition"); }};
    ++a;
  };
  host->StartCoroutine(r(after));
  int ran = 0;
  // Throws an int, which a handler for std::exception alone would miss; the call queued after it
  // must still run.
  rt.scheduler().Invoke(0.0f, [] { throw 42; });
  rt.scheduler().Invoke(0.0f, [&] { ++ran; });
  Frames(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
}

}  // namespace
