// Rays against every collider type, and which colliders a query may see.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Scene.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using RaycastTest = PhysicsTest;

// Each case puts one shape alone in the scene and casts at it twice, through the scene query and
// through the collider itself. Both must agree on hit or miss and, for a hit, on all that
// RaycastHit compares.
TEST_F(RaycastTest, RaysMeetEachShapeWhereItIs) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> make;
    glm::vec3 origin, direction;
    bool hit;
    float distance;
    glm::vec3 normal;
  };
  const glm::vec3 px(1, 0, 0), py(0, 1, 0), pz(0, 0, 1);
  auto box = [](glm::vec3 centre, glm::vec3 size) {
    // Captures by value, because the returned function runs long after centre and size have gone
    // out of scope.
    return [=](GameObject& go) {
      auto* b = go.AddComponent<BoxCollider>();
      b->SetCenter(centre);
      b->SetSize(size);
    };
  };
  // Turned a quarter about y and stretched along local x: local x runs along world -z.
  auto turnedBox = [](GameObject& go) {
    go.transform().SetEulerAngles({0, 90, 0});
    go.transform().SetLocalScale({2, 1, 1});
    auto* b = go.AddComponent<BoxCollider>();
    b->SetCenter({0, 1, 0});
    // Size 2 times scale 2 makes the box 4 long, which the turn lays along world z. It reaches
    // from -2 to 2 there, so a ray from z = -10 travels 8. Across x it stays 1 thick, hence 9.5.
    // With its centre at y = 1 the underside is at 0.5, and a ray at 0.4 passes below.
    b->SetSize({2, 1, 1});
  };
  // A sphere stays round under uneven scale and uses the largest factor: with {1, 3, 1} the radius
  // is 0.5 * 3 = 1.5, so a ray from z = -5 hits after 3.5.
  auto sphere = [](glm::vec3 scale) {
    return [=](GameObject& go) {
      go.transform().SetLocalScale(scale);
      go.AddComponent<SphereCollider>();
    };
  };
  // Direction 0 lies along x and 1 stands along y. The default capsule has radius 0.5 and height
  // 2, so its cap centres are at 0.5 and -0.5. A ray at y = 0.8 passes 0.3 above the upper one,
  // where the cap is sqrt(0.25 - 0.09) = 0.4 wide to each side. It hits after 5 - 0.4 = 4.6, with
  // normal (-0.4, 0.3) / 0.5 = (-0.8, 0.6).
  auto capsule = [](int direction, glm::vec3 scale) {
    return [=](GameObject& go) {
      go.transform().SetLocalScale(scale);
      go.AddComponent<CapsuleCollider>()->SetDirection(direction);
    };
  };
  // The mesh is held by value and each call wraps a new copy, so no two colliders share one.
  auto mesh = [](Mesh m) {
    return [m](GameObject& go) {
      go.AddComponent<MeshCollider>()->SetSharedMesh(std::make_shared<Mesh>(m));
    };
  };
  // Three rules run through the table. A ray that starts inside a shape does not hit it. A ray
  // lying exactly in a box's top face does hit, with the normal of the side where it enters. Mesh
  // triangles stop rays from their front only, so the quad is missed from behind.
  const Case cases[] = {
      {"box face", box({0, 0, 0}, {1, 1, 1}), {-5, 0, 0}, px, true, 4.5f, {-1, 0, 0}},
      {"box from above", box({0, 0, 0}, {1, 1, 1}), {0.2f, 5, 0.1f}, -py, true, 4.5f, py},
      {"box offset centre", box({0, 2, 0}, {1, 1, 1}), {-5, 2, 0}, px, true, 4.5f, {-1, 0, 0}},
      {"box grazed along its top face",
       box({0, 0, 0}, {1, 1, 1}),
       {-5, 0.5f, 0},
       px,
       true,
       4.5f,
       -px},
      {"box beside the ray", box({0, 0, 0}, {1, 1, 1}), {-5, 0.6f, 0}, px, false, 0, {}},
      {"box behind the origin", box({0, 0, 0}, {1, 1, 1}), {5, 0, 0}, px, false, 0, {}},
      {"box from inside", box({0, 0, 0}, {1, 1, 1}), {0.1f, 0, 0}, px, false, 0, {}},
      {"turned box along z", turnedBox, {0, 1, -10}, pz, true, 8.0f, -pz},
      {"turned box along x", turnedBox, {-10, 1, 0}, px, true, 9.5f, -px},
      {"turned box passed below", turnedBox, {0, 0.4f, -10}, pz, false, 0, {}},
      {"sphere", sphere({1, 1, 1}), {0, 0, -5}, pz, true, 4.5f, -pz},
      {"sphere takes the largest scale", sphere({1, 3, 1}), {0, 0, -5}, pz, true, 3.5f, -pz},
      {"sphere grazed", sphere({1, 1, 1}), {0, 0.51f, -5}, pz, false, 0, {}},
      {"sphere from inside", sphere({1, 1, 1}), {0, 0.2f, 0}, pz, false, 0, {}},
      {"capsule side", capsule(1, {1, 1, 1}), {-5, 0, 0}, px, true, 4.5f, -px},
      {"capsule cap", capsule(1, {1, 1, 1}), {-5, 0.8f, 0}, px, true, 4.6f, {-0.8f, 0.6f, 0}},
      {"capsule end on", capsule(1, {1, 1, 1}), {0, -5, 0}, py, true, 4.0f, -py},
      {"capsule lying along x", capsule(0, {1, 1, 1}), {-5, 0, 0}, px, true, 4.0f, -px},
      {"capsule above its cap", capsule(1, {1, 1, 1}), {-5, 1.05f, 0}, px, false, 0, {}},
      {"capsule from inside", capsule(1, {1, 1, 1}), {0, 0.9f, 0}, px, false, 0, {}},
      {"capsule widened by side scale", capsule(1, {2, 1, 1}), {-5, 0, 0}, px, true, 4.0f, -px},
      {"mesh box", mesh(MeshFactory::Box()), {-5, 0.1f, 0.2f}, px, true, 4.5f, -px},
      {"mesh box from inside", mesh(MeshFactory::Box()), {0, 0.1f, 0.2f}, px, false, 0, {}},
      {"quad from its front", mesh(MeshFactory::Quad()), {0.1f, 0.2f, -5}, pz, true, 5.0f, -pz},
      {"quad from behind", mesh(MeshFactory::Quad()), {0.1f, 0.2f, 5}, -pz, false, 0, {}},
  };
  for (const Case& c : cases) {
    GameObject* go = scene.CreateObject(c.name);
    c.make(*go);
    RaycastHit hit;
    // The direction is given three times too long on purpose. Distances must still come back in
    // world units: 4.5 for the first box, not 1.5.
    const bool got = Physics::Raycast(c.origin, c.direction * 3.0f, hit);
    ASSERT_EQ(got, c.hit) << c.name;
    // Alone, through the collider's own ray cast.
    RaycastHit own;
    Collider* collider = go->GetComponent<Collider>();
    // This ray has a unit direction, so its hit can equal the scene's only if the scene query
    // normalises its own.
    EXPECT_EQ(collider->Raycast(Ray{c.origin, c.direction}, own, 100.0f), c.hit) << c.name;
    if (c.hit) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
      EXPECT_TRUE(Near(hit.normal, glm::normalize(c.normal))) << c.name << " " << Str(hit.normal);
      EXPECT_TRUE(Near(hit.point, c.origin + c.direction * c.distance)) << c.name;
      EXPECT_EQ(hit.collider.get(), collider) << c.name;
      EXPECT_EQ(hit.gameObject(), go) << c.name;
      EXPECT_EQ(hit.transform(), &go->transform()) << c.name;
      // Only mesh colliders name a triangle; the other shapes leave the index negative.
      EXPECT_EQ(hit.triangleIndex >= 0, dynamic_cast<MeshCollider*>(collider) != nullptr) << c.name;
      EXPECT_TRUE(own == hit) << c.name;
      // Just short of the surface is a miss.
      EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 0.01f)) << c.name;
    }
    scene.DestroyImmediate(go);
  }
}

