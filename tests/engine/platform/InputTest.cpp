/*
 * Checks how queued pointer, key and mouse button events turn into the state that code reads
 * during a frame. Events wait in a queue until a frame takes them. A probe system then records, in
 * its Update, what the static queries of Input answer, and the tests compare those records frame
 * by frame. Down and up last for the one frame that took the event, while held and the position
 * carry over. The last test asks the same queries with no runtime at all.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"

namespace platform_test {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerEvent;
using engine::PointerPhase;

// What the game would see during a frame's Update.
struct Seen {
  // Down and up tell what happened during the frame, while held is the state after all its events.
  // A quick tap therefore sets the first two and leaves held false.
  bool down = false, held = false, up = false;
  glm::vec2 position{0.0f};
  size_t events = 0;
  bool escape = false, space = false;
};

class Probe : public engine::RuntimeSystem {
 public:
  void Update() override {
    // The values are matched to the fields of Seen by position, so a change in the order there
    // must be repeated here.
    seen = {Input::GetPointerDown(),
            Input::GetPointer(),
            Input::GetPointerUp(),
            Input::pointerPosition(),
            Input::pointerEvents().size(),
            Input::GetKeyDown(KeyCode::Escape),
            Input::GetKeyDown(KeyCode::Space)};
    // The hook runs after the snapshot, so what it queues can show up in seen from the next frame
    // on at the earliest.
    if (duringFrame) duringFrame();
  }
  Seen seen;
  std::function<void()> duringFrame;
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    // Input goes in before the probe, so that the probe's Update reads state already brought up to
    // date for the same frame.
    rt.Install<Input>();
    auto owned = std::make_unique<Probe>();
    // The runtime takes ownership below, so this plain pointer is kept to reach the probe and is
    // valid as long as rt holds it.
    probe = owned.get();
    rt.AddSystem(typeid(Probe), std::move(owned));
  }
  Seen Frame() {
    rt.Frame(1.0f / 60.0f);
    return probe->seen;
  }
  engine::Runtime rt;
  Probe* probe = nullptr;
};

TEST_F(InputTest, APressIsDownThenHeldThenUp) {
  Input::QueuePointer({PointerPhase::Down, {10.0f, 20.0f}});
  Seen s = Frame();
  EXPECT_TRUE(s.down);
  EXPECT_TRUE(s.held);
  EXPECT_FALSE(s.up);
  EXPECT_EQ(s.position, glm::vec2(10.0f, 20.0f));

  s = Frame();
  EXPECT_FALSE(s.down) << "down lasts one frame";
  EXPECT_TRUE(s.held);
  EXPECT_EQ(s.events, 0u);

  Input::QueuePointer({PointerPhase::Move, {30.0f, 40.0f}});
  s = Frame();
  EXPECT_TRUE(s.held);
  EXPECT_EQ(s.position, glm::vec2(30.0f, 40.0f));

  Input::QueuePointer({PointerPhase::Up, {35.0f, 45.0f}});
  s = Frame();
  EXPECT_TRUE(s.up);
  // The frame that reports up already reports held as false, so the two are not true together
  // after a plain release.
  EXPECT_FALSE(s.held);
  EXPECT_EQ(s.position, glm::vec2(35.0f, 45.0f));

  s = Frame();
  EXPECT_FALSE(s.up) << "up lasts one frame";
  EXPECT_FALSE(s.held);
  EXPECT_EQ(s.position, glm::vec2(35.0f, 45.0f)) << "the pointer stays where it was let go";
}

TEST_F(InputTest, ATapBetweenTwoFramesIsBothDownAndUpInOneFrame) {
  Input::QueuePointer({PointerPhase::Down, {1.0f, 1.0f}});
  Input::QueuePointer({PointerPhase::Move, {2.0f, 2.0f}});
  Input::QueuePointer({PointerPhase::Up, {3.0f, 3.0f}});
  const Seen s = Frame();
  EXPECT_TRUE(s.down);
  EXPECT_TRUE(s.up);
  EXPECT_FALSE(s.held);
  EXPECT_EQ(s.events, 3u);
  // All three events are applied in order within the frame, so the position is that of the last
  // one.
  EXPECT_EQ(s.position, glm::vec2(3.0f, 3.0f));
}

TEST_F(InputTest, EventsQueuedDuringAFrameCountFromTheNext) {
  probe->duringFrame = [] {
    Input::QueuePointer({PointerPhase::Down, {5.0f, 5.0f}});
    Input::QueueKeyDown(KeyCode::Escape);
  };
  Seen s = Frame();
  EXPECT_FALSE(s.down);
  EXPECT_FALSE(s.escape);
  // The hook is removed before the second frame, which would otherwise queue the same events
  // again.
  probe->duringFrame = nullptr;
  s = Frame();
  EXPECT_TRUE(s.down);
  EXPECT_TRUE(s.escape);
}

TEST_F(InputTest, AKeyIsDownForOneFrameOnly) {
  Input::QueueKeyDown(KeyCode::Space);
  Seen s = Frame();
  EXPECT_TRUE(s.space);
  EXPECT_FALSE(s.escape);
  s = Frame();
  EXPECT_FALSE(s.space);
}

TEST_F(InputTest, EventsOfAFrameAreListedInOrder) {
  std::vector<PointerEvent> seen;
  // The assignment copies the list while the frame is running, so the checks afterwards don't
  // depend on what Input does with its own.
  probe->duringFrame = [&] { seen = Input::pointerEvents(); };
  Input::QueuePointer({PointerPhase::Down, {1.0f, 0.0f}});
  Input::QueuePointer({PointerPhase::Move, {2.0f, 0.0f}});
  Input::QueuePointer({PointerPhase::Up, {3.0f, 0.0f}});
  Frame();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].phase, PointerPhase::Down);
  EXPECT_EQ(seen[1].phase, PointerPhase::Move);
  EXPECT_EQ(seen[2].phase, PointerPhase::Up);
  EXPECT_EQ(seen[2].position.x, 3.0f);
}

// What the game would see of each mouse button during a frame.
struct Buttons {
  bool down[Input::kMouseButtons], held[Input::kMouseButtons], up[Input::kMouseButtons];
};

TEST_F(InputTest, EachMouseButtonReportsItsOwnDownHeldAndUp) {
  // The record starts out all false and is captured by reference, so each frame overwrites every
  // entry.
  Buttons b{};
  probe->duringFrame = [&] {
    for (int i = 0; i < Input::kMouseButtons; ++i) {
      b.down[i] = Input::GetMouseButtonDown(i);
      b.held[i] = Input::GetMouseButton(i);
      b.up[i] = Input::GetMouseButtonUp(i);
    }
  };
  Input::QueueMouseButton(1, true);
  Frame();
  EXPECT_TRUE(b.down[1]);
  EXPECT_TRUE(b.held[1]);
  EXPECT_FALSE(b.down[0]) << "the secondary button is not the pointer";
  EXPECT_FALSE(b.down[2]);
  EXPECT_FALSE(probe->seen.down);

  // Button 0 has no event of its own here: it mirrors the pointer, while button 1 stays held from
  // the frame before.
  Input::QueuePointer({PointerPhase::Down, {4.0f, 4.0f}});  // the primary button is the pointer
  Frame();
  EXPECT_TRUE(b.down[0]);
  EXPECT_FALSE(b.down[1]) << "down lasts one frame";
  EXPECT_TRUE(b.held[1]);

  Input::QueueMouseButton(1, false);
  Input::QueueMouseButton(2, true);
  Input::QueueMouseButton(2, false);
  Frame();
  EXPECT_TRUE(b.up[1]);
  EXPECT_FALSE(b.held[1]);
  EXPECT_TRUE(b.down[2]) << "a click within one frame went down";
  EXPECT_TRUE(b.up[2]) << "and up";
  EXPECT_FALSE(b.held[2]);
  EXPECT_TRUE(b.held[0]);

  Input::QueuePointer({PointerPhase::Up, {4.0f, 4.0f}});
  // The queued press of button 0 comes after the pointer's release, yet held stays false, which
  // shows that it was ignored.
  Input::QueueMouseButton(0, true);  // the pointer's button comes from the pointer only
  // An index beyond the known buttons is dropped when queued, and queries with 7 or -1 answer
  // false instead of reading outside the arrays.
  Input::QueueMouseButton(7, true);
  Frame();
  EXPECT_TRUE(b.up[0]);
  EXPECT_FALSE(b.held[0]);
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

// This is a plain TEST without the fixture, so no Runtime exists, and the static queries must fall
// back to false or an empty list.
TEST(InputWithoutRuntimeTest, QueriesAnswerNothing) {
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::pointerEvents().empty());
}

}  // namespace
}  // namespace platform_test
