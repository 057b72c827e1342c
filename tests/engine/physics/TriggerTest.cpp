// Trigger contacts over fixed steps: who hears them, in which order, and which pairs count.
#include <functional>

#include "engine/core/Scene.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using TriggerTest = PhysicsTest;

// A post as the game makes one: a trigger capsule on a kinematic body.
GameObject* Post(Scene& scene, const std::string& name, const glm::vec3& at) {
  GameObject* go = scene.CreateObject(name);
  // The position is set before the collider and body exist, so no step can see the post anywhere
  // else.
  go->transform().SetPosition(at);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.1f);
  capsule->SetHeight(0.6f);
  capsule->isTrigger = true;
  auto* rb = go->AddComponent<Rigidbody>();
  // The body is there to make the trigger's pairs count. Being kinematic, it neither falls nor
  // drifts, so a post moves only when a test moves it.
  rb->isKinematic = true;
  go->AddComponent<ContactLog>();
  return go;
}

TEST_F(TriggerTest, EnterStayAndExitComeInStepOrderToBothSides) {
  GameObject* post = Post(scene, "Post", {0, 0, 0});
  // The box is a plain collider without a body of its own, so the post supplies both the trigger
  // and the body that the pair needs.
  BoxCollider* box = Box("Box", {5, 0, 0}, glm::vec3(0.5f));
  auto* boxLog = box->gameObject().AddComponent<ContactLog>();
  auto* postLog = post->GetComponent<ContactLog>();

  Step();  // frame 1: apart
  // The box is 0.5 wide, so its near face lies at x = 0.05, inside the capsule's radius of 0.1. At
  // 0.4 the face is at 0.15 and clear of it.
  box->transform().SetPosition({0.3f, 0, 0});
  Step(3);  // frames 2-4: touching
  box->transform().SetPosition({0.4f, 0, 0});
  Step();  // frame 5: apart (0.15 from the capsule's axis)
  Step();  // frame 6
  // The number after @ is the frame of the event. Moving within frames 2 to 4 would only give more
  // stays, and the exit comes once, in the first step that finds the shapes apart.
  EXPECT_EQ(postLog->Joined(), "enter Box@2 stay Box@3 stay Box@4 exit Box@5");
  EXPECT_EQ(boxLog->Joined(), "enter Post@2 stay Post@3 stay Post@4 exit Post@5");
  // After the exit the pair is forgotten, not kept as an inactive entry.
  EXPECT_EQ(PhysicsWorld::Current().triggerContactCount(), 0u);
}

