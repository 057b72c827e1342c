/*
 * Checks an event bus that calls handlers by the type of the event sent, in registration order.
 * Sending is synchronous, so the tests record calls in local variables and compare them after Send
 * returns. Several tests change registrations, nest sends or throw while a send is in progress.
 * The last group ties handlers to scene objects, where destroying the object ends the handler.
 */
#include "engine/arch/TypeEventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"
#include "tests/engine/arch/LogCapture.h"

using engine::TypeEventSystem;
using engine::Unregister;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The default of 7 tells a default-constructed event from one sent with its own value.
struct Scored {
  int points = 7;
};
struct Other {};

}  // namespace

TEST(TypeEventSystem, HandlersRunInRegistrationOrderForTheirTypeOnly) {
  TypeEventSystem bus;
  std::vector<std::string> calls;
  bus.Register<Scored>([&](const Scored& e) { calls.push_back("a" + std::to_string(e.points)); });
  bus.Register<Other>([&](const Other&) { calls.push_back("other"); });
  bus.Register<Scored>([&](const Scored& e) { calls.push_back("b" + std::to_string(e.points)); });
  bus.Register<Scored>([&](const Scored& e) { calls.push_back("c" + std::to_string(e.points)); });

  bus.Send(Scored{3});
  bus.Send<Scored>();  // default-constructed

  EXPECT_THAT(calls, ElementsAre("a3", "b3", "c3", "a7", "b7", "c7"));
}

TEST(TypeEventSystem, SendWithoutHandlersDoesNothing) {
  TypeEventSystem bus;
  bus.Send<Scored>();
  int calls = 0;
  // A handler for another type must not count as one for Scored.
  bus.Register<Other>([&](const Other&) { ++calls; });
  bus.Send<Scored>();
  EXPECT_EQ(calls, 0);
}

TEST(TypeEventSystem, UnRegisterStopsOnlyThatHandler) {
  TypeEventSystem bus;
  std::vector<int> calls;
  Unregister first = bus.Register<Scored>([&](const Scored&) { calls.push_back(1); });
  bus.Register<Scored>([&](const Scored&) { calls.push_back(2); });

  EXPECT_TRUE(first.registered());
  first.UnRegister();
  first.UnRegister();  // twice is harmless
  EXPECT_FALSE(first.registered());
  bus.Send<Scored>();

  EXPECT_THAT(calls, ElementsAre(2));
}

// A handler changes the registrations while the send is in progress.
struct DuringSendCase {
  const char* name;
  // Handler 1's action on the first send; handlers are 0, 1, 2 (and 3 when added).
  enum Action { RemoveSelf, RemoveLater, RemoveEarlier, AddNew } action;
  std::vector<int> firstSend;
  std::vector<int> secondSend;
};

class TypeEventSystemDuringSend : public testing::TestWithParam<DuringSendCase> {};

TEST_P(TypeEventSystemDuringSend, ChangesApplyAsDocumented) {
  const DuringSendCase& c = GetParam();
  TypeEventSystem bus;
  std::vector<int> calls;
  // Sized up front and captured by reference: handler 1 reaches handles[2], which is assigned only
  // after handler 1 is registered.
  std::vector<Unregister> handles(3);
  bool acted = false;
  handles[0] = bus.Register<Scored>([&](const Scored&) { calls.push_back(0); });
  handles[1] = bus.Register<Scored>([&](const Scored&) {
    calls.push_back(1);
    // Handler 1 acts only on the first send; without this, AddNew would add one more handler on
    // the second.
    if (acted) return;
    acted = true;
    switch (c.action) {
      case DuringSendCase::RemoveSelf:
        // The bus has to cope with this handler being removed while it is still running.
        handles[1].UnRegister();
        break;
      case DuringSendCase::RemoveLater:
        handles[2].UnRegister();
        break;
      case DuringSendCase::RemoveEarlier:
        // Handler 0 has already run in this send, so its removal shows only in the second.
        handles[0].UnRegister();
        break;
      case DuringSendCase::AddNew:
        // The returned handle is dropped, which leaves the handler registered. It joins from the
        // next send on, not the one in progress.
        bus.Register<Scored>([&](const Scored&) { calls.push_back(3); });
        break;
    }
  });
  handles[2] = bus.Register<Scored>([&](const Scored&) { calls.push_back(2); });

  bus.Send<Scored>();
  EXPECT_EQ(calls, c.firstSend) << "first send";
  calls.clear();
  bus.Send<Scored>();
  EXPECT_EQ(calls, c.secondSend) << "second send";
}

