// Single tweens driven by real frames: timing, loops, clocks, kills and callbacks.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Holds the one float that most of these tests animate. The tests step time through Frames, whose
// default step of 0.125 s is exact in binary, so a one-second tween takes eight frames and the
// expected values can be worked out by hand.
class TweenTest : public TweenFixture {
 protected:
  float x = 0.0f;
  // The getter reads x when the tween asks for it, not when the tween is made, so a test may still
  // change x before the tween starts.
  Tween ToX(float end, float duration) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
  }
};

TEST_F(TweenTest, RunsOnTheDefaultEaseAndCompletesOnTheLastFrame) {
  x = 2.0f;
  int completed = 0, updates = 0;
  // Both counters are captured by reference and outlive the tween's run, because the test drives
  // the frames itself before it returns.
  Tween t = ToX(10.0f, 1.0f).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
  EXPECT_EQ(x, 2.0f) << "nothing moves before the tween phase";
  Frames(4);
  // Four frames make 0.5 s. OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, so x is 2 + 8 * 0.75 = 8,
  // where a linear ease would give 6.
  EXPECT_FLOAT_EQ(x, 2.0f + 8.0f * 0.75f) << "OutQuad at half time";
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  EXPECT_TRUE(t.IsPlaying());
  Frames(4);
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(updates, 8) << "one a step, the last one included";
  EXPECT_FALSE(t.IsActive()) << "auto-killed at the end";
  // Two frames past the end show that the finished tween does not report its completion again.
  Frames(2);
  EXPECT_EQ(completed, 1);
}

// Starts one tween on its own value from the first Update it gets. The tween's functions hold
// this, so the component has to stay alive while the tween runs.
struct Spawner : Component {
  float value = 0.0f;
  bool made = false;
  void Update() override {
    // Without this check a second frame would start another tween on the same value.
    if (made) return;
    made = true;
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
  }
};

// The game's Update runs before the tween phase, so what it starts moves in the same frame.
TEST_F(TweenTest, ATweenMadeInAnUpdateStepsInThatFrame) {
  TweenManager::Instance();
  auto* spawner = scene.CreateObject("Spawner")->AddComponent<Spawner>();
  Frames(1);
  // One frame of 0.125 s on a linear one-second tween gives 0.125. A tween that waited for the
  // next frame would still be at 0.
  EXPECT_FLOAT_EQ(spawner->value, 0.125f);
}

// Float frame times add up a hair above or below the length; either way the tween ends on the
// frame that reaches it.
TEST_F(TweenTest, NFramesOfOneNthEndAOneSecondTween) {
  // None of these frame times is exact in a float. The tween must still be running after fps - 1
  // frames and finish on the next. x stays at 1 after the first round, so later rounds move from 1
  // to 1 and only the completion count matters.
  for (int fps : {60, 25, 30}) {
    int completed = 0;
    ToX(1.0f, 1.0f).OnComplete([&] { ++completed; });
    Frames(fps - 1, 1.0f / static_cast<float>(fps));
    EXPECT_EQ(completed, 0) << fps;
    Frames(1, 1.0f / static_cast<float>(fps));
    EXPECT_EQ(completed, 1) << fps;
  }
}

// A zero-length tween applies its end and completes at its first step, not while it is made, so
// that its setters still apply; a delay postpones it like any other tween.
TEST_F(TweenTest, ZeroLengthAppliesItsEndAtTheFirstStep) {
  struct Case {
    float delay;
    float timeScale;
    // Whole frames that pass while x must still be at its start value; the frame after them
    // applies the end.
    int framesBeforeEnd;
  };
  // The second case stops time: a tween without length needs a step, not elapsed time. In the
  // third, 0.25 s is two frames, so the first leaves 0.125 s of delay and the second uses it up
  // and ends the tween in the same step.
  for (Case c : {Case{0.0f, 1.0f, 0}, Case{0.0f, 0.0f, 0}, Case{0.25f, 1.0f, 1}}) {
    x = 0.0f;
    int completed = 0;
    Time::SetTimeScale(c.timeScale);
    ToX(5.0f, 0.0f).SetDelay(c.delay).OnComplete([&] { ++completed; });
    EXPECT_EQ(x, 0.0f);
    Frames(c.framesBeforeEnd);
    EXPECT_EQ(x, 0.0f) << "delay " << c.delay;
    Frames(1);
    EXPECT_EQ(x, 5.0f) << "delay " << c.delay << " time scale " << c.timeScale;
    EXPECT_EQ(completed, 1);
    Time::SetTimeScale(1.0f);
  }
}

