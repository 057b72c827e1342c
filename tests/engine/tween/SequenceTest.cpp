// Sequences: where their pieces land on the timeline, loops, eases and ownership.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Gives each test an empty sequence before its body runs. Frames steps 0.125 s unless told
// otherwise, a step that binary floats hold exactly, so the logged times can be compared as text.
class SequenceTest : public TweenFixture {
 protected:
  std::vector<std::string> log;
  Sequence seq = Tweens::NewSequence();

  // Logs `what` with the sequence's time when it happens.
  std::function<void()> Mark(std::string what) {
    // The time is read when the callback runs, and from the fixture's seq, so the marks fit only
    // pieces of that sequence.
    return [this, what] {
      char at[16];
      std::snprintf(at, sizeof at, "@%.3f", seq.Elapsed());
      log.push_back(what + at);
    };
  }
  Tween Piece(const std::string& name, float duration) {
    return Tweens::Virtual(0.0f, 1.0f, duration, [](float) {})
        .OnStart(Mark(name + " start"))
        .OnComplete(Mark(name + " end"));
  }
  // The tween keeps a reference to v, so v must outlive it or the tween must be killed first.
  static Tween Linear(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, PiecesLandWhereTheyWereLaidOut) {
  // Append extends the timeline, Join starts together with the piece appended last, Insert takes
  // an absolute time. A runs from 0 to 0.5 with B from 0, the interval from 0.5 to 0.75 with E
  // from 0.5, C from 0.25 to 0.75, and D from 0.75 to 1.
  seq.Append(Piece("A", 0.5f))
      .Join(Piece("B", 0.25f))
      .AppendInterval(0.25f)
      .Join(Piece("E", 0.125f))
      .AppendCallback(Mark("append cb"))
      .Insert(0.25f, Piece("C", 0.5f))
      .InsertCallback(0.375f, Mark("insert cb"))
      .Append(Piece("D", 0.25f))
      .OnComplete(Mark("sequence end"));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "nested tweens belong to the sequence";
  Frames(10);
  const std::vector<std::string> expected = {
      "A start@0.125", "B start@0.125", "B end@0.250",        "C start@0.250", "insert cb@0.375",
      "A end@0.500",   "E start@0.500", "E end@0.625",        "C end@0.750",   "append cb@0.750",
      "D start@0.750", "D end@1.000",   "sequence end@1.000",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, PrependingMovesEverythingLater) {
  // Each prepend goes to the front and shifts what is there: A moves from 0 to 0.25 and then to
  // 0.5, B takes 0 to 0.25, and the callback lands at 0 ahead of B without adding time.
  seq.Append(Piece("A", 0.25f))
      .PrependInterval(0.25f)
      .Prepend(Piece("B", 0.25f))
      .PrependCallback(Mark("first"));
  EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
  Frames(6);
  const std::vector<std::string> expected = {"first@0.125", "B start@0.125", "B end@0.250",
                                             "A start@0.500", "A end@0.750"};
  EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, QueuedTweensOfOnePropertyStartWhereTheLastEnded) {
  Transform& t = scene.CreateObject("Button")->transform();
  // The second tween reads its start value when it begins, not when it is built: halfway it shows
  // 1.2 / 2 = 0.6, where a start read at build time would give 0.5.
  seq.Append(DOScale(t, 1.2f, 0.25f).SetEase(Ease::Linear))
      .Append(DOScale(t, 0.0f, 0.25f).SetEase(Ease::Linear));
  Frames(2);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.2f);
  Frames(1);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.6f);
  Frames(1);
  EXPECT_EQ(t.localScale(), glm::vec3(0.0f));
}

