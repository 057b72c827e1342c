// The animator: parameters and the transitions they drive, cross-fades, clip events and the
// IK pass; and an animator read from a document.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IAnimatorIKHandler.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

// An eighth of a second is exact in binary, so sums of frames carry no rounding error, and the
// clip times 0.25, 0.5 and 0.75 s fall exactly on the ends of 2, 4 and 6 frames.
constexpr float kDt = 0.125f;

// Keeps each clip event's function name with the game time at which it arrived, so a test can
// check when an event fired as well as which one.
class Receiver : public Component, public IAnimationEventReceiver {
 public:
  void OnAnimationEvent(const AnimationEvent& e) override {
    calls.emplace_back(e.functionName, Time::time());
  }
  std::vector<std::pair<std::string, double>> calls;
};

// Sets the right-hand goal again on every pass from fields a test changes between frames; passes
// and lastLayer show how often the animator called and for which layer.
class Reacher : public Component, public IAnimatorIKHandler {
 public:
  void OnAnimatorIK(int layer) override {
    ++passes;
    auto* a = GetComponent<Animator>();
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
    a->SetIKPosition(AvatarIKGoal::RightHand, goal);
    lastLayer = layer;
  }
  glm::vec3 goal{0.0f};
  float weight = 1.0f;
  int passes = 0;
  int lastLayer = -1;
};

// Takes over the log sink for its lifetime. Messages are only stored, not passed on to the sink it
// replaced.
class LogTap {
 public:
  LogTap() {
    previous_ = Log::SetSink(
        [this](LogLevel level, const std::string& m) { lines.emplace_back(level, m); });
  }
  // The installed lambda holds this, so the earlier sink has to go back before the object's
  // storage ends.
  ~LogTap() { Log::SetSink(std::move(previous_)); }
  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines) n += l.first == level;
    return n;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  Log::Sink previous_;
};

// Idle <-> Run on the bool "Run"; any state -> Jump on the trigger "Jump"; Jump returns to Idle
// at its end. Run loops over 0.5 s with a step event at 0.25 s; Jump raises "Land" at 0.5 s.
AnimatorController Controller() {
  AnimatorController c;
  AnimationClip idle;
  idle.name = "idle";
  idle.length = 1.0f;
  idle.loop = true;
  AnimationClip run;
  run.name = "run";
  run.length = 0.5f;
  run.loop = true;
  run.AddEvent({"Step", 0.25f, ""});
  AnimationClip jump;
  jump.name = "jump";
  jump.length = 0.75f;
  jump.AddEvent({"Land", 0.5f, ""});
  c.animationClips = {idle, run, jump};
  c.parameters = {{"Run", AnimatorParameterType::Bool, false},
                  {"Jump", AnimatorParameterType::Trigger, false}};
  c.states = {{"Idle", "idle", 1.0f}, {"Run", "run", 1.0f}, {"Jump", "jump", 1.0f}};
  // The unconditional Jump to Idle entry is the one with the exit flag set: it waits for the
  // clip's end, where the other three wait for a parameter.
  c.transitions = {
      {"Idle", "Run", 0.25f, false, 1.0f, {{"Run", AnimatorConditionMode::If}}},
      {"Run", "Idle", 0.25f, false, 1.0f, {{"Run", AnimatorConditionMode::IfNot}}},
      {"", "Jump", 0.0f, false, 1.0f, {{"Jump", AnimatorConditionMode::If}}},
      {"Jump", "Idle", 0.25f, true, 1.0f, {}},
  };
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Member initialisers have run by now, so rt and scene exist. No frame is run here: each test
  // decides when the first one happens.
  AnimatorTest() {
    rt.ActivateScene(scene);
    go = scene.CreateObject("Hero");
    receiver = go->AddComponent<Receiver>();
    animator = go->AddComponent<Animator>();
    animator->SetController(Controller());
  }
  void Frames(int n) { rt.RunFrames(n, kDt); }
  std::string Current() const { return animator->GetCurrentAnimatorStateInfo().name; }

  Runtime rt;
  // Built from rt, so it must stay declared below it; members are initialised in declaration
  // order.
  Scene& scene = rt.CreateScene("Anim");
  GameObject* go = nullptr;
  Receiver* receiver = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ABoolCrossFadesBetweenStatesAndBack) {
  Frames(1);
  EXPECT_EQ(Current(), "Idle");
  animator->SetBool("Run", true);
  EXPECT_TRUE(animator->GetBool("Run"));
  // The 0.25 s fade spans two frames: it starts in this one and ends in the next.
  Frames(1);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "Run");
  EXPECT_EQ(Current(), "Idle") << "the source plays on during the cross-fade";
  Frames(1);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Run");
  // Run has played 0.25 s of its 0.5 s clip when the fade ends, hence 0.5; a state that started
  // only after the fade would stand at 0.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f)
      << "the incoming state's time ran through the fade";
  animator->SetBool("Run", false);
  Frames(3);
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsForTheTransitionThatTestsItAndIsUsedUp) {
  animator->SetTrigger("Jump");
  EXPECT_TRUE(animator->GetTrigger("Jump"));
  Frames(1);
  EXPECT_EQ(Current(), "Jump") << "a zero-length transition switches at once";
  EXPECT_FALSE(animator->GetTrigger("Jump"));
  // Jump runs out after 0.75 s, then fades back to Idle on its exit time.
  Frames(6);
  EXPECT_TRUE(animator->IsInTransition());
  Frames(2);
  EXPECT_EQ(Current(), "Idle");
  animator->ResetTrigger("Jump");
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  Frames(2);
  EXPECT_EQ(Current(), "Idle") << "a trigger reset before it was used does nothing";
}

