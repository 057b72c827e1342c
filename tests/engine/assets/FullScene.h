/*
 * Expects two roots, Level and Side, with Board under Level and Ring3 under Board. ExpectFullScene
 * first asserts that the objects and components exist, then compares values and follows references
 * by pointer, so a reference bound to a lookalike still fails. The ASSERT macros need a function
 * returning void, and they leave only this function: the calling test carries on after a failure
 * here.
 */
#pragma once
// What fixtures/scenes/full.json holds, checked field by field; shared by the loading and the
// round-trip tests so that a field the writer drops shows up as a failure here.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace assets_test {

// The first argument is taken by value because its sign may be flipped. For a = (-1, 0, 0, 0) and
// b = (1, 0, 0, 0) the dot product is -1, so a is negated and matches.
inline void ExpectNear(glm::quat a, const glm::quat& b) {
  if (glm::dot(a, b) < 0.0f) a = -a;  // q and -q are the same rotation
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 2e-6f) << "component " << i;
}

inline void ExpectFullScene(const Scene& scene) {
  ASSERT_EQ(scene.roots().size(), 2u);
  GameObject* level = scene.roots()[0];
  GameObject* side = scene.roots()[1];
  ASSERT_EQ(level->name(), "Level");
  ASSERT_EQ(side->name(), "Side");
  GameObject* board = scene.Find("Level/Board");
  GameObject* ring3 = scene.Find("Level/Board/Ring3");
  // Find's results are dereferenced below, so a missing object has to stop the function here.
  ASSERT_TRUE(board && ring3);

  EXPECT_EQ(level->tag(), "Board");
  EXPECT_EQ(level->layer(), 3);
  EXPECT_TRUE(level->activeSelf());
  EXPECT_FALSE(ring3->activeSelf());
  EXPECT_EQ(level->transform().localPosition(), glm::vec3(1, 2, 3));
  // Rotations pass through trigonometry and are compared with a tolerance; the positions and
  // scales are compared exactly.
  ExpectNear(level->transform().localRotation(), QuatFromEulerDegrees({0, 90, 0}));
  EXPECT_EQ(level->transform().localScale(), glm::vec3(2.0f));
  EXPECT_EQ(board->transform().localPosition(), glm::vec3(0, -1, 0));
  EXPECT_EQ(board->transform().localScale(), glm::vec3(1, 0.5f, 1));

  auto* main = level->GetComponent<Gizmo>();
  auto* sideGizmo = side->GetComponent<Gizmo>();
  auto* ringGizmo = ring3->GetComponent<Gizmo>();
  auto* ringProbe = ring3->GetComponent<Probe>();
  ASSERT_TRUE(main && sideGizmo && ringGizmo && ringProbe);

  EXPECT_EQ(main->count, 7);
  EXPECT_EQ(main->speed, 2.0f);
  EXPECT_EQ(main->weight, 0.25);
  EXPECT_FALSE(main->visible);
  EXPECT_EQ(main->label, "main");
  EXPECT_EQ(main->size, glm::vec2(4, 5));
  EXPECT_EQ(main->offset, glm::vec3(1.5f, -2, 0.5f));
  // 128 / 255 is the value of the hex byte 80, which is not quite 0.5.
  EXPECT_EQ(main->colour, glm::vec4(1, 128 / 255.0f, 0, 1));
  ExpectNear(main->tilt, QuatFromEulerDegrees({90, 0, 0}));
  EXPECT_EQ(main->shape, Gizmo::Shape::Star);
  EXPECT_EQ(main->steps, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(main->flags, (std::vector<bool>{true, false, true}));
  ASSERT_EQ(main->slots.size(), 2u);
  EXPECT_EQ(main->slots[0].label, "a");
  EXPECT_EQ(main->slots[0].count, 1);
  EXPECT_EQ(main->slots[0].tint, glm::vec4(0, 1, 0, 128 / 255.0f));
  // A reference inside a record inside a list has to be bound as well, not just those held
  // directly by the component.
  EXPECT_EQ(main->slots[0].marker.get(), ring3);
  EXPECT_EQ(main->slots[1].label, "b");
  EXPECT_EQ(main->slots[1].count, 0);
  // Count, tint and marker of the second slot equal the defaults of Slot.
  EXPECT_EQ(main->slots[1].tint, glm::vec4(1.0f));
  EXPECT_FALSE(main->slots[1].marker);

  // Cross references: a picked component, an object, a transform, a component id in another root.
  EXPECT_EQ(main->anyPeer.get(), ringProbe);
  EXPECT_EQ(main->target.get(), ring3);
  // Compares addresses: the field must point at Board's own transform.
  EXPECT_EQ(main->anchor.get(), &board->transform());
  EXPECT_EQ(main->twin.get(), sideGizmo);
  // Level's twin leads to Side and Side's target leads back to Level, so neither root could be
  // fully bound before the other exists.
  EXPECT_EQ(sideGizmo->target.get(), level);
  // A component may refer to itself.
  EXPECT_EQ(ringProbe->peer.get(), ringProbe);

  // Defaults survive where the document says nothing.
  EXPECT_EQ(sideGizmo->count, 0);
  EXPECT_EQ(sideGizmo->label, "gizmo");
  EXPECT_EQ(sideGizmo->size, glm::vec2(1.0f));
  EXPECT_TRUE(sideGizmo->steps.empty());
  EXPECT_TRUE(sideGizmo->enabled());

  // Ring3 is inactive and its gizmo is disabled as well; these are separate flags, and
  // GetComponent finds the gizmo all the same.
  EXPECT_FALSE(ringGizmo->enabled());
  EXPECT_EQ(ringGizmo->shape, Gizmo::Shape::Square);
  EXPECT_EQ(ringGizmo->colour, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
  // glm::quat takes w first, so this is a quarter turn about z. The rounded digits do not give
  // length 1 exactly, hence the normalize.
  ExpectNear(ringGizmo->tilt, glm::normalize(glm::quat(0.7071068f, 0, 0, 0.7071068f)));
  EXPECT_EQ(ringProbe->label, "r3");
}

}  // namespace assets_test