// Winding back runs last piece first, so a property shared by several pieces ends on the start
// value of the earliest; pieces not reached yet in the new pass show that state.
TEST_F(SequenceTest, ARestartWindsEveryPieceBackLastFirst) {
  Transform& t = scene.CreateObject("Button")->transform();
  // One pass lasts 0.125 + 0.25 + 0.25 = 0.625 s, five frames. Auto-kill is off so that the
  // finished sequence is still there for Restart.
  seq.AppendInterval(0.125f)
      .Append(DOScale(t, 1.2f, 0.25f).SetEase(Ease::Linear))
      .Append(DOScale(t, 0.0f, 0.25f).SetEase(Ease::Linear))
      .SetLoops(2)
      .SetAutoKill(false);
  Frames(5);  // the end of the first pass
  EXPECT_EQ(t.localScale().x, 1.0f) << "the second pass starts from the first start value";
  Frames(2);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.1f);
  Frames(3);
  EXPECT_EQ(t.localScale().x, 0.0f);
  EXPECT_TRUE(seq.IsComplete());
  seq.Restart();
  EXPECT_EQ(t.localScale().x, 1.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.2f);
}

TEST_F(SequenceTest, OneLongFrameReplaysEveryPassItCrosses) {
  int calls = 0;
  seq.AppendCallback([&] { ++calls; }).AppendInterval(0.1f).SetLoops(3);
  // The frame spans three passes of 0.1 s with the callback at the start of each; the last end
  // does not begin a fourth.
  Frames(1, 0.3f);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneLongFrameKeepsTheTimelineOrderThroughNestedSequences) {
  Transform& t = scene.CreateObject("Button")->transform();
  auto push = [this](const char* what) { return [this, what] { log.push_back(what); }; };
  Sequence inner = Tweens::NewSequence()
                       .AppendCallback(push("inner 0"))
                       .AppendInterval(0.1f)
                       .AppendCallback(push("inner 1"))
                       .OnComplete(push("inner done"));
  // inner fills 0 to 0.1, the growing piece 0.1 to 0.15 and the shrinking one 0.15 to 0.2, so one
  // 0.3 s frame crosses them all, and each has to finish before the next starts.
  seq.AppendCallback(push("outer 0"))
      .Append(inner)
      .AppendCallback(push("outer 1"))
      .Append(DOScale(t, 1.2f, 0.05f).OnComplete(push("grow done")))
      .Append(DOScale(t, 0.5f, 0.05f).OnComplete(push("shrink done")));
  Frames(1, 0.3f);
  const std::vector<std::string> expected = {"outer 0", "inner 0",   "inner 1",    "inner done",
                                             "outer 1", "grow done", "shrink done"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(t.localScale(), glm::vec3(0.5f)) << "the later tween of the property wins";
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
  struct Case {
    const char* name;
    LoopType type;
    int frames;  // of 0.125 s; one pass is 0.5 s
    float value;
    int callbacks;
    int steps;
    bool active;
  };
  // Five frames are 0.625 s, a quarter into the second pass: x is 0.25 going forward and 1 - 0.25
  // = 0.75 under Yoyo. The callback at 0.25 fires in the backward pass as well, so both end cases
  // count two.
  const Case cases[] = {
      {"restart mid", LoopType::Restart, 5, 0.25f, 1, 1, true},
      {"restart end", LoopType::Restart, 8, 1.0f, 2, 2, false},
      {"yoyo mid", LoopType::Yoyo, 5, 0.75f, 1, 1, true},
      {"yoyo end", LoopType::Yoyo, 8, 0.0f, 2, 2, false},
  };
  for (const Case& c : cases) {
    float x = 0.0f;
    int callbacks = 0, steps = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(x, 1.0f, 0.5f))
                     .InsertCallback(0.25f, [&] { ++callbacks; })
                     .SetLoops(2, c.type)
                     .OnStepComplete([&] { ++steps; });
    Frames(c.frames);
    EXPECT_NEAR(x, c.value, 1e-6f) << c.name;
    EXPECT_EQ(callbacks, c.callbacks) << c.name;
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_EQ(s.IsActive(), c.active) << c.name;
    // The mid cases are still running and hold references to this iteration's locals.
    s.Kill();
  }
}

TEST_F(SequenceTest, ItsEaseBendsTheWholeTimelineAndDefaultsToLinear) {
  for (Ease e : {Ease::Unset, Ease::InQuad}) {
    float x = 0.0f;
    // After 0.5 s of 1 s, InQuad puts the sequence at time 0.25 and the linear piece follows.
    // Unset on a sequence means linear; an OutQuad default would give 0.75.
    Sequence s = Tweens::NewSequence().Append(Linear(x, 1.0f, 1.0f)).SetEase(e);
    Frames(4);
    EXPECT_FLOAT_EQ(x, e == Ease::Unset ? 0.5f : 0.25f) << EaseName(e);
    s.Kill();
  }
}

