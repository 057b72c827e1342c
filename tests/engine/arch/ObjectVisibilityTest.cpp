/*
 * Checks that Show and Hide switch an object's own active flag whether given the object, a
 * component or its transform, and that a null argument throws SetupError.
 */
#include "engine/arch/ObjectVisibility.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"

namespace {

struct EnableCounter : engine::Component {
  int enables = 0;
  int disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

}  // namespace

TEST(ObjectVisibility, HideAndShowToggleTheObjectThroughAnyHandle) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Game");
  runtime.ActivateScene(scene);
  engine::GameObject* panel = scene.CreateObject("Panel");
  auto* counter = panel->AddComponent<EnableCounter>();

  engine::Hide(panel);
  EXPECT_FALSE(panel->activeSelf());
  engine::Show(counter);
  EXPECT_TRUE(panel->activeSelf());
  engine::Hide(&panel->transform());
  EXPECT_FALSE(panel->activeSelf());
  // The first enable comes from adding the component to an active object, the second from Show.
  EXPECT_EQ(counter->enables, 2);
  EXPECT_EQ(counter->disables, 2);
}

TEST(ObjectVisibility, MissingObjectIsASetupError) {
  // The casts pick an overload, as a bare nullptr would fit more than one.
  EXPECT_THROW(engine::Show(static_cast<engine::GameObject*>(nullptr)), engine::SetupError);
  EXPECT_THROW(engine::Hide(static_cast<engine::Component*>(nullptr)), engine::SetupError);
}
