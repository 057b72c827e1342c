// Mesh colliders: a band baked from its skinned mesh at its blend-shape weights, front faces
// only, the collider's own copy of the triangles, and meshes named by documents.
#include "engine/assets/DocumentLoader.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using MeshColliderTest = PhysicsTest;

// The default tube loop: posts at x = -1 and +1, loop radius 0.3, tube radius 0.05, so the
// inner walls at rest stand at x = -1.25 and +1.25; a stretch weight w moves one end by
// w / 100 * 2 toward the other.
struct Band {
  GameObject* go;
  SkinnedMeshRenderer* renderer;
  MeshCollider* collider;
};

Band MakeBand(Scene& scene, const glm::vec3& position, const glm::vec3& euler, float scale) {
  GameObject* go = scene.CreateObject("Band");
  go->transform().SetPosition(position);
  go->transform().SetEulerAngles(euler);
  go->transform().SetLocalScale(glm::vec3(scale));
  auto* smr = go->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(std::make_shared<Mesh>(MeshFactory::TubeLoop({})));
  auto* mc = go->AddComponent<MeshCollider>();
  mc->SetMeshFromSkinned(*smr);
  return {go, smr, mc};
}

TEST_F(MeshColliderTest, ABakedBandIsHitWhereItsWeightsPutIt) {
  // Turned and scaled as a band on a board is: the placement rays run along its own axis
  // from 0.04 behind its origin.
  const float scale = 0.5f;
  Band band = MakeBand(scene, {1, 2, 3}, {0, 30, 0}, scale);
  const glm::vec3 p = band.go->transform().position();
  const glm::vec3 r = band.go->transform().right();
  const glm::vec3 origin = p - 0.04f * r;
  const float behind = 0.04f / scale;  // in the band's local units
  struct Case {
    float end, head;    // weights of blend shapes 0 and 1
    float headX, endX;  // local x of the inner walls
  };
  const Case cases[] = {
      {0, 0, 1.25f, -1.25f},   {0, 50, 0.25f, -1.25f}, {25, 0, 1.25f, -0.75f},
      {25, 50, 0.25f, -0.75f}, {0, 0, 1.25f, -1.25f},
  };
  for (const Case& c : cases) {
    band.renderer->SetBlendShapeWeight(MeshFactory::kStretchEnd, c.end);
    band.renderer->SetBlendShapeWeight(MeshFactory::kStretchHead, c.head);
    band.collider->SetMeshFromSkinned(*band.renderer);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, r, hit, 100.0f)) << c.end << "/" << c.head;
    EXPECT_NEAR(hit.distance, (c.headX + behind) * scale, 1e-4f) << c.end << "/" << c.head;
    EXPECT_EQ(hit.collider.get(), band.collider);
    EXPECT_GE(hit.triangleIndex, 0);
    // The ray meets the tube where two of its six faces meet; either faces back along it.
    EXPECT_LT(glm::dot(hit.normal, r), -0.8f) << "the inner wall faces the origin";
    ASSERT_TRUE(Physics::Raycast(origin, -r, hit, 100.0f));
    EXPECT_NEAR(hit.distance, (-c.endX - behind) * scale, 1e-4f) << c.end << "/" << c.head;
  }
}

TEST_F(MeshColliderTest, TheColliderKeepsItsTrianglesUntilItIsGivenANewMesh) {
  Band band = MakeBand(scene, {0, 0, 0}, {0, 0, 0}, 1.0f);
  auto distance = [] {
    RaycastHit hit;
    return Physics::Raycast({-0.04f, 0, 0}, {1, 0, 0}, hit) ? hit.distance : -1.0f;
  };
  EXPECT_NEAR(distance(), 1.29f, 1e-4f);
  band.renderer->SetBlendShapeWeight(MeshFactory::kStretchHead, 50);
  EXPECT_NEAR(distance(), 1.29f, 1e-4f) << "a weight alone does not move the collider";

  // Baking into a mesh of one's own and assigning it again, as a band does at each drag step.
  auto scratch = std::make_shared<Mesh>();
  band.renderer->BakeMesh(*scratch);
  band.collider->SetSharedMesh(scratch);
  EXPECT_NEAR(distance(), 0.29f, 1e-4f);
  band.renderer->SetBlendShapeWeight(MeshFactory::kStretchHead, 0);
  band.renderer->BakeMesh(*scratch);
  EXPECT_NEAR(distance(), 0.29f, 1e-4f) << "editing the mesh changes nothing by itself";
  band.collider->SetSharedMesh(scratch);
  EXPECT_NEAR(distance(), 1.29f, 1e-4f) << "assigning the same mesh again takes it anew";
  EXPECT_EQ(band.collider->sharedMesh(), scratch);
}

