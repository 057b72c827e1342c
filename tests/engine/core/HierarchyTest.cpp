// Hierarchy queries, transforms and clones.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Carries one field of each kind a clone has to handle: a plain value, references to an object, a
// component and a transform, and a container.
struct Tagged : Component {
  std::string label;
  Ref<GameObject> target;
  Ref<Tagged> peer;
  Ref<Transform> anchor;
  std::vector<int> numbers;
  // Names all five fields to the visitor; the clone test below expects each of them to arrive in
  // the copy.
  void Reflect(FieldVisitor& v) override {
    Visit(v, "label", label);
    Visit(v, "target", target);
    Visit(v, "peer", peer);
    Visit(v, "anchor", anchor);
    Visit(v, "numbers", numbers);
  }
};

// Compares each axis with a tolerance of 1e-4, since rotated and scaled positions carry float
// rounding and would fail an exact comparison.
bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class HierarchyTest : public ::testing::Test {
 protected:
  void SetUp() override { ComponentRegistry::Global().Register<Tagged>(); }
  // A null parent makes a root object. The label repeats the object's name, so a list of labels
  // shows which objects a query visited and in what order.
  Tagged* Make(const char* name, Transform* parent, bool active = true) {
    auto* go = scene.CreateObject(name, parent);
    go->SetActive(active);
    auto* t = go->AddComponent<Tagged>();
    t->label = name;
    return t;
  }
  Runtime rt;
  // Must stay below rt: members are initialised in declaration order, and this reference comes
  // from a call on rt.
  Scene& scene = rt.CreateScene("S");
};

std::vector<std::string> Labels(const std::vector<Tagged*>& v) {
  std::vector<std::string> out;
  for (auto* t : v) out.push_back(t->label);
  return out;
}

TEST_F(HierarchyTest, ComponentsInChildrenAreDepthFirstPreOrder) {
  auto* root = Make("root", nullptr);
  auto* a = Make("a", &root->transform());
  Make("a1", &a->transform());
  auto* b = Make("b", &root->transform(), false);
  Make("b1", &b->transform());
  Make("c", &root->transform());
  using V = std::vector<std::string>;
  EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(true)), (V{"root", "a", "a1", "b", "b1", "c"}));
  // b1 is active itself but sits under the inactive b, so the whole branch drops out.
  EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(false)), (V{"root", "a", "a1", "c"}));
  EXPECT_EQ(root->transform().Find("b")->gameObject().name(), "b") << "Find sees inactive children";
  EXPECT_EQ(root->transform().Find("a/a1")->gameObject().name(), "a1");
  EXPECT_EQ(root->transform().Find("A"), nullptr) << "names match exactly";
  EXPECT_EQ(scene.Find("root/b/b1")->name(), "b1");
  EXPECT_EQ(Labels(scene.FindObjectsOfType<Tagged>(false)).size(), 4u);
}

// P sits at (10,0,0), turned 90 degrees about y and scaled by 2, so a mix-up of world and local
// values shows on position, rotation or scale.
TEST_F(HierarchyTest, SetParentKeepsWorldPlacementUnlessAsked) {
  auto* p = scene.CreateObject("P");
  p->transform().SetPosition({10, 0, 0});
  p->transform().SetLocalScale({2, 2, 2});
  p->transform().SetLocalEulerAngles({0, 90, 0});
  auto* c = scene.CreateObject("C");
  c->transform().SetPosition({10, 0, 5});
  // The default keeps the world placement by rewriting the local one: C's world offset (0,0,5)
  // becomes local (-2.5,0,0), which scales to (-5,0,0) and turns back into (0,0,5).
  c->transform().SetParent(&p->transform());
  EXPECT_TRUE(Near(c->transform().position(), {10, 0, 5}));
  EXPECT_TRUE(Near(c->transform().lossyScale(), {1, 1, 1}));
  EXPECT_TRUE(Near(p->transform().TransformPoint(c->transform().localPosition()), {10, 0, 5}));
  auto* d = scene.CreateObject("D");
  d->transform().SetLocalPosition({1, 0, 0});
  // With false the local values stay and the world placement moves: (1,0,0) scales to (2,0,0),
  // turns into (0,0,-2) and lands at (10,0,-2).
  d->transform().SetParent(&p->transform(), false);
  EXPECT_TRUE(Near(d->transform().localPosition(), {1, 0, 0}));
  // +90 degrees about y turns local +x into world -z, as in a left-handed, y-up world.
  EXPECT_TRUE(Near(d->transform().position(), {10, 0, -2}));
  EXPECT_EQ(p->transform().GetChild(0), &c->transform());
  d->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0), &d->transform());
  EXPECT_TRUE(Near(p->transform().forward(), {1, 0, 0}));
}

TEST_F(HierarchyTest, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {80, 10, 20}, {0, 0, 90}};
  for (auto e : cases) {
    glm::vec3 back = EulerDegreesFromQuat(QuatFromEulerDegrees(e));
    // Compares rotations, not angles, because different angle triples can describe the same turn,
    // such as 350 and -10 degrees. The absolute value is needed since q and -q are the same
    // rotation.
    glm::quat q1 = QuatFromEulerDegrees(e), q2 = QuatFromEulerDegrees(back);
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST_F(HierarchyTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  auto* outside = scene.CreateObject("Outside");
  auto* tpl = Make("tpl", nullptr);
  auto* inner = Make("inner", &tpl->transform());
  tpl->target = &inner->gameObject();
  tpl->peer = inner;
  tpl->anchor = &inner->transform();
  tpl->numbers = {3, 1, 4};
  // The only reference that leaves the cloned subtree, so the copy must still point at the same
  // outside object.
  inner->target = outside;
  rt.ActivateScene(scene);
  auto* clone = scene.Instantiate(tpl->gameObject());
  auto* ctpl = clone->GetComponent<Tagged>();
  auto* cinner = clone->transform().Find("inner")->gameObject().GetComponent<Tagged>();
  // Without this check, references left pointing at the template could satisfy the comparisons
  // below.
  ASSERT_NE(cinner, inner);
  EXPECT_EQ(ctpl->target.get(), &cinner->gameObject());
  EXPECT_EQ(ctpl->peer.get(), cinner);
  EXPECT_EQ(ctpl->anchor.get(), &cinner->transform());
  EXPECT_EQ(cinner->target.get(), outside);
  EXPECT_EQ(ctpl->numbers, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(ctpl->label, "tpl");
}

TEST_F(HierarchyTest, CloningAnUnregisteredTypeIsASetupErrorAndLeavesNoHalfClone) {
  struct Unregistered : Component {};
  auto* tpl = scene.CreateObject("T");
  // Adding the component works without registration; it is Instantiate that needs the type to be
  // registered.
  tpl->AddComponent<Unregistered>();
  size_t before = scene.objectCount();
  EXPECT_THROW(scene.Instantiate(*tpl), SetupError);
  EXPECT_EQ(scene.objectCount(), before);
}

TEST(RandomTest, ASeedRepeatsTheSequence) {
  Random::InitState(42);
  std::vector<int> a;
  for (int i = 0; i < 8; ++i) a.push_back(Random::Range(0, 100));
  Random::InitState(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 100), a[i]);
  for (int i = 0; i < 200; ++i) {
    // The upper bound is excluded for integers, so 5 never comes up, while the float check accepts
    // both ends.
    int r = Random::Range(3, 5);
    EXPECT_TRUE(r == 3 || r == 4);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
  // An empty integer range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
