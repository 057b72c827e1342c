// What a runtime owns and in which order it lets go when it ends: scenes, then the objects it
// keeps for others (newest first), then its systems.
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

struct LastSystem : RuntimeSystem {
  ~LastSystem() override {
    g_order.push_back("system");
    try {
      Runtime::Current().Own(std::make_unique<Kept>("too late"));
    } catch (const SetupError&) {
      g_order.push_back("refused");
    }
  }
};

TEST(RuntimeOwnership, ScenesThenOwnedObjectsNewestFirstThenSystems) {
  g_order.clear();
  {
    Runtime rt;
    rt.AddSystem(typeid(LastSystem), std::make_unique<LastSystem>());
    Scene& scene = rt.CreateScene("S");
    scene.CreateObject("D")->AddComponent<Dying>();
    rt.ActivateScene(scene);
    Kept& a = rt.Own(std::make_unique<Kept>("A"));
    rt.Own(std::make_unique<Kept>("B"));
    rt.Own(std::make_unique<Kept>("C"));
    EXPECT_EQ(a.name, "A");
    EXPECT_TRUE(g_order.empty());
  }
  // What is refused is not leaked: it goes at once.
  EXPECT_EQ(g_order, (std::vector<std::string>{"scene", "C", "B", "made while B went", "A",
                                               "system", "too late", "refused"}));
}

}  // namespace
