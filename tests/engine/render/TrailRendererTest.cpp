// The trail: points laid down as the object moves and aged away, the ribbon's width and
// colour along it, and its triangles reaching the draw list whichever way it runs.
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace render_test {
namespace {

// Sets up a camera and one object carrying a trail with easily checked values: half a second of
// life, width running from 1 to 0, and red fading into transparent blue. Tests move the object and
// step a frame in turn, since points are laid down during the frame.
class TrailRendererTest : public RenderTest {
 protected:
  TrailRendererTest() {
    MakeCamera({0, 0, -10});
    go = scene.CreateObject("Comet");
    trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    trail->startWidth = 1.0f;
    trail->endWidth = 0.0f;
    trail->colorGradient = Gradient::TwoKey({1, 0, 0, 1}, {0, 0, 1, 0});
  }
  void MoveBy(const glm::vec3& d) { go->transform().SetPosition(go->transform().position() + d); }
  // Steps a frame of its own, so the trail ages by another 1/60 s with each call.
  size_t DrawnTriangles() { return Frame().indices.size() / 3; }

  GameObject* go = nullptr;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsAreLaidDownByDistanceAndAgeAway) {
  // The first frame lays one point where the object stands; a ribbon needs at least two.
  Frame();
  EXPECT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->ribbon(), nullptr) << "a trail standing still draws nothing";
  // Each step of 0.5 exceeds the minimum distance of 0.1, so three moves add three points to the
  // first.
  for (int i = 0; i < 3; ++i) {
    MoveBy({0.5f, 0, 0});
    Frame();
  }
  EXPECT_EQ(trail->positionCount(), 4);
  MoveBy({0.05f, 0, 0});  // below minVertexDistance: no point, but the head follows
  Frame();
  EXPECT_EQ(trail->positionCount(), 4);
  ASSERT_NE(trail->ribbon(), nullptr);
  const Transform& t = go->transform();
  // Corners 0 and 1 are the two sides of the head, so their midpoint is the head itself: 3 * 0.5 +
  // 0.05 = 1.55. The ribbon is stored in the object's space and has to be transformed to compare
  // it with the world.
  const glm::vec3 head = (t.TransformPoint(trail->ribbon()->positions[0]) +
                          t.TransformPoint(trail->ribbon()->positions[1])) *
                         0.5f;
  EXPECT_TRUE(Near(head, {1.55f, 0, 0}));

  for (int i = 0; i < 40; ++i) Frame();  // well past the half second each point lives
  // One point, not zero: a trail at rest keeps a single point, as after the very first frame.
  EXPECT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->ribbon(), nullptr);
}

TEST_F(TrailRendererTest, WidthAndColourRunFromTheHeadToTheTail) {
  // The object moves before each frame, so no point is laid at the origin and five frames give
  // exactly five points.
  for (int i = 0; i < 5; ++i) {
    MoveBy({0.5f, 0, 0});
    Frame();
  }
  auto mesh = trail->ribbon();
  ASSERT_NE(mesh, nullptr);
  // The head stands on the newest point: five rows of two corners.
  ASSERT_EQ(mesh->positions.size(), 10u);
  // Five rows leave four gaps, each filled with two triangles.
  EXPECT_EQ(mesh->triangleCount(), 8u);
  EXPECT_NEAR(glm::length(mesh->positions[0] - mesh->positions[1]), 1.0f, 1e-4f)
      << "the head has the start width, across the view";
  EXPECT_NEAR(mesh->positions[0].z, 0.0f, 1e-4f);
  EXPECT_TRUE(Near(mesh->colors[0], {1, 0, 0, 1}));
  // Each point is a frame (1/60 s) older than the next, of its 0.5 s life.
  const float oldest = 4.0f / 60.0f / 0.5f;
  // Corners 8 and 9 are the last row. Its point is 4 frames old, 0.0667 s of 0.5 s, or 0.133 of
  // its life, so the width there is about 0.867 and the colour has moved as far toward blue.
  EXPECT_TRUE(Near(mesh->colors[8], trail->colorGradient.Evaluate(oldest)));
  EXPECT_NEAR(glm::length(mesh->positions[8] - mesh->positions[9]), 1.0f - oldest, 1e-3f);
}