// The delay of 0.5 s takes four frames. The fourth starts the tween with no time left over, so
// OnStart has run while Elapsed is still 0 and x is untouched.
TEST_F(TweenTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
  int started = 0;
  Tween t = ToX(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
  Frames(2);
  x = 6.0f;  // moved by someone else during the delay
  Frames(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(x, 6.0f) << "starts from the value at the end of the delay";
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f);
  Frames(2);
  // Two frames are half of the 0.5 s, so x is 6 + (10 - 6) * 0.5 = 8. A start value of 0, read
  // when the tween was made, would give 5 here.
  EXPECT_FLOAT_EQ(x, 8.0f);
  Frames(2);
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, LoopsRepeatAsTheirTypeSays) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    int frames;  // of 0.125 s; one pass is 0.5 s
    float value;
    // How often OnStepComplete must have run, the end of the last pass included.
    int steps;
    bool active;
  };
  // Five frames are 0.625 s, a quarter into the second pass: Restart gives 0.25, Yoyo runs back to
  // 0.75, and Incremental adds the finished pass for 1.25. An even number of Yoyo passes ends on
  // the start value. Thirteen frames finish three passes and stand a quarter into the fourth, a
  // backward one, so 0.75 again.
  const Case cases[] = {
      {"restart mid", 3, LoopType::Restart, 5, 0.25f, 1, true},
      {"restart end", 3, LoopType::Restart, 12, 1.0f, 3, false},
      {"yoyo mid", 2, LoopType::Yoyo, 5, 0.75f, 1, true},
      {"yoyo even end", 2, LoopType::Yoyo, 8, 0.0f, 2, false},
      {"yoyo odd end", 3, LoopType::Yoyo, 12, 1.0f, 3, false},
      {"incremental mid", 3, LoopType::Incremental, 5, 1.25f, 1, true},
      {"incremental end", 3, LoopType::Incremental, 12, 3.0f, 3, false},
      {"endless", -1, LoopType::Restart, 10, 0.5f, 2, true},
      {"endless yoyo", -1, LoopType::Yoyo, 13, 0.75f, 3, true},
  };
  for (const Case& c : cases) {
    x = 0.0f;
    int steps = 0, completed = 0;
    Tween t = ToX(1.0f, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completed; });
    Frames(c.frames);
    EXPECT_NEAR(x, c.value, 1e-5f) << c.name;
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_EQ(t.IsActive(), c.active) << c.name;
    EXPECT_EQ(completed, c.active ? 0 : 1) << c.name;
    // Tweens that are still running, the endless ones above all, would go on writing x during the
    // next case. For those already finished this does nothing.
    t.Kill();
  }
}