TEST_F(RaycastTest, LayerMasksChooseWhatTheRaySees) {
  // The four boxes stand in one row along x, so the first name found tells which layers the mask
  // let through.
  Box("Board", {3, 0, 0}, glm::vec3(1), 6);
  Box("Band", {6, 0, 0}, glm::vec3(1), 13);
  Box("Ignored", {9, 0, 0}, glm::vec3(1), 2);
  Box("Plain", {12, 0, 0}, glm::vec3(1), 0);
  struct Case {
    int mask;
    const char* first;
  };
  // Taking layers 6 and 13 out of the default mask yields Plain at x = 12, although Ignored is
  // nearer at x = 9, because the default mask leaves out layer 2. A mask of zero sees nothing.
  const Case cases[] = {
      {Physics::AllLayers, "Board"},
      {Physics::DefaultRaycastLayers, "Board"},
      {LayerMask::GetMask("L12"), "Band"},
      {1 << 13, "Band"},
      {LayerMask::GetMask("Ignore Raycast"), "Ignored"},
      {Physics::DefaultRaycastLayers & ~LayerMask::GetMask("RingBoard", "L12"), "Plain"},
      {LayerMask::GetMask("Water", "UI"), ""},
      {0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}, c.mask), c.first) << c.mask;
}

TEST_F(RaycastTest, TriggersAreSeenWhenTheQueryAsksForThem) {
  Box("Trigger", {3, 0, 0})->isTrigger = true;
  Box("Solid", {6, 0, 0});
  using Q = QueryTriggerInteraction;
  struct Case {
    bool globalHits;
    Q query;
    const char* first;
  };
  // The global setting matters only to UseGlobal. Ignore and Collide give the same answer whether
  // it is on or off.
  const Case cases[] = {
      {true, Q::UseGlobal, "Trigger"}, {true, Q::Ignore, "Solid"},  {true, Q::Collide, "Trigger"},
      {false, Q::UseGlobal, "Solid"},  {false, Q::Ignore, "Solid"}, {false, Q::Collide, "Trigger"},
  };
  EXPECT_TRUE(Physics::queriesHitTriggers());
  for (const Case& c : cases) {
    Physics::SetQueriesHitTriggers(c.globalHits);
    EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}, Physics::AllLayers, c.query), c.first)
        << c.globalHits << " " << static_cast<int>(c.query);
  }
}

