// Bodies in the fixed step: gravity, the force modes, explosions, drag and spin.
#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsTest;

// Only the mass and the gravity flag are set here, so the drags, the spin limit and the kinematic
// flag keep their defaults unless a test changes them.
Rigidbody* Body(GameObject* go, float mass, bool gravity) {
  auto* rb = go->AddComponent<Rigidbody>();
  rb->mass = mass;
  rb->useGravity = gravity;
  return rb;
}

TEST_F(RigidbodyTest, GravityPullsStepByStep) {
  Rigidbody* falling = Body(Object("Falling", {0, 10, 0}), 1, true);
  Rigidbody* floating = Body(Object("Floating", {0, 10, 0}), 1, false);
  Rigidbody* held = Body(Object("Held", {0, 10, 0}), 1, true);
  // Gravity stays switched on for this body, so the kinematic flag alone must keep it still and
  // its velocity at zero.
  held->isKinematic = true;
  Step(50);  // one second
  // Velocity first, then position: after n steps y = 10 - g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(falling->velocity.y, -9.81f, 1e-3f);
  // The sum 1 + 2 + ... + 50 is 1275 and 0.02 squared is 0.0004, so the fall is about 5.003.
  // Moving before updating the velocity would sum to 1225 and end near 5.193, far outside the
  // tolerance.
  EXPECT_NEAR(falling->position().y, 10.0f - 9.81f * 0.0004f * 1275.0f, 1e-3f);
  EXPECT_TRUE(Near(floating->position(), {0, 10, 0}));
  EXPECT_TRUE(Near(held->position(), {0, 10, 0}));
  EXPECT_TRUE(Near(held->velocity, {0, 0, 0}));

  // The whole vector is replaced between steps, and one step under the new value adds 2 * 0.02 =
  // 0.04 along z.
  Physics::SetGravity({0, 0, 2});
  Step(1);
  EXPECT_NEAR(falling->velocity.z, 0.04f, 1e-6f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsTheyShould) {
  struct Case {
    ForceMode mode;
    float velocity;  // after one step of 0.02 s, mass 2, push 10
  };
  // Force and Impulse divide by the mass, Force and Acceleration multiply by the step time, which
  // gives 0.1, 0.2, 5 and 10.
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    Rigidbody* rb = Body(Object("Body", {0, 0, 0}), 2, false);
    rb->AddForce({10, 0, 0}, c.mode);
    EXPECT_FLOAT_EQ(rb->velocity.x, 0.0f) << "nothing moves before the step";
    Step();
    EXPECT_NEAR(rb->velocity.x, c.velocity, 1e-5f) << static_cast<int>(c.mode);
    EXPECT_NEAR(rb->position().x, c.velocity * 0.02f, 1e-6f) << static_cast<int>(c.mode);
    Step();
    EXPECT_NEAR(rb->velocity.x, c.velocity, 1e-5f) << "a push lasts one step";
    // Turning kinematic must keep the velocity already gained, because the check below expects the
    // old value rather than zero.
    rb->isKinematic = true;
    rb->AddForce({10, 0, 0}, c.mode);
    Step();
    EXPECT_NEAR(rb->velocity.x, c.velocity, 1e-5f) << "kinematic bodies ignore pushes";
    scene.DestroyImmediate(&rb->gameObject());
  }
}

TEST_F(RigidbodyTest, AnExplosionPushesAwayAndFadesWithDistance) {
  // As a breaking ring throws its fragments: force 30, radius 3, mass 0.1, as an impulse.
  struct Case {
    glm::vec3 at;
    float radius, upwards;
    glm::vec3 velocity;
  };
  // Each component of the unit diagonal. In the lifted case the direction runs from (0, -1, 0) to
  // (1, 0, 0), but the strength still fades with the true distance 1: 30 * 2/3 / 0.1 = 200. Fading
  // over the lifted distance 1.41 would give about 159.
  const float s = 1.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {{1, 0, 0}, 3, 0, {30 * (2.0f / 3.0f) / 0.1f, 0, 0}},
      {{0, 0, -2}, 3, 0, {0, 0, -30 * (1.0f / 3.0f) / 0.1f}},
      {{0, 3.5f, 0}, 3, 0, {0, 0, 0}},           // outside the radius
      {{0, 0, 10}, 0, 0, {0, 0, 30 / 0.1f}},     // radius 0: full force anywhere
      {{1, 0, 0}, 3, 1, {200 * s, 200 * s, 0}},  // lifted: seen from 1 below the centre
      {{0, 0, 0}, 3, 0, {0, 30 / 0.1f, 0}},      // at the centre: straight up
  };
  for (const Case& c : cases) {
    Rigidbody* rb = Body(Object("Fragment", c.at), 0.1f, false);
    rb->AddExplosionForce(30, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
    Step();
    EXPECT_TRUE(Near(rb->velocity, c.velocity, 1e-2f)) << Str(c.at) << " " << Str(rb->velocity);
    scene.DestroyImmediate(&rb->gameObject());
  }
}

TEST_F(RigidbodyTest, DragSlowsAndSpinTurns) {
  Rigidbody* rb = Body(Object("Spinner", {0, 0, 0}), 1, false);
  rb->velocity = {1, 0, 0};
  rb->drag = 5;
  // Angular drag would slow the turn, and the angle checked below needs a constant rate.
  rb->angularDrag = 0;
  rb->angularVelocity = {0, 1, 0};
  Step(50);
  // Each step multiplies the velocity by 1 - 5 * 0.02 = 0.9, so about 0.005 is left after 50
  // steps.
  EXPECT_NEAR(rb->velocity.x, std::pow(1.0f - 5 * 0.02f, 50.0f), 1e-5f);
  const glm::vec3 f = rb->transform().forward();
  // One radian per second for one second turns forward from +z towards +x, to about (0.841, 0,
  // 0.540).
  EXPECT_TRUE(Near(f, {std::sin(1.0f), 0, std::cos(1.0f)}, 1e-3f)) << Str(f);

  // The request of 50 is cut to the body's own limit by the step, which the length check reads
  // back.
  rb->angularVelocity = {0, 0, 50};
  Step();
  EXPECT_NEAR(glm::length(rb->angularVelocity), rb->maxAngularVelocity, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyMovesItsCollidersForQueries) {
  GameObject* go = Object("Ball", {0, 0, 0});
  go->AddComponent<SphereCollider>();
  Rigidbody* rb = Body(go, 1, false);
  rb->velocity = {0, 0, 50};  // one unit a step
  // The ray meets the near side of a sphere of radius 0.5 at the origin, 10 - 0.5 away. After
  // three steps the centre is at z = 3 and the hit lies 3 further on.
  EXPECT_NEAR(Physics::RaycastAll({0, 0, -10}, {0, 0, 1})[0].distance, 9.5f, 1e-4f);
  Step(3);
  EXPECT_NEAR(Physics::RaycastAll({0, 0, -10}, {0, 0, 1})[0].distance, 12.5f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