TEST_F(TweenTest, OneLongFrameRunsEveryPassItCrosses) {
  std::vector<float> atStepEnd;
  // The callback reads x itself, so the list shows that the end value of a pass is written before
  // its OnStepComplete runs. Jumping straight to the final value would record 1 three times, or
  // only once.
  ToX(1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] {
    atStepEnd.push_back(x);
  });
  Frames(1, 0.3f);
  EXPECT_EQ(atStepEnd, (std::vector<float>{1.0f, 0.0f, 1.0f}));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  float scaled = 0.0f, unscaled = 0.0f;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on the unscaled clock; the one above keeps the scaled clock.
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  Time::SetTimeScale(0.0f);
  Frames(4);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  // Two frames at half speed are 0.125 s of scaled time and 0.25 s of unscaled time, which brings
  // the unscaled tween from 0.5 to 0.75.
  Time::SetTimeScale(0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(scaled, 0.125f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
  for (bool complete : {false, true}) {
    x = 0.0f;
    int completed = 0, killed = 0;
    Tween t = ToX(4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] {
      ++killed;
    });
    // A quarter of the way from 0 to 4 is 1. A plain kill leaves x there, while a completing kill
    // moves it to 4 and runs OnComplete. OnKill runs once in both cases.
    Frames(2);
    t.Kill(complete);
    EXPECT_FLOAT_EQ(x, complete ? 4.0f : 1.0f);
    EXPECT_EQ(completed, complete ? 1 : 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(x, complete ? 4.0f : 1.0f) << "a killed tween writes nothing more";
    // The handle is dead by now, so a second kill must not run OnKill again.
    t.Kill();
    EXPECT_EQ(killed, 1);
  }
}

TEST_F(TweenTest, AnEndlessTweenHasNoEndToCompleteTo) {
  int completed = 0, killed = 0;
  Tween t = ToX(1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetLoops(-1)
                .OnComplete([&] { ++completed; })
                .OnKill([&] { ++killed; });
  Frames(2);
  // With endless loops there is no final value to jump to, so Complete leaves the tween playing
  // where it is. Kill(true) likewise keeps x at 0.25 and skips OnComplete, but it does end the
  // tween and run OnKill.
  t.Complete();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(x, 0.25f);
  t.Kill(true);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillByTargetReachesOnlyThatTargetsTweens) {
  Transform& a = scene.CreateObject("A")->transform();
  Transform& b = scene.CreateObject("B")->transform();
  // The transform functions make the Transform the tween's target, which is what IsTweening and
  // Kill look for below.
  DOMove(a, glm::vec3(4, 0, 0), 1.0f).SetEase(Ease::Linear);
  DOScale(a, 3.0f, 1.0f).SetEase(Ease::Linear);
  DOMove(b, glm::vec3(0, 4, 0), 1.0f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  EXPECT_EQ(Tweens::ActiveCount(), 3);

  // Kill returns how many tweens it ended: the move and the scale of a. Passing true also brings
  // both to their end values.
  EXPECT_EQ(Tweens::Kill(&a, true), 2);
  EXPECT_EQ(a.position(), glm::vec3(4, 0, 0));
  EXPECT_EQ(a.localScale(), glm::vec3(3.0f));
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening(&b));

  EXPECT_EQ(Tweens::Kill(&b), 1);
  EXPECT_FLOAT_EQ(b.position().y, 1.0f) << "killed where it was";
  Frames(2);
  EXPECT_FLOAT_EQ(b.position().y, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutCallbacks) {
  GameObject* go = scene.CreateObject("Doomed");
  int callbacks = 0;
  auto count = [&] { ++callbacks; };
  // The two tweens name their target differently, one by the Transform and one by the GameObject
  // itself. Destroying the object must end both.
  Tween move = DOMove(go->transform(), glm::vec3(1), 1.0f).OnComplete(count).OnKill(count);
  Tween onObject = ToX(1.0f, 1.0f).SetTarget(go).OnKill(count);
  Frames(1);
  Destroy(go);
  Frames(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(onObject.IsActive());
  // These frames carry on past the full length of both tweens, so a late OnComplete would be
  // counted here.
  Frames(8);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensMidUpdate) {
  float b = 0.0f, c = 0.0f;
  Tween tb;
  Tween tc;
  // Sized once and never grown, because the tweens made below hold references to its elements.
  std::vector<float> made(300, 0.0f);
  // Runs before b's step (it was made first): b dies before it moves; c joins at the next frame.
  ToX(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&, guard = std::string(64, 'g')] {
    // Does the work only once: by the next frame tb is dead and tc holds a handle.
    if (!tb.IsActive() || tc.valid()) return;
    tb.Kill();
    tc = Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Enough new records to move the storage while this callback runs.
    for (float& m : made) Tweens::To([&m] { return m; }, [&m](float v) { m = v; }, 1.0f, 1.0f);
    EXPECT_EQ(guard, std::string(64, 'g')) << "the running callback survived the growth";
  });
  // Assigned after the first tween was made, yet visible to its callback, which holds tb by
  // reference and first runs inside Frames.
  tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(c, 0.0f);
  EXPECT_TRUE(tc.IsActive());
  Frames(1);
  EXPECT_FLOAT_EQ(c, 0.125f);
  EXPECT_GT(made.back(), 0.0f);
  // The first tween, c and the 300 made in the callback are left; b was killed.
  EXPECT_EQ(Tweens::ActiveCount(), 2 + 300);
}

TEST_F(TweenTest, ATweenKillingItselfFromItsOwnCallbackStopsThere) {
  int steps = 0, completed = 0, killed = 0;
  Tween self;
  // The callbacks run only once frames do, so self already holds the finished handle when
  // OnStepComplete kills through it.
  self = ToX(1.0f, 0.1f)
             .SetEase(Ease::Linear)
             .SetLoops(3)
             .OnComplete([&] { ++completed; })
             .OnKill([&] { ++killed; })
             .OnStepComplete([&] {
               ++steps;
               self.Kill();
             });
  Frames(1, 0.3f);  // crosses all three passes
  EXPECT_EQ(steps, 1) << "the passes after the kill do not run";
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  // The first pass had written its end value before the callback killed the tween, so x stays at
  // 1.
  EXPECT_EQ(x, 1.0f);

  x = 0.0f;
  Tween early;
  early = ToX(1.0f, 0.5f).SetEase(Ease::Linear).OnStart([&] { early.Kill(); });
  Frames(1);
  EXPECT_EQ(x, 0.0f) << "killed in OnStart, it writes nothing";
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsTween) {
  std::vector<std::string> errors;
  // SetSink hands back the previous sink. It must be restored before errors goes out of scope, and
  // it is restored before the ASSERT, which leaves the test early on failure.
  auto old = Log::SetSink([&](LogLevel level, const std::string& msg) {
    if (level == LogLevel::Error) errors.push_back(msg);
  });
  float y = 0.0f;
  Tween bad = ToX(1.0f, 0.5f).SetId("bad").OnUpdate([] { throw std::runtime_error("boom"); });
  Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.5f);
  Frames(4);
  Log::SetSink(old);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(y, 1.0f);
  // Four frames ran but only one error was logged, because the first throw ended the tween. The
  // other tween still reached its end in those same frames.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"bad\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("OnUpdate"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
}

TEST_F(TweenTest, AKeptTweenCanBePausedRestartedAndMoved) {
  int completed = 0;
  Tween t =
      ToX(1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
  Frames(2);
  t.Pause();
  Frames(2);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frames(2);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completed, 1);

  t.Restart();
  EXPECT_EQ(x, 0.0f) << "back on the start value read the first time";
  Frames(1);
  EXPECT_FLOAT_EQ(x, 0.25f);
  // Goto takes seconds, not a fraction: 0.375 of 0.5 s is 0.75. It writes the value at once,
  // without waiting for a frame.
  t.Goto(0.375f);
  EXPECT_FLOAT_EQ(x, 0.75f);
  EXPECT_FALSE(t.IsPlaying()) << "Goto pauses";
  t.Goto(0.5f, true);
  EXPECT_EQ(completed, 2);
  // The tween already stands at its end, so neither moving there again nor completing it calls
  // OnComplete a third time.
  t.Goto(0.5f);
  t.Complete();
  EXPECT_EQ(completed, 2) << "a finished tween does not finish again";
  t.Kill();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensOfOtherValueTypes) {
  int count = 0;
  glm::vec4 colour(1, 1, 1, 0);
  glm::quat turn(1, 0, 0, 0);
  Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0, 0.5f, 1, 1),
             1.0f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return turn; }, [&](glm::quat q) { turn = q; },
             glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0f)
      .SetEase(Ease::Linear);
  // Three frames are 0.375 of the way: red falls from 1 to 0.625, alpha rises to 0.375, and the
  // turn covers 0.375 * 90 = 33.75 degrees.
  Frames(3);
  EXPECT_EQ(count, 4) << "3.75 rounds to whole numbers";
  EXPECT_NEAR(colour.r, 0.625f, 1e-6f);
  EXPECT_NEAR(colour.a, 0.375f, 1e-6f);
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 33.75f, 1e-3f);

  x = 5.0f;
  std::vector<float> seen;
  ToX(2.0f, 0.25f).SetRelative().SetEase(Ease::Linear);
  // Virtual has no getter: it passes the value between its two given ends to the function, here 15
  // at half time and 20 at the end.
  Tweens::Virtual(10.0f, 20.0f, 0.25f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(x, 7.0f) << "relative: an offset from the start";
  EXPECT_EQ(seen, (std::vector<float>{15.0f, 20.0f}));
}