TEST_F(RaycastTest, TheNearestOfSeveralWinsAndOnlyLiveCollidersCount) {
  BoxCollider* a = Box("A", {2, 0, 0});
  BoxCollider* b = Box("B", {5, 0, 0});
  BoxCollider* c = Box("C", {8, 0, 0});
  // Nearer than A along x, but its underside is at y = 2.5, well above the ray.
  Box("Aside", {1, 3, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(NameOf(hit), "A");
  // A is a unit box centred at x = 2, so its near face is at 1.5.
  EXPECT_FLOAT_EQ(hit.distance, 1.5f);

  a->SetEnabled(false);
  EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}), "B");
  b->gameObject().SetActive(false);
  EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}), "C");
  // Destroyed objects are gone at once, though they are freed only at the frame's end.
  Destroy(&c->gameObject());
  EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}), "");
  // Disabling a collider and deactivating its object are both reversible. A and B return without
  // being created again, and the nearer one wins.
  a->SetEnabled(true);
  b->gameObject().SetActive(true);
  EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}), "A");

  // A collider on an object that starts inactive takes part once the object is active.
  GameObject* late = scene.CreateObject("Late");
  // Switched off before the collider is added, so the collider is attached to an object that is
  // already inactive.
  late->SetActive(false);
  late->transform().SetPosition({0.5f, 0, 0});
  // Spans x = 0.3 to 0.7, in front of A's face at 1.5, so it must win as soon as it takes part.
  late->AddComponent<SphereCollider>()->SetRadius(0.2f);
  EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}), "A");
  late->SetActive(true);
  EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}), "Late");
  Step();
  // Asked again after a full frame, when the destroyed box has been freed as well: the answer must
  // not change.
  EXPECT_EQ(First({0, 0, 0}, {1, 0, 0}), "Late");
}