TEST_F(TriggerTest, APairCountsWithATriggerAndABodyOnEitherSide) {
  struct Case {
    const char* name;
    bool aTrigger, bTrigger;
    bool aBody, bBody;
    bool sameBody;
    bool contact;
  };
  // A pair needs at least one trigger and at least one body between its two sides, and the two
  // colliders must not belong to the same body. A kinematic body is enough, and it may sit on the
  // side without the trigger.
  const Case cases[] = {
      {"trigger with a body, plain collider", true, false, true, false, false, true},
      {"trigger, plain collider with a body", true, false, false, true, false, true},
      {"two triggers, one body", true, true, false, true, false, true},
      {"two triggers, no body", true, true, false, false, false, false},
      {"no trigger, two bodies", false, false, true, true, false, false},
      {"two colliders of one body", true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    GameObject* root = Object("Root", {0, 0, 0});
    GameObject* a = scene.CreateObject("A", &root->transform());
    GameObject* b = scene.CreateObject("B", &root->transform());
    // The spheres have radius 0.5 and stand 0.8 apart, so they overlap in every case and only the
    // pairing rule decides the result.
    b->transform().SetPosition({0.8f, 0, 0});
    a->AddComponent<SphereCollider>()->isTrigger = c.aTrigger;
    b->AddComponent<SphereCollider>()->isTrigger = c.bTrigger;
    if (c.aBody) a->AddComponent<Rigidbody>()->isKinematic = true;
    if (c.bBody) b->AddComponent<Rigidbody>()->isKinematic = true;
    // In this case neither child has a body of its own, so both colliders belong to the one on the
    // root.
    if (c.sameBody) root->AddComponent<Rigidbody>()->isKinematic = true;
    // Only A listens, so the second and third cases also show that a side hears contacts that
    // count through the other side's body.
    auto* log = a->AddComponent<ContactLog>();
    Step();
    EXPECT_EQ(!log->events.empty(), c.contact) << c.name << ": " << log->Joined();
    scene.DestroyImmediate(root);
  }
}

TEST_F(TriggerTest, ShapesTouchExactlyNotByTheirBounds) {
  using Make = std::function<void(GameObject&)>;
  // Each maker returns a function that adds its shape to a given object, so one table can pair
  // different collider types. Captures are by value, because the parameters are gone by the time
  // the function runs.
  auto sphere = [](float r) {
    return Make([=](GameObject& g) { g.AddComponent<SphereCollider>()->SetRadius(r); });
  };
  auto box = [](glm::vec3 euler) {
    return Make([=](GameObject& g) {
      g.transform().SetEulerAngles(euler);
      g.AddComponent<BoxCollider>();
    });
  };
  // A capsule 2 long of radius 0.1, turned about z.
  auto rod = [](float zDegrees) {
    return Make([=](GameObject& g) {
      g.transform().SetEulerAngles({0, 0, zDegrees});
      auto* c = g.AddComponent<CapsuleCollider>();
      c->SetRadius(0.1f);
      c->SetHeight(2.0f);
    });
  };
  auto band = [](GameObject& g) {
    g.AddComponent<MeshCollider>()->SetSharedMesh(
        std::make_shared<Mesh>(MeshFactory::TubeLoop({})));
  };
  struct Case {
    const char* name;
    Make a;
    Make b;
    glm::vec3 bAt;
    bool contact;
  };
  // The misses are chosen so that the bounds overlap while the shapes do not. Spheres at (0.75,
  // 0.75) are 1.06 apart, over the radius sum of 1. A box at (0.9, 0.9) has its corner at (0.4,
  // 0.4), 0.57 from the origin, which clears both the sphere and the slanted rod. The turned box
  // has a face 0.5 along the diagonal: the other box's corner is at 0.92 when placed at 1.15, and
  // at 0.42 when placed at 0.8.
  const Case cases[] = {
      {"spheres touching", sphere(0.5f), sphere(0.5f), {0.99f, 0, 0}, true},
      {"spheres apart diagonally", sphere(0.5f), sphere(0.5f), {0.75f, 0.75f, 0}, false},
      {"sphere on a box face", sphere(0.5f), box({0, 0, 0}), {0.95f, 0, 0}, true},
      {"sphere off a box corner", sphere(0.5f), box({0, 0, 0}), {0.9f, 0.9f, 0}, false},
      {"crossed rods", rod(0), rod(90), {0, 0, 0.15f}, true},
      {"parallel rods apart", rod(0), rod(0), {0.25f, 0, 0}, false},
      {"rod through a box", rod(90), box({0, 0, 0}), {0, 0.5f, 0}, true},
      {"slanted rod past a box corner", rod(45), box({0, 0, 0}), {0.9f, 0.9f, 0}, false},
      {"boxes face to face", box({0, 0, 0}), box({0, 0, 0}), {0.99f, 0, 0}, true},
      {"turned box past a corner", box({0, 0, 45}), box({0, 0, 0}), {1.15f, 1.15f, 0}, false},
      {"turned box into a corner", box({0, 0, 45}), box({0, 0, 0}), {0.8f, 0.8f, 0}, true},
      {"a band counts by its bounds", sphere(0.1f), band, {0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    GameObject* a = Object("A", {0, 0, 0});
    GameObject* b = Object("B", c.bAt);
    c.a(*a);
    c.b(*b);
    // The lookup by base type finds whichever collider the maker added. Trigger and body both go
    // on A, while the log goes on B, which has neither.
    a->GetComponent<Collider>()->isTrigger = true;
    a->AddComponent<Rigidbody>()->isKinematic = true;
    auto* log = b->AddComponent<ContactLog>();
    Step();
    // Frames keep counting across the cases, so the expected text takes the current frame. Where
    // no contact is due the log is empty and the comparison is false, as the table says.
    EXPECT_EQ(log->Joined() == "enter A@" + std::to_string(rt.time().frameCount), c.contact)
        << c.name << ": " << log->Joined();
    scene.DestroyImmediate(a);
    scene.DestroyImmediate(b);
  }
}

TEST_F(TriggerTest, BodiesHearTheContactsOfTheCollidersTheyCarry) {
  GameObject* body = Object("Body", {0, 0, 0});
  body->AddComponent<Rigidbody>()->useGravity = false;
  auto* bodyLog = body->AddComponent<ContactLog>();
  GameObject* part = scene.CreateObject("Part", &body->transform());
  part->AddComponent<SphereCollider>()->isTrigger = true;
  auto* partLog = part->AddComponent<ContactLog>();
  // The wall's near face is at x = 0.1, well inside the part's sphere of radius 0.5. The wall has
  // neither a body nor a trigger.
  Box("Wall", {0.6f, 0, 0});
  Step();
  EXPECT_EQ(partLog->Joined(), "enter Wall@1");
  // The body's object has no collider of its own. It hears the same event as the part because the
  // part's collider is attached to its body.
  EXPECT_EQ(bodyLog->Joined(), "enter Wall@1");
  EXPECT_EQ(part->GetComponent<Collider>()->attachedRigidbody(), body->GetComponent<Rigidbody>());
}

TEST_F(TriggerTest, ALeavingColliderGetsNoExitAndEntersAgainWhenBack) {
  GameObject* post = Post(scene, "Post", {0, 0, 0});
  BoxCollider* box = Box("Box", {0.2f, 0, 0}, glm::vec3(0.5f));
  auto* log = post->GetComponent<ContactLog>();
  Step();
  // Disabling the collider drops the pair without an event, so the step after it is enabled again
  // starts with a fresh enter instead of a stay. Deactivating the whole object below must behave
  // the same way.
  box->SetEnabled(false);
  Step();
  box->SetEnabled(true);
  Step();
  box->gameObject().SetActive(false);
  Step();
  box->gameObject().SetActive(true);
  Step();
  // Frames 2 and 4 leave no trace, neither an exit nor a stay.
  EXPECT_EQ(log->Joined(), "enter Box@1 enter Box@3 enter Box@5");
  // A disabled handler still hears, as in the engine the game was written for.
  log->SetEnabled(false);
  Step();
  EXPECT_EQ(log->events.back(), "stay Box@6");
}

TEST_F(TriggerTest, AHandlerThatHidesTheOtherPostSilencesIt) {
  // Two posts at one spot: the first to hear the contact hides the other, which then hears
  // nothing, as the posts of a shared spot need.
  GameObject* upper = Post(scene, "Upper", {0, 0, 0});
  // The posts are 0.01 apart, so they overlap deeply and both lie within the 0.05 query made in
  // the handler.
  GameObject* lower = Post(scene, "Lower", {0.01f, 0, 0});
  auto* upperLog = upper->GetComponent<ContactLog>();
  auto* lowerLog = lower->GetComponent<ContactLog>();
  // The handler runs while the step is still handing out contacts. The query must work at that
  // moment and still find both trigger colliders, since the other post is hidden only afterwards.
  upperLog->onEnter = [&](Collider& other) {
    std::vector<Collider*> near =
        Physics::OverlapSphere(upper->transform().position(), 0.05f, LayerMask::GetMask("Default"));
    EXPECT_EQ(near.size(), 2u);
    other.gameObject().SetActive(false);
  };
  Step(2);
  // Lower is inactive before its own turn comes, so it gets no enter. The second step adds nothing
  // for Upper either, because the pair is dropped without an exit.
  EXPECT_EQ(upperLog->Joined(), "enter Lower@1");
  EXPECT_EQ(lowerLog->Joined(), "");
  EXPECT_FALSE(lower->activeSelf());
}

TEST_F(TriggerTest, MovingBodiesFindContactsAlongTheirWay) {
  GameObject* ball = Object("Ball", {-3, 0, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->velocity = {10, 0, 0};  // 0.2 a step
  // The gate reaches 0.25 from its centre and the ball's radius adds 0.25, which gives the 0.5
  // used below. After step n the ball is at -3 + 0.2n, so it passes from -0.6 to -0.4 and from 0.4
  // to 0.6, never landing on the limit where rounding could decide.
  Box("Gate", {0, 0, 0}, {0.5f, 2, 2})->isTrigger = true;
  auto* log = ball->AddComponent<ContactLog>();
  Step(30);
  // Touching from x = -0.5 to 0.5: frames 13 to 17 (x = -0.4 .. 0.4).
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.front(), "enter Gate@13");
  EXPECT_EQ(log->events.back(), "exit Gate@18");
  // One enter, four stays for frames 14 to 17, and one exit.
  EXPECT_EQ(log->events.size(), 6u);
}

}  // namespace
}  // namespace physics_test