TEST_F(TweenTest, DelayedCallsRunOnTheirClockAndCanBeKilled) {
  int fired = 0, dropped = 0, repeated = 0;
  Tweens::DelayedCall(0.25f, [&] { ++fired; });  // unscaled by default
  Tween gone = Tweens::DelayedCall(0.25f, [&] { ++dropped; });
  // The false puts this call on the scaled clock, so it waits while time is stopped. Its three
  // loops of 0.25 s need six of the eight frames that follow.
  Tweens::DelayedCall(
      0.25f, [&] { ++repeated; }, false)
      .SetLoops(3);
  Time::SetTimeScale(0.0f);
  Frames(1);
  gone.Kill();
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(repeated, 0);
  Time::SetTimeScale(1.0f);
  Frames(8);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(repeated, 3);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DeadHandlesAnswerNothingAndIdsFindLiveTweensOnly) {
  // This tween lasts a single frame, so the two frames below leave its handle dead and its id 7
  // without a match.
  Tween t = ToX(1.0f, 0.125f).SetId(7);
  Tween named = ToX(1.0f, 1.0f).SetId("named");
  EXPECT_EQ(Tweens::KillById(8), 0);
  Frames(2);
  EXPECT_FALSE(t.IsActive());
  // Setters and controls on a dead handle do nothing and can still be chained.
  t.SetEase(Ease::InBack).Pause();
  EXPECT_EQ(t.Elapsed(), 0.0f);
  EXPECT_EQ(Tweens::KillById(7), 0);
  EXPECT_EQ(Tweens::KillById("named"), 1);
  EXPECT_FALSE(named.IsActive());
  EXPECT_FALSE(Tween().IsActive());
}

TEST(TweenHandleTest, AHandleFromAnEarlierRuntimeFindsNothing) {
  Tween old;
  float x = 0.0f;
  {
    // The block destroys the first runtime, and its manager with it, before the second is made;
    // only the handle survives.
    Runtime first;
    first.Install<TweenManager>();
    old = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(old.IsActive());
  }
  Runtime second;
  second.Install<TweenManager>();
  Tween fresh = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
  EXPECT_FALSE(old.IsActive());
  // Both tweens are the first of their manager, so a handle that went by position alone would
  // match the wrong one. The stale handle must neither look active nor kill the new tween.
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
