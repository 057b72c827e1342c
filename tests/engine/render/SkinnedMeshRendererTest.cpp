// Blend-shape weights per renderer: baking, drawing and their errors.
#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace render_test {
namespace {

using SkinnedMeshRendererTest = RenderTest;

// One triangle facing -z with two shapes: "Up" lifts vertex 0 by 1, "Right" moves every
// vertex by 2 along x and tilts vertex 0's normal.
std::shared_ptr<Mesh> Shaped() {
  auto m = std::make_shared<Mesh>(MeshFactory::Quad());
  // Keeps the first of the quad's two triangles. All four vertices remain, which is why each shape
  // lists four deltas.
  m->indices.resize(3);
  m->AddBlendShape("Up", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  m->AddBlendShape("Right", {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}},
                   {{1, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  return m;
}

TEST_F(SkinnedMeshRendererTest, BakeAddsEachWeightedDeltaLinearly) {
  auto mesh = Shaped();
  auto* smr = scene.CreateObject("Band")->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(mesh);
  const glm::vec3 base = mesh->positions[0];
  struct Case {
    float up, right;
    glm::vec3 vertex0;
  };
  const Case cases[] = {
      {0, 0, base},
      {100, 0, base + glm::vec3(0, 1, 0)},
      {50, 0, base + glm::vec3(0, 0.5f, 0)},
      {25, 0, base + glm::vec3(0, 0.25f, 0)},
      {-30, 0, base + glm::vec3(0, -0.3f, 0)},  // not clamped: a wobble swings below rest
      {100, 50, base + glm::vec3(1, 1, 0)},
      {0, 0, base},  // back to rest
  };
  // One output mesh is reused for all rows, so anything left over from an earlier bake would show
  // up as a wrong position.
  Mesh baked;
  // A weight is a percentage of the delta: 50 of "Up" lifts vertex 0 by 0.5, and 50 of "Right"
  // moves it by half of 2, which is 1. With both set the offsets simply add.
  for (const Case& c : cases) {
    smr->SetBlendShapeWeight(0, c.up);
    smr->SetBlendShapeWeight(1, c.right);
    smr->BakeMesh(baked);
    EXPECT_TRUE(Near(baked.positions[0], c.vertex0, 1e-5f)) << c.up << " / " << c.right;
    // Vertex 1 has no "Up" delta, so it follows the second weight alone: 2 * right / 100, or right
    // / 50.
    EXPECT_TRUE(
        Near(baked.positions[1], mesh->positions[1] + glm::vec3(c.right / 50.0f, 0, 0), 1e-5f));
    // The bounds have to follow the deformed vertices, not the resting shape.
    EXPECT_TRUE(baked.bounds.Contains(baked.positions[0]));
  }
  EXPECT_EQ(baked.indices, mesh->indices);
  // The weights are already worked into the baked positions, so the result carries no shapes of
  // its own.
  EXPECT_EQ(baked.blendShapeCount(), 0);
  EXPECT_TRUE(Near(mesh->positions[0], base)) << "baking must not touch the shared mesh";

  // At full weight the resting normal (0, 0, -1) plus the delta (1, 0, 1) gives (1, 0, 0). "Up" is
  // still at 0 from the last row.
  smr->SetBlendShapeWeight(1, 100);
  smr->BakeMesh(baked);
  EXPECT_TRUE(Near(baked.normals[0], glm::normalize(glm::vec3(1, 0, 0))));
}

TEST_F(SkinnedMeshRendererTest, WeightsBelongToEachRenderer) {
  auto mesh = Shaped();
  auto* a = scene.CreateObject("A")->AddComponent<SkinnedMeshRenderer>();
  auto* b = scene.CreateObject("B")->AddComponent<SkinnedMeshRenderer>();
  a->SetSharedMesh(mesh);
  b->SetSharedMesh(mesh);
  // Both renderers point at the same mesh, so a weight stored there would also change the second
  // one.
  a->SetBlendShapeWeight(0, 100);
  EXPECT_FLOAT_EQ(a->GetBlendShapeWeight(0), 100.0f);
  EXPECT_FLOAT_EQ(b->GetBlendShapeWeight(0), 0.0f);
  Mesh baked;
  b->BakeMesh(baked);
  // Exact equality is fair here: with all weights at zero nothing may be added to the positions.
  EXPECT_EQ(baked.positions, mesh->positions);
}

TEST_F(SkinnedMeshRendererTest, IndicesOutsideTheMeshAreLoggedAndIgnored) {
  auto* smr = scene.CreateObject("Band")->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(Shaped());
  LogCapture log;
  // The mesh has shapes 0 and 1, so 2 is just past the end and -1 just before the start. The
  // setter and the getter log one error each, and the getter falls back to 0.
  smr->SetBlendShapeWeight(2, 50);
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(-1), 0.0f);
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("/Band"), std::string::npos);
  EXPECT_NE(log.errors[0].find("out of range"), std::string::npos);
  EXPECT_EQ(smr->GetBlendShapeIndex("Right"), 1);
  EXPECT_EQ(smr->GetBlendShapeIndex("Missing"), -1);
}

TEST_F(SkinnedMeshRendererTest, DrawingFollowsWeightChangesBetweenFrames) {
  MakeCamera({0, 0, -10});
  auto* smr = scene.CreateObject("Band")->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(std::make_shared<Mesh>(MeshFactory::TubeLoop({})));
  const glm::vec4 red(1, 0, 0, 1);
  auto mat = Unlit(red);
  // Draws both sides, so the measured box covers the whole band whichever way its faces turn.
  mat->SetInt("_Cull", 0);
  smr->SetSharedMaterial(mat);
  smr->transform().SetEulerAngles({-90, 0, 0});  // the loop's plane faces the camera
  // The box is a copy and stays valid when the next frame rebuilds the list.
  const glm::vec4 rest = PixelBox(Frame(), red);
  smr->SetBlendShapeWeight(smr->GetBlendShapeIndex("StretchHead"), 50);
  const glm::vec4 stretched = PixelBox(Frame(), red);
  // x is the left edge of the box and z the right edge, so this shape must shift one side and
  // leave the other where it was.
  EXPECT_NEAR(stretched.x, rest.x, 0.5f) << "the end side stays";
  EXPECT_LT(stretched.z, rest.z - 20.0f) << "the head side (+x, screen right) moves in";
  // Going back to 0 must restore the first outline, which fails if deltas pile up from frame to
  // frame or the old shape is kept.
  smr->SetBlendShapeWeight(smr->GetBlendShapeIndex("StretchHead"), 0);
  const glm::vec4 back = PixelBox(Frame(), red);
  EXPECT_NEAR(back.z, rest.z, 0.5f);
}

}  // namespace
}  // namespace render_test