TEST_F(RaycastTest, RaycastAllReturnsOneHitPerColliderOnTheRay) {
  Box("A", {2, 0, 0});
  Box("B", {5, 0, 0}, glm::vec3(1), 13);
  Box("T", {8, 0, 0})->isTrigger = true;
  Box("Far", {30, 0, 0});
  Box("Aside", {4, 2, 0});
  // Keyed by object name, so the order in which RaycastAll lists its hits plays no part. The names
  // in a test must differ for this to work.
  auto distances = [](const std::vector<RaycastHit>& hits) {
    std::map<std::string, float> out;
    for (const RaycastHit& h : hits) out[h.gameObject()->name()] = h.distance;
    return out;
  };
  using M = std::map<std::string, float>;
  // Far begins at 29.5, past the limit of 20, and Aside lies above the ray. The trigger T counts
  // because the query uses the default trigger setting.
  EXPECT_EQ(distances(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 20.0f)),
            (M{{"A", 1.5f}, {"B", 4.5f}, {"T", 7.5f}}));
  EXPECT_EQ(distances(Physics::RaycastAll({0, 0, 0}, {1, 0, 0})),
            (M{{"A", 1.5f}, {"B", 4.5f}, {"T", 7.5f}, {"Far", 29.5f}}));
  EXPECT_EQ(distances(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 20.0f, Physics::AllLayers,
                                          QueryTriggerInteraction::Ignore)),
            (M{{"A", 1.5f}, {"B", 4.5f}}));
  EXPECT_EQ(distances(Physics::RaycastAll(Ray{{0, 0, 0}, {1, 0, 0}}, 20.0f, 1 << 13)),
            (M{{"B", 4.5f}}));
  // A zero vector has no direction to normalise; the query answers with an empty list.
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
}

TEST_F(RaycastTest, AMovedObjectIsFoundAtItsNewPlaceAtOnce) {
  GameObject* parent = Object("Parent", {0, 0, 0});
  BoxCollider* box = Box("Box", {3, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);

  // No Step comes between a move and the next query here, so queries must take up changed
  // transforms themselves instead of waiting for a frame.
  box->transform().SetPosition({6, 0, 0});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 5.5f);
  // Shoots up through x = 3, where the box used to be, to show that nothing stays behind at the
  // old place.
  EXPECT_FALSE(Physics::Raycast({3, -5, 0}, {0, 1, 0}, hit));

  // Moving a parent moves the collider below it.
  box->transform().SetParent(&parent->transform());
  // The parent stood at the origin when the box was attached, so the box was still at (6, 0, 0);
  // this shift takes it to (6, 0, 4).
  parent->transform().SetPosition({0, 0, 4});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {1, 0, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 5.5f);

  // So do a new size, a new scale and a turn.
  box->SetSize({3, 1, 1});
  ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {1, 0, 0}, hit));
  // Three wide, the box now starts at 6 - 1.5 = 4.5.
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  // The quarter turn swaps the axes. Local z, 1 * 2 = 2 long, now lies along world x, so the box
  // spans 5 to 7 there and the ray hits after 5. Local x, 3 long, lies along world z and spans 4 -
  // 1.5 = 2.5 to 5.5, which the bounds below confirm.
  box->transform().SetLocalScale({1, 1, 2});
  box->transform().SetEulerAngles({0, 90, 0});
  ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
  EXPECT_TRUE(Near(box->bounds().min, {5, -0.5f, 2.5f}));
  EXPECT_TRUE(Near(box->bounds().max, {7, 0.5f, 5.5f}));

  // An object scaled to nothing has no shape until it grows again.
  box->transform().SetLocalScale(glm::vec3(0.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 4}, {1, 0, 0}, hit));
  box->transform().SetLocalScale(glm::vec3(1.0f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 4}, {1, 0, 0}, hit));
}