TEST_F(SequenceTest, ACallbackMayKillOtherTweensNestedOrNot) {
  Transform& t = scene.CreateObject("Mover")->transform();
  float b = 0.0f, other = 0.0f;
  Tween otherTween;
  seq.Append(DOMoveX(t, 4.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Linear(b, 1.0f, 0.5f))
      .InsertCallback(0.25f, [&] {
        EXPECT_TRUE(Tweens::IsTweening(&t)) << "a nested tween counts for its target";
        EXPECT_EQ(Tweens::Kill(&t), 1);
        otherTween.Kill();
      });
  otherTween = Linear(other, 1.0f, 1.0f);  // made after the sequence, so it steps after it
  // The second frame reaches 0.25 s: the move is brought to 2 first, then the callback kills it,
  // so x stays there.
  Frames(2);
  EXPECT_FLOAT_EQ(t.position().x, 2.0f);
  EXPECT_FLOAT_EQ(other, 0.125f) << "killed before its own step of that frame";
  Frames(6);
  EXPECT_FLOAT_EQ(t.position().x, 2.0f) << "the killed piece stays out of the sequence";
  EXPECT_EQ(b, 1.0f) << "the rest of the sequence goes on";
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ANestedTweenOnADestroyedObjectDropsOut) {
  GameObject* doomed = scene.CreateObject("Doomed");
  float b = 0.0f;
  int callbacks = 0;
  seq.Append(DOMoveX(doomed->transform(), 1.0f, 0.5f).OnComplete([&] { ++callbacks; }))
      .Join(Linear(b, 1.0f, 0.5f));
  Frames(1);
  // One frame in, the move is dropped without its OnComplete, while the joined piece still carries
  // the sequence to its end.
  Destroy(doomed);
  Frames(4);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(b, 1.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, TheSequenceOwnsItsPieces) {
  float a = 0.0f;
  int completed = 0, killed = 0;
  Tween piece = Linear(a, 1.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  seq.Append(piece).Pause();
  Frames(2);
  EXPECT_EQ(a, 0.0f) << "a nested tween only moves with its sequence";
  EXPECT_FALSE(piece.IsPlaying());
  std::vector<std::string> warnings;
  auto old = Log::SetSink([&](LogLevel level, const std::string& msg) {
    if (level == LogLevel::Warning) warnings.push_back(msg);
  });
  piece.Play();
  // Restored before the first ASSERT, whose early return would otherwise leave a sink that refers
  // to a dead local vector.
  Log::SetSink(old);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("nested in a sequence"), std::string::npos) << warnings[0];
  Frames(2);
  EXPECT_EQ(a, 0.0f);
  seq.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(a, 0.25f);
  // Kill(true) completes before it kills: a jumps from 0.25 to 1, and each callback of the piece
  // runs once.
  seq.Kill(true);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(piece.IsActive());
}

TEST_F(SequenceTest, BuildingAfterTheStartIsRefusedAndReported) {
  std::vector<std::string> errors;
  auto old = Log::SetSink([&](LogLevel level, const std::string& msg) {
    if (level == LogLevel::Error) errors.push_back(msg);
  });
  float a = 0.0f, late = 0.0f, stepped = 0.0f;
  seq.Append(Linear(a, 1.0f, 1.0f));
  Tween started = Linear(stepped, 1.0f, 1.0f);
  // This frame starts both seq and started; from here on seq takes no new pieces and started
  // cannot be nested.
  Frames(1);
  Tween lateTween = Linear(late, 1.0f, 1.0f);
  seq.Append(lateTween);
  // Two refusals, a tween that is already running and an empty handle, so other keeps a duration
  // of 0.
  Sequence other = Tweens::NewSequence().Append(started).Append(Tween());
  Log::SetSink(old);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("already started"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("already started"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("not alive"), std::string::npos) << errors[2];
  Frames(1);
  EXPECT_FLOAT_EQ(late, 0.125f) << "a refused tween runs on its own";
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

}  // namespace