// Each case lists the handlers expected on the first and on the second send. A removal takes
// effect at once for a handler not yet reached: RemoveLater gives 0, 1 both times, while
// RemoveEarlier gives 0, 1, 2 and then 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeEventSystemDuringSend,
    testing::Values(DuringSendCase{"RemoveSelf", DuringSendCase::RemoveSelf, {0, 1, 2}, {0, 2}},
                    DuringSendCase{"RemoveLater", DuringSendCase::RemoveLater, {0, 1}, {0, 1}},
                    DuringSendCase{
                        "RemoveEarlier", DuringSendCase::RemoveEarlier, {0, 1, 2}, {1, 2}},
                    DuringSendCase{"AddNew", DuringSendCase::AddNew, {0, 1, 2}, {0, 1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypeEventSystem, NestedSendOfTheSameTypeKeepsTheOuterSendIntact) {
  TypeEventSystem bus;
  std::vector<std::string> calls;
  // Declared first because the second handler captures it to remove itself.
  Unregister inner;
  bus.Register<Scored>([&](const Scored& e) {
    calls.push_back("a" + std::to_string(e.points));
    // Only the value 1 nests, so the recursion stops after one level.
    if (e.points == 1) bus.Send(Scored{2});
  });
  inner = bus.Register<Scored>([&](const Scored& e) {
    calls.push_back("b" + std::to_string(e.points));
    if (e.points == 2) inner.UnRegister();  // removed inside the nested send
  });
  bus.Register<Scored>([&](const Scored& e) { calls.push_back("c" + std::to_string(e.points)); });

  bus.Send(Scored{1});
  // a1 starts the nested send, which runs a2, b2 and c2; b removes itself there, so the outer send
  // skips it and goes on with c1.
  EXPECT_THAT(calls, ElementsAre("a1", "a2", "b2", "c2", "c1"));
  calls.clear();
  bus.Send(Scored{5});
  EXPECT_THAT(calls, ElementsAre("a5", "c5"));
}

TEST(TypeEventSystem, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  struct ThrowCase {
    std::function<void()> raise;
    const char* logged;
  };
  // Each entry pairs a thrown value with the text expected in the log; the int has no what(), so a
  // fixed text takes its place.
  const ThrowCase cases[] = {
      {[] { throw std::runtime_error("coin text missing"); }, "coin text missing"},
      {[] { throw engine::SetupError("no panel LevelPanel"); }, "no panel LevelPanel"},
      {[] { throw 42; }, "not a std::exception"},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.logged);
    // Made afresh for each case, so errors holds only that case's message.
    LogCapture log;
    TypeEventSystem bus;
    std::vector<int> calls;
    bus.Register<Scored>([&](const Scored&) { calls.push_back(1); });
    bus.Register<Scored>([&](const Scored&) { c.raise(); });
    bus.Register<Scored>([&](const Scored&) { calls.push_back(3); });

    bus.Send<Scored>();

    EXPECT_THAT(calls, ElementsAre(1, 3));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("Scored"));
    EXPECT_THAT(log.errors[0], HasSubstr(c.logged));
  }
}

TEST(TypeEventSystem, ClearRemovesEveryHandler) {
  TypeEventSystem bus;
  int calls = 0;
  Unregister h = bus.Register<Scored>([&](const Scored&) { ++calls; });
  bus.Register<Other>([&](const Other&) { ++calls; });
  bus.Clear();
  bus.Send<Scored>();
  bus.Send<Other>();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(h.registered());
}

TEST(TypeEventSystem, HandleOutlivingItsBusIsHarmless) {
  Unregister h;
  {
    TypeEventSystem bus;
    h = bus.Register<Scored>([](const Scored&) {});
  }
  // The bus is gone by now, so the handle has to answer from state that does not end with it.
  EXPECT_FALSE(h.registered());
  h.UnRegister();
}

TEST(TypeEventSystem, GlobalIsOneBus) {
  int calls = 0;
  Unregister h = TypeEventSystem::Global().Register<Scored>([&](const Scored&) { ++calls; });
  TypeEventSystem::Global().Send<Scored>();
  // The global bus outlives the test, while the handler refers to the local calls.
  h.UnRegister();
  TypeEventSystem::Global().Send<Scored>();
  EXPECT_EQ(&TypeEventSystem::Global(), &TypeEventSystem::Global());
  EXPECT_EQ(calls, 1);
}

