/*
 * Checks name-based searches through a transform hierarchy, along with helpers that change layers
 * and material colours and coroutines that act after a delay. The search tests share one fixture
 * tree whose numbered Markers show exactly which object was found, so a change to that tree alters
 * the expected ids and counts in several tests. The coroutine tests start the helper on a host
 * component and then step the runtime by fixed frames. Tests that replace the log sink put the old
 * one back before their locals go out of scope.
 */
#include "frame/SearchUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace {

class Marker : public engine::Component {
 public:
  int id = 0;
};
// Has no relation to Marker, so an object carrying just this one matches by name but not by
// component.
class Other : public engine::Component {};

// Root
//   A
//     Btn        (Marker 1)
//   Btn          (Marker 2, Marker 3)
//   Hidden       (inactive)
//     Target     (Marker 4)
//     Btn        (Marker 5)
//   Plain        (no Marker)
//     Btn        (Other only)
//   Late
//     Plain      (Marker 6)
class SearchUtilsTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  engine::Scene& scene = rt.CreateScene("Search");
  engine::GameObject* root = nullptr;
  engine::GameObject* hidden = nullptr;

  void SetUp() override {
    // The scene is activated before the tree is built, so the objects are added to a running
    // scene.
    rt.ActivateScene(scene);
    root = scene.CreateObject("Root");
    engine::GameObject* a = Child(root, "A");
    Mark(Child(a, "Btn"), 1);
    engine::GameObject* btn = Child(root, "Btn");
    Mark(btn, 2);
    Mark(btn, 3);
    hidden = Child(root, "Hidden");
    Mark(Child(hidden, "Target"), 4);
    Mark(Child(hidden, "Btn"), 5);
    // Only this object is switched off. Target and Btn below it keep their own active flag and are
    // inactive through their parent, so a search that looked at the object's own flag alone would
    // wrongly return them.
    hidden->SetActive(false);
    Child(Child(root, "Plain"), "Btn")->AddComponent<Other>();
    Mark(Child(Child(root, "Late"), "Plain"), 6);
  }
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return scene.CreateObject(name, &parent->transform());
  }
  // Adds a new Marker on each call, which is how Root/Btn comes to hold both 2 and 3.
  static void Mark(engine::GameObject* go, int id) { go->AddComponent<Marker>()->id = id; }
  engine::Transform* rootT() { return &root->transform(); }
};

TEST_F(SearchUtilsTest, FirstMatchInHierarchyOrder) {
  // Depth first: Root/A/Btn comes before Root/Btn.
  Marker* m = SearchUtils::LFirstOrDefault<Marker>(rootT(), "Btn");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->id, 1);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(rootT(), "btn"), nullptr);  // case-sensitive
  // The whole name has to match; a prefix is not enough.
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(rootT(), "Bt"), nullptr);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(rootT(), "Missing"), nullptr);
}

TEST_F(SearchUtilsTest, ANameWithoutTheComponentIsPassedOver) {
  // Root/Plain has no Marker; the Marker of Root/Late/Plain is the first one named so.
  Marker* m = SearchUtils::LFirstOrDefault<Marker>(rootT(), "Plain");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->id, 6);
}

TEST_F(SearchUtilsTest, InactiveObjectsOnlyWhenAsked) {
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(rootT(), "Target"), nullptr);
  Marker* m = SearchUtils::LFirstOrDefault<Marker>(rootT(), "Target", true);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->id, 4);
  // From an inactive start nothing is found unless asked.
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(&hidden->transform(), "Btn"), nullptr);
  // The flag applies to the start object too: with it, the search below Hidden reaches the Btn
  // there.
  ASSERT_NE(SearchUtils::LFirstOrDefault<Marker>(&hidden->transform(), "Btn", true), nullptr);
}

TEST_F(SearchUtilsTest, TheStartObjectItselfCounts) {
  Mark(root, 7);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(rootT(), "Root")->id, 7);
}

TEST_F(SearchUtilsTest, TransformsAndObjectsByName) {
  // Every object has a transform, so the name alone decides, and Root/Plain wins over
  // Root/Late/Plain. The Marker search for the same name gives the later one.
  engine::Transform* t = SearchUtils::LFirstOrDefault<engine::Transform>(rootT(), "Plain");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->parent(), rootT());  // Root/Plain, though it holds no Marker
  // GameObject is not a component, yet the same call accepts it as the type to look for.
  engine::GameObject* go =
      SearchUtils::LFirstOrDefault<engine::GameObject>(rootT(), "Target", true);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->transform().parent(), &hidden->transform());
  // The three are Root/A/Btn, Root/Btn and Root/Plain/Btn. The one under Hidden is left out as
  // inactive.
  EXPECT_EQ(SearchUtils::LWhere<engine::Transform>(rootT(), "Btn").size(), 3u);
}

TEST_F(SearchUtilsTest, WhereAndAnySeeActiveObjectsOnly) {
  std::vector<int> ids;
  for (Marker* m : SearchUtils::LWhere<Marker>(rootT(), "Btn")) ids.push_back(m->id);
  // Root/Btn contributes both of its Markers, in the order they were added. Marker 5 is missing
  // because its branch is inactive, and Plain/Btn has no Marker to give.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(SearchUtils::LWhere<Marker>(rootT(), "Target").empty());
  EXPECT_TRUE(SearchUtils::LAny<Marker>(rootT(), "Btn"));
  EXPECT_TRUE(SearchUtils::LAny<Other>(rootT(), "Btn"));
  EXPECT_FALSE(SearchUtils::LAny<Marker>(rootT(), "Target"));
}