TEST_F(MeshColliderTest, OnlyFrontFacesStopARay) {
  MakeBand(scene, {0, 0, 0}, {0, 0, 0}, 1.0f);
  struct Case {
    const char* name;
    glm::vec3 origin, direction;
    float distance;  // -1: no hit
  };
  const Case cases[] = {
      {"from outside the loop, its outer wall", {-5, 0, 0}, {1, 0, 0}, 5.0f - 1.35f},
      {"from inside the tube, out and across to the far wall", {-1.3f, 0, 0}, {1, 0, 0}, 2.55f},
      {"from the middle, up through the open loop", {0, -1, 0}, {0, 1, 0}, -1.0f},
      {"from outside, pointing away", {-5, 0, 0}, {-1, 0, 0}, -1.0f},
      {"from inside the far wall, outward", {1.3f, 0, 0}, {1, 0, 0}, -1.0f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.direction, hit);
    EXPECT_EQ(got, c.distance >= 0.0f) << c.name;
    if (got) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    }
  }
}

TEST_F(MeshColliderTest, AMeshColliderTakesItsMeshFilterMeshWhenGivenNone) {
  GameObject* go = Object("Fragment", {0, 0, 0});
  go->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(MeshFactory::Box()));
  auto* mc = go->AddComponent<MeshCollider>();
  EXPECT_EQ(mc->triangleCount(), 12);
  EXPECT_TRUE(Physics::Raycast({-3, 0, 0}, {1, 0, 0}));
}

TEST_F(MeshColliderTest, AMeshWithABadIndexIsReportedAndLeftWithoutTriangles) {
  auto bad = std::make_shared<Mesh>(MeshFactory::Box());
  bad->name = "Broken";
  bad->indices[4] = 999;
  auto* mc = Object("Thing", {0, 0, 0})->AddComponent<MeshCollider>();
  LogCapture log;
  mc->SetSharedMesh(bad);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/Thing"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[0].find("\"Broken\""), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[0].find("999"), std::string::npos) << log.errors[0];
  EXPECT_EQ(mc->triangleCount(), 0);
  EXPECT_FALSE(Physics::Raycast({-3, 0, 0}, {1, 0, 0}));
}

TEST_F(MeshColliderTest, DocumentsAndClonesDescribeColliders) {
  const char* doc = R"({"objects": [
    {"name": "Band", "layer": 13, "transform": {"position": [0, 0, 5]},
     "components": [{"type": "MeshCollider", "convex": false,
                     "sharedMesh": {"kind": "tubeLoop", "postDistance": 2, "radius": 0.05}}]},
    {"name": "Post", "layer": 13, "transform": {"position": [3, 0, 0]},
     "components": [{"type": "CapsuleCollider", "isTrigger": true, "radius": 0.2,
                     "height": 1, "direction": 1, "center": [0, 0.5, 0]},
                    {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]},
    {"name": "Slot", "transform": {"position": [-3, 0, 0]},
     "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]})";
  std::vector<GameObject*> roots = DocumentLoader::LoadText(scene, doc, "colliders.json");
  ASSERT_EQ(roots.size(), 3u);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, LayerMask::GetMask("L12")));
  EXPECT_EQ(NameOf(hit), "Band");
  EXPECT_NEAR(hit.distance, 5.0f - 0.35f, 1e-4f);  // the outer wall of the side
  ASSERT_TRUE(Physics::Raycast({3, 0.5f, -2}, {0, 0, 1}, hit));
  EXPECT_EQ(NameOf(hit), "Post");
  EXPECT_NEAR(hit.distance, 2.0f - 0.2f, 1e-4f);
  EXPECT_TRUE(hit.collider->isTrigger);
  EXPECT_FALSE(Physics::Raycast({3, 1.05f, -2}, {0, 0, 1}));
  EXPECT_TRUE(roots[1]->GetComponent<Rigidbody>()->isKinematic);
  ASSERT_TRUE(Physics::Raycast({-3, 0, -2}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 1.75f, 1e-4f);

  // A clone carries every shape field and finds its mesh again.
  GameObject* copy = scene.Instantiate(*roots[0]);
  copy->transform().SetPosition({10, 0, 5});
  GameObject* post = scene.Instantiate(*roots[1]);
  post->transform().SetPosition({10, 0, 0});
  ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 13,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject(), copy);
  EXPECT_NEAR(hit.distance, 5.0f - 0.35f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({10, 0.5f, -2}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), post);
  EXPECT_NEAR(hit.distance, 1.8f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