// Listeners tied to scene objects.
class TypeEventSystemWithObjects : public testing::Test {
 protected:
  TypeEventSystemWithObjects() : scene(runtime.CreateScene("Game")) {
    runtime.ActivateScene(scene);
  }

  engine::Runtime runtime;
  // Bound to a scene that runtime creates, so runtime must stay declared above it.
  engine::Scene& scene;
  TypeEventSystem bus;
};

TEST_F(TypeEventSystemWithObjects, ListenerEndsWhenItsObjectIsDestroyedAndFreed) {
  engine::GameObject* listener = scene.CreateObject("Listener");
  // Turns false once the object is freed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> ref(listener);
  std::vector<std::string> calls;
  Unregister tied = bus.Register<Scored>([&](const Scored&) { calls.push_back("tied"); })
                        .UnRegisterWhenGameObjectDestroyed(listener);
  bus.Register<Scored>([&](const Scored&) { calls.push_back("free"); });

  bus.Send<Scored>();
  scene.Destroy(listener);
  // Destroy only marks the object; this frame frees it.
  runtime.RunFrames(1);
  ASSERT_FALSE(ref) << "the object should be freed by the frame's end";
  bus.Send<Scored>();

  EXPECT_THAT(calls, ElementsAre("tied", "free", "free"));
  EXPECT_FALSE(tied.registered());
}

TEST_F(TypeEventSystemWithObjects, ObjectDestroyedDuringASendIsNotCalledAfterwards) {
  engine::GameObject* victim = scene.CreateObject("Victim");
  engine::GameObject* child = scene.CreateObject("Child", &victim->transform());
  std::vector<std::string> calls;
  bus.Register<Scored>([&](const Scored&) {
    calls.push_back("killer");
    scene.Destroy(victim);  // only marked; freed at the frame's end
  });
  bus.Register<Scored>([&](const Scored&) { calls.push_back("victim"); })
      .UnRegisterWhenGameObjectDestroyed(victim);
  // The child is not destroyed directly; it goes with its parent, so its handler is skipped as
  // well.
  bus.Register<Scored>([&](const Scored&) { calls.push_back("child"); })
      .UnRegisterWhenGameObjectDestroyed(child);
  bus.Register<Scored>([&](const Scored&) { calls.push_back("bystander"); });

  bus.Send<Scored>();

  // No frame has run, so being marked is enough to silence both tied handlers.
  EXPECT_THAT(calls, ElementsAre("killer", "bystander"));
}

TEST_F(TypeEventSystemWithObjects, TyingToAComponentUsesItsObject) {
  struct Probe : engine::Component {};
  engine::GameObject* holder = scene.CreateObject("Holder");
  auto* probe = holder->AddComponent<Probe>();
  int calls = 0;
  bus.Register<Scored>([&](const Scored&) { ++calls; }).UnRegisterWhenGameObjectDestroyed(probe);
  scene.Destroy(holder);
  bus.Send<Scored>();
  EXPECT_EQ(calls, 0);
}

TEST_F(TypeEventSystemWithObjects, TyingToAnAlreadyDestroyedObjectEndsAtOnce) {
  engine::GameObject* gone = scene.CreateObject("Gone");
  scene.Destroy(gone);
  int calls = 0;
  Unregister h =
      bus.Register<Scored>([&](const Scored&) { ++calls; }).UnRegisterWhenGameObjectDestroyed(gone);
  // The tie was made after the destruction, so no later destruction could end the handler; it must
  // have ended at the tie itself.
  bus.Send<Scored>();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(h.registered());
}

TEST_F(TypeEventSystemWithObjects, TyingToNoObjectIsASetupError) {
  Unregister h = bus.Register<Scored>([](const Scored&) {});
  // The cast chooses the GameObject overload over the component one.
  EXPECT_THROW(h.UnRegisterWhenGameObjectDestroyed(static_cast<engine::GameObject*>(nullptr)),
               engine::SetupError);
}

TEST_F(TypeEventSystemWithObjects, ErrorOfATiedHandlerNamesItsObject) {
  LogCapture log;
  engine::GameObject* panel = scene.CreateObject("Panel");
  engine::GameObject* button = scene.CreateObject("PayButton", &panel->transform());
  bus.Register<Scored>([](const Scored&) { throw std::runtime_error("boom"); })
      .UnRegisterWhenGameObjectDestroyed(button);
  bus.Send<Scored>();
  ASSERT_EQ(log.errors.size(), 1u);
  // The path includes the parent, so buttons of the same name under different panels can be told
  // apart.
  EXPECT_THAT(log.errors[0], HasSubstr("/Panel/PayButton"));
}