TEST_F(SearchUtilsTest, DestroyedObjectsAreNotFound) {
  engine::GameObject* lateBtn = Child(root, "Fresh");
  Mark(lateBtn, 8);
  // No frame runs between this call and the searches, so a destroyed object has to be passed over
  // immediately, not just after some later cleanup.
  scene.Destroy(lateBtn);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(rootT(), "Fresh"), nullptr);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<engine::Transform>(rootT(), "Fresh"), nullptr);
}

TEST_F(SearchUtilsTest, NoTransformLogsAnError) {
  std::vector<engine::LogLevel> levels;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel l, const std::string&) { levels.push_back(l); });
  // A null start gives the empty result, null or an empty list, and one Error per call, hence two
  // levels below.
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(nullptr, "Btn"), nullptr);
  EXPECT_TRUE(SearchUtils::LWhere<Marker>(nullptr, "Btn").empty());
  engine::Log::SetSink(previous);
  EXPECT_EQ(levels,
            (std::vector<engine::LogLevel>{engine::LogLevel::Error, engine::LogLevel::Error}));
}

TEST_F(SearchUtilsTest, ChangeLayerReachesEveryDescendant) {
  SearchUtils::ChangeLayer(rootT(), 5);
  int count = 0;
  // Walks the tree with its own stack instead of using the search helpers, so the check does not
  // depend on them. The visiting order is irrelevant because every node is examined.
  std::vector<engine::Transform*> stack = {rootT()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    ++count;
    EXPECT_EQ(t->gameObject().layer(), 5) << t->gameObject().Path();
    for (engine::Transform* c : t->children()) stack.push_back(c);
  }
  // Root, A and its Btn, Btn, Hidden with two children, Plain with one and Late with one make 1 +
  // 2 + 1 + 3 + 2 + 2 = 11.
  EXPECT_EQ(count, 11);  // the inactive branch included
}

TEST(SearchUtilsMaterials, BaseColourOfEachMaterial) {
  auto lit = std::make_shared<engine::Material>("Lit");
  auto unlit = std::make_shared<engine::Material>("Unlit");
  // Given a different colour beforehand, so that a helper writing to this property as well would
  // be noticed.
  unlit->SetColor("_Color", {0, 0, 1, 1});
  const glm::vec4 red(1, 0, 0, 0.5f);
  SearchUtils::ChangeMatsColor({lit, unlit}, red);
  EXPECT_EQ(lit->GetColor("_BaseColor"), red);
  EXPECT_EQ(unlit->GetColor("_BaseColor"), red);
  EXPECT_EQ(unlit->GetColor("_Color"), glm::vec4(0, 0, 1, 1));  // only "_BaseColor" is set

  std::vector<std::string> logged;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, const std::string& m) { logged.push_back(m); });
  // An empty list and a null material are both reported with the same message, and neither call
  // may crash.
  SearchUtils::ChangeMatsColor({}, red);
  SearchUtils::ChangeMatColor(nullptr, red);
  engine::Log::SetSink(previous);
  EXPECT_EQ(logged,
            (std::vector<std::string>{"The Materials is Null!!!", "The Materials is Null!!!"}));
}

class Host : public engine::Component {};

TEST_F(SearchUtilsTest, DelayFuncCallsOnceAfterTheDelay) {
  auto* host = root->AddComponent<Host>();
  int calls = 0;
  host->StartCoroutine(SearchUtils::DelayFunc(0.5f, [&] { ++calls; }));
  // A null callback is allowed: the coroutine waits and ends without calling anything. The running
  // count of zero at the end covers this one too.
  host->StartCoroutine(SearchUtils::DelayFunc(0.25f, nullptr));
  // Three frames of 0.125 make 0.375, short of 0.5; two more make 0.625, past it. The step is
  // exact in binary, so the sums carry no rounding error, and the checks avoid the frame that
  // lands on 0.5 itself.
  rt.RunFrames(3, 0.125f);
  EXPECT_EQ(calls, 0);
  rt.RunFrames(2, 0.125f);
  EXPECT_EQ(calls, 1);
  rt.RunFrames(8, 0.125f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
}

TEST_F(SearchUtilsTest, DelayHideDeactivatesAfterTheMainDuration) {
  engine::GameObject* fx = Child(root, "Fx");
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  ps->main.duration = 0.5f;
  auto* host = root->AddComponent<Host>();
  // The host sits on root, not on the effect, so the coroutine does not depend on the object it is
  // about to deactivate.
  host->StartCoroutine(SearchUtils::DelayHide(ps));
  rt.RunFrames(3, 0.125f);
  EXPECT_TRUE(fx->activeSelf());
  rt.RunFrames(2, 0.125f);
  EXPECT_FALSE(fx->activeSelf());
}

TEST_F(SearchUtilsTest, DelayHideOfADestroyedSystemDoesNothing) {
  engine::GameObject* fx = Child(root, "Fx");
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  ps->main.duration = 0.25f;
  auto* host = root->AddComponent<Host>();
  host->StartCoroutine(SearchUtils::DelayHide(ps));
  // Destroyed while the coroutine is still waiting. Its host lives on, so it resumes after 0.25
  // with a pointer to a destroyed system, must leave that alone, and still has to finish.
  scene.Destroy(fx);
  rt.RunFrames(4, 0.125f);
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(SearchUtilsTest, DelayFuncDiesWithItsHost) {
  engine::GameObject* holder = Child(root, "Holder");
  auto* host = holder->AddComponent<Host>();
  int calls = 0;
  host->StartCoroutine(SearchUtils::DelayFunc(0.25f, [&] { ++calls; }));
  // Deactivating the host's object stops the pending call: four frames make 0.5, twice the delay,
  // and the callback has still not run.
  holder->SetActive(false);
  rt.RunFrames(4, 0.125f);
  EXPECT_EQ(calls, 0);
}

}  // namespace