TEST_F(TrailRendererTest, TheRibbonFacesTheCameraWhicheverWayItRuns) {
  // Opposite directions along both screen axes, and one that also runs away from the camera. With
  // a fixed winding some of them would turn their back to the camera and be culled.
  const glm::vec3 moves[] = {
      {0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}, {0.3f, 0.3f, 0.3f}};
  for (const glm::vec3& m : moves) {
    // Drops the points of the previous direction, so that no ribbon bends from one run into the
    // next.
    trail->Clear();
    for (int i = 0; i < 4; ++i) {
      MoveBy(m);
      Frame();
    }
    ASSERT_NE(trail->ribbon(), nullptr);
    EXPECT_EQ(DrawnTriangles(), trail->ribbon()->triangleCount())
        << "no triangle culled as a back face, moving " << m.x << "," << m.y << "," << m.z;
  }
}

TEST_F(TrailRendererTest, AScaledAndTurnedObjectKeepsTheTrailInWorldUnits) {
  // The ribbon lives in the object's space, so this uneven scale and turn would distort it unless
  // it is built to cancel them. In the world the head must still be 1 wide and centred on the
  // object.
  go->transform().SetLocalScale({2, 3, 1});
  go->transform().SetEulerAngles({0, 0, 30});
  for (int i = 0; i < 3; ++i) {
    MoveBy({0.5f, 0, 0});
    Frame();
  }
  auto mesh = trail->ribbon();
  ASSERT_NE(mesh, nullptr);
  const Transform& t = go->transform();
  const glm::vec3 a = t.TransformPoint(mesh->positions[0]);
  const glm::vec3 b = t.TransformPoint(mesh->positions[1]);
  EXPECT_NEAR(glm::length(a - b), 1.0f, 1e-3f);
  EXPECT_TRUE(Near((a + b) * 0.5f, t.position()));
}

TEST_F(TrailRendererTest, EmittingOffClearAndDisableStopTheTrail) {
  for (int i = 0; i < 3; ++i) {
    MoveBy({0.5f, 0, 0});
    Frame();
  }
  trail->emitting = false;
  // Far enough for a new point, so the unchanged count is due to emitting being off.
  MoveBy({0.5f, 0, 0});
  Frame();
  EXPECT_EQ(trail->positionCount(), 3) << "no new point, the old ones stay until they age";
  trail->emitting = true;
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  // Clear takes the ribbon away at once, without waiting for the next frame to rebuild it.
  EXPECT_EQ(trail->ribbon(), nullptr);
  // Lays a new trail, so that disabling has something to remove.
  for (int i = 0; i < 3; ++i) {
    MoveBy({0.5f, 0, 0});
    Frame();
  }
  trail->SetEnabled(false);
  EXPECT_EQ(trail->ribbon(), nullptr);
  // The object itself stays active, so this shows that switching off the trail alone takes its
  // triangles out of the frame.
  EXPECT_EQ(DrawnTriangles(), 0u);
}

TEST_F(TrailRendererTest, ItDrawsThroughTheMeshRendererWithTheMaterialGiven) {
  ASSERT_NE(trail->meshRenderer(), nullptr);
  // Checked before any material is set.
  ASSERT_NE(trail->sharedMaterial(), nullptr) << "an unlit material until one is given";
  auto sprite = std::make_shared<Material>("Sprites/Default");
  sprite->SetColor({1, 1, 1, 0.5f});
  trail->SetMaterial(sprite);
  EXPECT_EQ(trail->sharedMaterial(), sprite);
  for (int i = 0; i < 3; ++i) {
    MoveBy({0.5f, 0, 0});
    Frame();
  }
  const DrawList& list = Frame();
  ASSERT_FALSE(list.indices.empty());
  // The gradient's alpha is 1 at the head and about 0.9 at the oldest point, which is three frames
  // old. Times the material's 0.5 that gives 0.45 to 0.5, so the tolerance fits whichever corner
  // is drawn first.
  EXPECT_NEAR(list.vertices[list.indices[0]].color.a, 0.5f, 0.05f)
      << "the material's colour tints the gradient";
}

}  // namespace
}  // namespace render_test