TEST_F(RaycastTest, AKeptHitReadsEmptyOnceItsColliderIsGone) {
  GameObject* go = &Box("Box", {3, 0, 0})->gameObject();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  std::vector<RaycastHit> kept{hit};
  RaycastHit again;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, again));
  // Two casts of the same ray into an unchanged scene give equal hits, so a kept hit can be found
  // by value.
  EXPECT_NE(std::find(kept.begin(), kept.end(), again), kept.end());
  scene.DestroyImmediate(go);
  // A hit does not keep its collider alive. The reference inside reads null after the destruction,
  // and the object and transform obtained through it are null too.
  EXPECT_EQ(kept[0].collider.get(), nullptr);
  EXPECT_EQ(kept[0].gameObject(), nullptr);
  EXPECT_EQ(kept[0].transform(), nullptr);
}

TEST_F(RaycastTest, ManyCollidersAgreeWithATestOfEveryOne) {
  // The hierarchy must find what testing every collider finds, also after moves.
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 200; ++i) {
    // The two remainders scatter the boxes over a grid from -20 to 20 in x and -21 to 21 in z; for
    // i = 1 they give 17 and -11. Since 41 and 43 share no factor, the pair repeats only after
    // 1763 boxes, so all 200 places differ. At 0.8 wide on a spacing of 1, no two boxes overlap
    // before the first move.
    const float x = static_cast<float>((i * 37) % 41) - 20.0f;
    const float z = static_cast<float>((i * 53) % 43) - 21.0f;
    boxes.push_back(Box("B" + std::to_string(i), {x, 0, z}, {0.8f, 0.8f, 0.8f}));
  }
  // The reference answer: asks every box directly, bypassing the scene query, and keeps the
  // nearest. It returns an empty name when nothing is hit, as First does, so misses can be
  // compared too.
  auto brute = [&](const glm::vec3& o, const glm::vec3& d) {
    float best = Physics::Infinity;
    std::string name;
    for (BoxCollider* b : boxes) {
      RaycastHit h;
      if (b->Raycast(Ray{o, d}, h, 1000.0f) && h.distance < best) {
        best = h.distance;
        name = b->gameObject().name();
      }
    }
    return name;
  };
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 60; ++k) {
      const float a = static_cast<float>(k) * 0.37f;
      // Starts on a circle of radius 30, just outside the initial field, whose corners reach about
      // 29.6. The height of 0.1 lies within the boxes, which extend 0.4 up and down.
      const glm::vec3 o(std::cos(a) * 30.0f, 0.1f, std::sin(a) * 30.0f);
      // Aims at a point between -5 and 5 on the x axis, so the rays cross the crowded middle at
      // varied angles.
      const glm::vec3 d = glm::normalize(glm::vec3(std::sin(a * 3.0f) * 5.0f, 0, 0) - o);
      EXPECT_EQ(First(o, d), brute(o, d)) << round << "/" << k;
    }
    // Shifts every third box, 67 in all, so the next round queries a mix of moved and unmoved
    // boxes. Round 0 sees the layout as built; rounds 1 and 2 see it after one and two shifts.
    for (size_t i = 0; i < boxes.size(); i += 3)
      boxes[i]->transform().Translate({0.7f, 0, -0.4f}, true);
  }
}

}  // namespace
}  // namespace physics_test