TEST_F(AnimatorTest, CrossFadeByNameAndUnknownNames) {
  Frames(1);
  animator->CrossFade("Run", 0.5f);
  EXPECT_TRUE(animator->IsInTransition());
  // 0.5 s is four frames, so after three the fade is still on and the fourth ends it. The bool Run
  // is still false, so a fifth frame could begin the fade back to Idle; the rest of the test runs
  // none.
  Frames(3);
  EXPECT_TRUE(animator->IsInTransition());
  Frames(1);
  EXPECT_EQ(Current(), "Run");

  LogTap log;
  animator->CrossFade("Fly", 0.2f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Run");
  animator->SetBool("Fly", true);
  EXPECT_FALSE(animator->GetBool("Fly"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  animator->Play("Jump");
  EXPECT_EQ(Current(), "Jump");
  EXPECT_TRUE(animator->HasState("Idle"));
  EXPECT_FALSE(animator->HasState("Fly"));
}

TEST_F(AnimatorTest, ClipEventsFireAsTheirTimesPassEveryLoop) {
  Frames(1);
  const double start = Time::time();
  animator->SetBool("Run", true);  // else Run fades straight back to Idle
  animator->Play("Run");
  Frames(8);  // two passes of the 0.5 s loop: steps at 0.25 and 0.75
  ASSERT_EQ(receiver->calls.size(), 2u);
  EXPECT_EQ(receiver->calls[0].first, "Step");
  EXPECT_DOUBLE_EQ(receiver->calls[0].second - start, 0.25);
  EXPECT_DOUBLE_EQ(receiver->calls[1].second - start, 0.75);

  receiver->calls.clear();
  // With Run still true, the return from Jump to Idle would lead on into Run, and its steps could
  // join the list.
  animator->SetBool("Run", false);
  animator->Play("Jump");
  // Ten frames are 1.25 s: 0.75 s of Jump, the 0.25 s fade and a little of Idle, which has no
  // events.
  Frames(10);
  ASSERT_EQ(receiver->calls.size(), 1u) << "a clip that does not loop raises its events once";
  EXPECT_EQ(receiver->calls[0].first, "Land");
}

TEST_F(AnimatorTest, AnEventAtTheStartFiresOnEntryAndALongFrameIsBounded) {
  AnimatorController c = Controller();
  c.animationClips[1].AddEvent({"Push", 0.0f, ""});
  animator->SetController(c);
  animator->SetBool("Run", true);
  animator->Play("Run");
  Frames(1);
  ASSERT_FALSE(receiver->calls.empty());
  EXPECT_EQ(receiver->calls[0].first, "Push");

  // 2000 passes of the loop in one step: each event fires a bounded number of times.
  receiver->calls.clear();
  // Two events a pass would make about 4000 calls without a bound. The test fixes only a range,
  // from 2 to 40, not the exact cap.
  animator->Step(1000.0f);
  EXPECT_LE(receiver->calls.size(), 40u);
  EXPECT_GE(receiver->calls.size(), 2u);
}

TEST_F(AnimatorTest, AnEventNobodyReceivesIsReportedOnce) {
  scene.Destroy(receiver);
  // This frame lets the destruction finish before the log is tapped, so the count below covers
  // only the playing of Run.
  Frames(1);
  LogTap log;
  animator->SetBool("Run", true);
  animator->Play("Run");
  Frames(8);
  // Step comes up twice in these eight frames, at 0.25 and 0.75 s, yet it is warned about once.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, RebindGoesBackToTheDefaults) {
  animator->SetBool("Run", true);
  Frames(4);
  ASSERT_EQ(Current(), "Run");
  animator->Rebind();
  EXPECT_EQ(Current(), "Idle");
  EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(AnimatorTest, TheIKPassPullsAHandTowardsItsGoalWithoutDrifting) {
  GameObject* hand = scene.CreateObject("RightHand", &go->transform());
  hand->transform().SetLocalPosition({1, 0, 0});
  animator->rightHand.reset(&hand->transform());
  auto* reacher = go->AddComponent<Reacher>();
  reacher->goal = {1, 4, 0};
  reacher->weight = 0.5f;
  // Three frames rather than one expose drift: if each pass started from the last result, y would
  // go 2, 3, 3.5 instead of staying at 2.
  Frames(3);
  EXPECT_EQ(reacher->passes, 3);
  EXPECT_EQ(reacher->lastLayer, 0);
  EXPECT_NEAR(hand->transform().position().y, 2.0f, 1e-5f)
      << "half the weight, half the way, every frame";

  reacher->weight = 1.0f;
  Frames(1);
  EXPECT_NEAR(hand->transform().position().y, 4.0f, 1e-5f);

  reacher->weight = 0.0f;
  Frames(1);
  EXPECT_NEAR(hand->transform().position().y, 0.0f, 1e-5f) << "no goal: the pose comes back";

  // A hand moved by something else keeps that pose under the pass.
  reacher->weight = 1.0f;
  Frames(1);
  // Written over the pulled pose between frames, so the animator has to take (3, 0, 0) as the new
  // base instead of going back to the earlier (1, 0, 0).
  hand->transform().SetLocalPosition({3, 0, 0});
  reacher->weight = 0.0f;
  Frames(1);
  EXPECT_NEAR(hand->transform().localPosition().x, 3.0f, 1e-5f);

  animator->ikPass = false;
  reacher->weight = 1.0f;
  Frames(1);
  // 3 + 1 + 1 + 1 + 1 frames had the pass on; the last frame, with ikPass off, adds none.
  EXPECT_EQ(reacher->passes, 7);
  EXPECT_NEAR(hand->transform().localPosition().x, 3.0f, 1e-5f);
}

TEST(AnimatorDocumentTest, AnAnimatorReadFromADocumentPlaysAndReportsBadReferences) {
  // The document names its component type as text, so "Animator" has to be registered before the
  // text is read.
  RegisterAnimComponents(ComponentRegistry::Global());
  Runtime rt;
  Scene& scene = rt.CreateScene("Doc");
  rt.ActivateScene(scene);
  LogTap log;
  const char* text = R"({"objects": [{"name": "Hero", "components": [{"type": "Animator",
    "controller": {
      "animationClips": [{"name": "wave", "length": 0.5, "loop": true}],
      "parameters": [{"name": "Wave", "type": "Trigger"}],
      "states": [{"name": "Idle"}, {"name": "Wave", "clip": "wave"}, {"name": "Broken", "clip": "none"}],
      "transitions": [{"from": "Idle", "to": "Wave", "duration": 0,
                       "conditions": [{"parameter": "Wave", "mode": "If"}]}],
      "defaultState": "Idle"}}]}]})";
  auto roots = DocumentLoader::LoadText(scene, text, "hero.json");
  ASSERT_EQ(roots.size(), 1u);
  rt.Frame(kDt);
  auto* a = roots[0]->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  // Only "Broken" is reported: "Idle" names no clip at all, which is allowed. The error does not
  // stop the other states from working.
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_NE(log.lines[0].second.find("no clip \"none\""), std::string::npos) << log.lines[0].second;
  EXPECT_NE(log.lines[0].second.find("/Hero"), std::string::npos);
  a->SetTrigger("Wave");
  rt.Frame(kDt);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Wave");
  ASSERT_NE(a->runtimeAnimatorController()->FindClip("wave"), nullptr);
  EXPECT_FLOAT_EQ(a->runtimeAnimatorController()->FindClip("wave")->length, 0.5f);
}

}  // namespace
