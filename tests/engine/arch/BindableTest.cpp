/*
 * Checks an observable value: assigning a different value stores it and then calls the registered
 * handlers in order, while assigning an equal one does nothing. The tests go on to custom
 * comparers, silent writes, re-entrant changes and handlers that throw. Registration returns an
 * Unregister handle; dropping the handle leaves the handler in place, so many tests ignore it, and
 * others use it to end the handler by hand or along with a scene object.
 */
#include "engine/arch/Bindable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/engine/arch/LogCapture.h"

using engine::Bindable;
using engine::Unregister;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Bindable, ChangeStoresTheValueThenCallsHandlersInOrder) {
  Bindable<int> level(1);
  std::vector<std::string> calls;
  level.Register([&](const int& v) {
    // Reads level back inside the handler to show that the new value is stored before the first
    // call.
    calls.push_back("save " + std::to_string(v) + " seen " + std::to_string(level.Value()));
  });
  level.Register([&](const int& v) { calls.push_back("hud " + std::to_string(v)); });

  level.SetValue(2);

  EXPECT_EQ(level.Value(), 2);
  EXPECT_THAT(calls, ElementsAre("save 2 seen 2", "hud 2"));
}

TEST(Bindable, EveryHandlerOfAChangeGetsTheAssignedValueEvenIfOneSetsAnother) {
  Bindable<int> hearts;
  std::vector<int> seen;
  hearts.Register([&](const int& v) {
    // With 15, the nested SetValue(10) runs through both handlers first, so seen gets 10; then the
    // outer change goes on and hands 15 to the second handler. Its last call thus differs from the
    // stored 10.
    if (v > 10) hearts.SetValue(10);  // a clamp that re-enters
  });
  hearts.Register([&](const int& v) { seen.push_back(v); });

  hearts.SetValue(15);

  EXPECT_EQ(hearts.Value(), 10);
  EXPECT_THAT(seen, ElementsAre(10, 15));
}

TEST(Bindable, EqualValueIsANoOp) {
  struct Case {
    const char* name;
    std::function<bool()> assignSame;  // true when a handler ran
  };
  const Case cases[] = {
      {"int",
       [] {
         Bindable<int> b(5);
         bool called = false;
         b.Register([&](const int&) { called = true; });
         b.SetValue(5);
         return called;
       }},
      {"float",
       [] {
         Bindable<float> b(0.0f);
         bool called = false;
         b.Register([&](const float&) { called = true; });
         b.SetValue(0.0f);
         return called;
       }},
      {"string",
       [] {
         Bindable<std::string> b(std::string("Level"));
         bool called = false;
         b.Register([&](const std::string&) { called = true; });
         b.SetValue("Level");
         return called;
       }},
      {"custom comparer",
       [] {
         Bindable<float> b(1.0f,
                           [](const float& x, const float& y) { return std::fabs(x - y) < 0.01f; });
         bool called = false;
         b.Register([&](const float&) { called = true; });
         b.SetValue(1.001f);
         // 1.001 lies within 0.01 of 1.0 and counts as equal. The stored value must also stay 1.0,
         // so replacing it silently fails the case too.
         return called || b.Value() != 1.0f;
       }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.assignSame()) << c.name;
}

TEST(Bindable, CustomComparerStillReportsRealChanges) {
  auto sameIgnoringCase = [](const std::string& a, const std::string& b) {
    // Equal lengths keep b[i] in range below.
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the unsigned char casts.
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) !=
          std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  };
  Bindable<std::string> name(std::string("Coin"), sameIgnoringCase);
  std::vector<std::string> seen;
  name.Register([&](const std::string& v) { seen.push_back(v); });
  // Equal to "Coin" under the comparer, so no handler runs.
  name.SetValue("COIN");
  name.SetValue("Star");
  EXPECT_THAT(seen, ElementsAre("Star"));
}

TEST(Bindable, SetValueWithoutEventTellsNobody) {
  Bindable<int> total;
  int calls = 0;
  total.Register([&](const int&) { ++calls; });

  total.SetValueWithoutEvent(40);
  EXPECT_EQ(total.Value(), 40);
  total.SetValue(40);  // now equal to the stored value
  EXPECT_EQ(calls, 0);
  total.SetValue(41);
  EXPECT_EQ(calls, 1);
}

TEST(Bindable, RegisterWithInitValueCallsAtOnceThenOnChanges) {
  Bindable<float> coin(12.5f);
  std::vector<float> shown;
  coin.RegisterWithInitValue([&](const float& v) { shown.push_back(v); });
  EXPECT_THAT(shown, ElementsAre(12.5f));
  coin.SetValue(20.0f);
  coin.SetValue(20.0f);
  EXPECT_THAT(shown, ElementsAre(12.5f, 20.0f));
}

TEST(Bindable, UnRegisterDuringAChangeSkipsTheRemovedHandler) {
  Bindable<int> b;
  std::vector<std::string> calls;
  // Declared before the first handler, which captures it by reference, and filled in only once the
  // handler it removes exists.
  Unregister later;
  Unregister self = b.Register([&](const int&) {
    calls.push_back("first");
    later.UnRegister();
  });
  later = b.Register([&](const int&) { calls.push_back("later"); });
  b.Register([&](const int&) { calls.push_back("last"); });

  b.SetValue(1);
  self.UnRegister();
  b.SetValue(2);

  // The first change runs "first", which removes "later" before its turn, and then "last"; the
  // second change finds "last" alone.
  EXPECT_THAT(calls, ElementsAre("first", "last", "last"));
}

TEST(Bindable, UnRegisterAllDropsEveryHandler) {
  Bindable<int> b;
  int calls = 0;
  Unregister h = b.Register([&](const int&) { ++calls; });
  b.Register([&](const int&) { ++calls; });
  b.UnRegisterAll();
  b.SetValue(3);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(h.registered());
}

TEST(Bindable, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  Bindable<int> b;
  std::vector<int> seen;
  b.Register([](const int&) { throw std::runtime_error("save failed"); });
  b.Register([&](const int& v) { seen.push_back(v); });
  b.SetValue(9);
  EXPECT_THAT(seen, ElementsAre(9));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors[0], HasSubstr("save failed"));
}

TEST(Bindable, HandlerTiedToADestroyedObjectIsNotCalled) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Game");
  runtime.ActivateScene(scene);
  engine::GameObject* hud = scene.CreateObject("Hud");

  Bindable<float> coin;
  std::vector<float> shown;
  coin.RegisterWithInitValue([&](const float& v) { shown.push_back(v); })
      .UnRegisterWhenGameObjectDestroyed(hud);
  coin.SetValue(1.0f);
  scene.Destroy(hud);
  runtime.RunFrames(1);
  coin.SetValue(2.0f);

  // 0 comes from the immediate call at registration and 1 from the change; 2 is set after hud is
  // gone.
  EXPECT_THAT(shown, ElementsAre(0.0f, 1.0f));
}

TEST(Bindable, HandleOutlivingItsBindableIsHarmless) {
  Unregister h;
  {
    Bindable<int> b;
    h = b.Register([](const int&) {});
  }
  // The handle still exists but its Bindable ended with the block, so registered() must be
  // answered without it.
  EXPECT_FALSE(h.registered());
  h.UnRegister();
}
