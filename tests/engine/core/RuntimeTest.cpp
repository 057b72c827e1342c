// What a runtime owns and in which order it lets go when it ends: scenes, then the objects it
// keeps for others (newest first), then its systems; and its systems, which run in the order
// they were installed and are never made behind the caller's back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"

using namespace engine;

namespace {

std::vector<std::string> g_order;

// Logs its name when it goes. The one named B also hands the runtime a new object during teardown,
// which must be released too.
struct Kept {
  explicit Kept(std::string n) : name(std::move(n)) {}
  ~Kept() {
    g_order.push_back(name);
    if (name == "B") Runtime::Current().Own(std::make_unique<Kept>("made while B went"));
  }
  std::string name;
};

struct Dying : Component {
  void OnDestroy() override { g_order.push_back("scene"); }
};

// Goes in the last stage of teardown, when Own refuses new objects. The exception is caught here
// because one that leaves a destructor ends the program.
struct LastSystem : RuntimeSystem {
  ~LastSystem() override {
    g_order.push_back("system");
    try {
      // The refused object is destroyed as the exception unwinds, so "too late" is logged before
      // "refused".
      Runtime::Current().Own(std::make_unique<Kept>("too late"));
    } catch (const SetupError&) {
      g_order.push_back("refused");
    }
  }
};

TEST(RuntimeOwnership, ScenesThenOwnedObjectsNewestFirstThenSystems) {
  // The inner scope ends the runtime before the order is checked.
  g_order.clear();
  {
    Runtime rt;
    rt.AddSystem(typeid(LastSystem), std::make_unique<LastSystem>());
    Scene& scene = rt.CreateScene("S");
    scene.CreateObject("D")->AddComponent<Dying>();
    rt.ActivateScene(scene);
    Kept& a = rt.Own(std::make_unique<Kept>("A"));
    // B's late object becomes the newest one kept, so it goes before A, although A was there
    // first.
    rt.Own(std::make_unique<Kept>("B"));
    rt.Own(std::make_unique<Kept>("C"));
    EXPECT_EQ(a.name, "A");
    EXPECT_TRUE(g_order.empty());
  }
  // What is refused is not leaked: it goes at once.
  EXPECT_EQ(g_order, (std::vector<std::string>{"scene", "C", "B", "made while B went", "A",
                                               "system", "too late", "refused"}));
}

// Logs each phase under a name. First and Second are separate types because the runtime finds its
// systems by type.
struct Phases : RuntimeSystem {
  explicit Phases(std::string n) : name(std::move(n)) {}
  void FrameStart() override { g_order.push_back(name + " start"); }
  void Update() override { g_order.push_back(name + " update"); }
  void FrameEnd() override { g_order.push_back(name + " end"); }
  std::string name;
};
struct First : Phases {
  First() : Phases("first") {}
};
struct Second : Phases {
  Second() : Phases("second") {}
};

TEST(RuntimeSystems, EachPhaseRunsThemInTheOrderTheyWereInstalled) {
  g_order.clear();
  Runtime rt;
  // Second goes in before First, so the expected order can only come from installation.
  rt.Install<Second>();
  rt.Install<First>();
  rt.Frame(0.02f);
  EXPECT_EQ(g_order, (std::vector<std::string>{"second start", "first start", "second update",
                                               "first update", "second end", "first end"}));
}

TEST(RuntimeSystems, OneNotInstalledIsAnErrorAndIsNotMade) {
  Runtime rt;
  EXPECT_EQ(rt.FindSystem<First>(), nullptr);
  try {
    rt.System<First>();
    FAIL() << "asked for a system that was not installed";
  } catch (const SetupError& e) {
    EXPECT_NE(std::string(e.what()).find("First"), std::string::npos) << e.what();
  }
  // Still null: the failed request above left nothing behind. FindSystem reports absence with
  // null, while System throws and names the type.
  EXPECT_EQ(rt.FindSystem<First>(), nullptr);
  First& installed = rt.Install<First>();
  EXPECT_EQ(&rt.System<First>(), &installed);
}

TEST(RuntimeSystems, ASecondOfOneTypeIsRefusedAndTheFirstKept) {
  Runtime rt;
  First& first = rt.Install<First>();
  EXPECT_THROW(rt.Install<First>(), SetupError);
  EXPECT_EQ(&rt.System<First>(), &first);
  g_order.clear();
  // One entry for each phase shows that the refused second instance does not run.
  rt.Frame(0.02f);
  EXPECT_EQ(g_order, (std::vector<std::string>{"first start", "first update", "first end"}));
}

}  // namespace
