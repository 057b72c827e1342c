// Which colliders a sphere touches: exact for every shape, meshes by their triangles.
#include <algorithm>
#include <functional>

#include "engine/core/Scene.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using OverlapSphereTest = PhysicsTest;

// Sorted so that comparisons do not depend on the order in which the query returns colliders.
// Repeats are kept, so a collider reported twice would show.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (Collider* c : colliders) out.push_back(c->gameObject().name());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(OverlapSphereTest, EachShapeIsTouchedByItsOwnSurfaceNotItsBounds) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> make;
    glm::vec3 centre;
    float radius;
    bool touches;
  };
  // Turned by 45 degrees, the unit box points its corners along x and z. Its bounds reach 0.707 on
  // both axes, but its faces lie on |x| + |z| = 0.707.
  auto box = [](GameObject& go) {
    go.transform().SetEulerAngles({0, 45, 0});
    go.AddComponent<BoxCollider>();
  };
  auto sphere = [](GameObject& go) { go.AddComponent<SphereCollider>(); };
  auto capsule = [](GameObject& go) { go.AddComponent<CapsuleCollider>(); };
  auto band = [](GameObject& go) {
    go.AddComponent<MeshCollider>()->SetSharedMesh(
        std::make_shared<Mesh>(MeshFactory::TubeLoop({})));
  };
  const float diag = 0.5f * std::sqrt(2.0f);  // a turned unit box's corner along x
  // The misses lie inside the bounds but clear of the surface. The point (0.55, 0, 0.55) is (1.1 -
  // 0.707) / 1.414 = 0.28 from the box face, more than the radius 0.1. The points near the sphere
  // and the capsule cap are 0.636 from the round centre, so 0.136 from the surface. A mesh counts
  // as a surface without a volume: at x = 1.3 the small sphere floats inside the tube and touches
  // no triangle, while a box is touched from within.
  const Case cases[] = {
      {"box face", box, {diag + 0.09f, 0, 0}, 0.1f, true},
      {"box, inside its bounds but off the corner", box, {0.55f, 0, 0.55f}, 0.1f, false},
      {"box from within", box, {0, 0, 0}, 0.01f, true},
      {"sphere", sphere, {0.55f, 0, 0}, 0.06f, true},
      {"sphere, off its bounds' corner", sphere, {0.45f, 0.45f, 0}, 0.1f, false},
      {"capsule cap", capsule, {0, 1.05f, 0}, 0.06f, true},
      {"capsule, in the corner of its bounds", capsule, {0.45f, 0.95f, 0}, 0.1f, false},
      {"band wall", band, {1.28f, 0, 0}, 0.04f, true},
      {"band, the open middle", band, {0, 0, 0}, 0.2f, false},
      {"band, reaching the inner side wall", band, {0, 0, 0}, 0.26f, true},
      {"band, inside the tube", band, {1.3f, 0, 0}, 0.01f, false},
  };
  for (const Case& c : cases) {
    GameObject* go = scene.CreateObject(c.name);
    c.make(*go);
    std::vector<Collider*> found = Physics::OverlapSphere(c.centre, c.radius);
    EXPECT_EQ(found.size(), c.touches ? 1u : 0u) << c.name;
    if (!found.empty()) {
      EXPECT_EQ(&found[0]->gameObject(), go) << c.name;
    }
    // Removed at once, so the next case's sphere can meet only its own object.
    scene.DestroyImmediate(go);
  }
}

TEST_F(OverlapSphereTest, LayersTriggersAndInactiveObjectsFilterTheResult) {
  Box("Post", {0, 0, 0}, glm::vec3(0.2f), 13)->isTrigger = true;
  Box("OtherPost", {0.05f, 0, 0}, glm::vec3(0.2f), 13)->isTrigger = true;
  // The board's top is at -0.09 + 0.05 = -0.04, within the 0.05 reach of a sphere at the origin.
  Box("Board", {0, -0.09f, 0}, {3, 0.1f, 3}, 6);
  Box("Far", {2, 0, 0}, glm::vec3(0.2f), 13);
  BoxCollider* off = Box("Off", {0, 0, 0}, glm::vec3(0.2f), 13);
  // Off sits exactly where Post does, so only its disabled state keeps it out of the results until
  // it is enabled below.
  off->SetEnabled(false);
  using V = std::vector<std::string>;
  const int posts = LayerMask::GetMask("L12");
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.05f)), (V{"Board", "OtherPost", "Post"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.05f, posts)), (V{"OtherPost", "Post"}));
  // Both posts in reach are triggers and Off is disabled, which leaves nothing on this layer.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.05f, posts, QueryTriggerInteraction::Ignore)),
            V{});
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.05f, 1 << 6)), V{"Board"});
  off->SetEnabled(true);
  scene.Find("OtherPost")->SetActive(false);
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.05f, posts)), (V{"Off", "Post"}));
  // A radius of zero makes the query a point test; the point is Far's centre, so the box still
  // counts.
  EXPECT_EQ(Names(Physics::OverlapSphere({2, 0, 0}, 0.0f, posts)), V{"Far"});
}

}  // namespace
}  // namespace physics_test
