// The 3D pass: which triangles reach the draw list, in which order, with which colours.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

// Counts heap allocations while switched on, to prove steady frames allocate nothing.
namespace {
// Atomic because any thread may allocate. Both variables are constant-initialised, so they are
// ready even for allocations made while other globals are being constructed.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace
// Replaces the allocator for the whole test program, so allocations inside the engine and the
// standard library are counted too.
void* operator new(std::size_t n) {
  if (g_counting) ++g_allocations;
  // malloc(0) may return null, but operator new must give a real pointer even for zero bytes, so
  // at least one byte is requested.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Every form is replaced, so that no block made by one allocator is freed by another.
void* operator new[](std::size_t n) { return operator new(n); }
// Counts and allocates by itself instead of calling the throwing form, because an exception
// leaving a noexcept function ends the program. Failure is reported as null.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(n ? n : 1);
}
// Forwards to the single-object form, which does the counting, so an array is counted once.
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The size is ignored because free needs nothing but the pointer.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace render_test {
namespace {

using RenderSystemTest = RenderTest;

// Unlit materials keep these colours unchanged, so the colour of a triangle tells which mesh it
// came from.
const glm::vec4 kRed(1, 0, 0, 1), kBlue(0, 0, 1, 1), kGreen(0, 1, 0, 1);

TEST_F(RenderSystemTest, NearTrianglesComeAfterFarOnes) {
  MakeCamera({0, 0, -10});
  // The near quad is made first, so creation order cannot pass for depth order.
  MakeMesh("Near", MeshFactory::Quad({2, 2}), Unlit(kRed), {0.3f, 0, 0});
  MakeMesh("Far", MeshFactory::Quad({2, 2}), Unlit(kBlue), {0, 0, 5});
  // The eye is at z = -10, so the far quad is 15 units away and the near one 10. Each quad has two
  // triangles: entries 0 and 1 belong to the far one, 2 and 3 to the near one.
  std::vector<glm::vec4> colors = TriangleColors(Frame());
  ASSERT_EQ(colors.size(), 4u);
  EXPECT_TRUE(Near(colors[0], kBlue) && Near(colors[1], kBlue));
  EXPECT_TRUE(Near(colors[2], kRed) && Near(colors[3], kRed));
}

TEST_F(RenderSystemTest, SortingOrderOutranksDepth) {
  MakeCamera({0, 0, -10});
  MakeMesh("Near", MeshFactory::Quad(), Unlit(kRed));
  GameObject* far = MakeMesh("Far", MeshFactory::Quad(), Unlit(kBlue), {0, 0, 5});
  // Depth alone would draw the far quad first; the higher sorting order moves it to the end, over
  // the nearer one.
  far->GetComponent<MeshRenderer>()->sortingOrder = 1;
  std::vector<glm::vec4> colors = TriangleColors(Frame());
  ASSERT_EQ(colors.size(), 4u);
  EXPECT_TRUE(Near(colors.back(), kBlue));
}

TEST_F(RenderSystemTest, CullingMaskActivityAndEnabledDecideWhatIsDrawn) {
  Camera* cam = MakeCamera({0, 0, -10});
  GameObject* quad = MakeMesh("Q", MeshFactory::Quad(), Unlit(kRed));
  auto* renderer = quad->GetComponent<MeshRenderer>();
  struct Case {
    const char* what;
    int layer;
    int mask;
    bool active, enabled;
    size_t triangles;
  };
  // A mask holds one bit per layer: -1 sets every bit, and ~(1 << 8) sets all but layer 8. The
  // last row repeats the first to show that nothing lingers from the rows between.
  const Case cases[] = {
      {"default layer, every layer seen", 0, -1, true, true, 2},
      {"layer 8 seen", 8, 1 << 8, true, true, 2},
      {"layer 8 excluded", 8, ~(1 << 8), true, true, 0},
      {"layer 13 with only 8 seen", 13, 1 << 8, true, true, 0},
      {"inactive object", 0, -1, false, true, 0},
      {"disabled renderer", 0, -1, true, false, 0},
      {"back again", 0, -1, true, true, 2},
  };
  // One quad serves every row, so all four settings are written each time.
  for (const Case& c : cases) {
    quad->SetLayer(c.layer);
    cam->cullingMask = c.mask;
    quad->SetActive(c.active);
    renderer->SetEnabled(c.enabled);
    EXPECT_EQ(Frame().triangleCount(), c.triangles) << c.what;
  }
}

TEST_F(RenderSystemTest, BackFacesAreCulledUnlessTheMaterialIsDoubleSided) {
  MakeCamera({0, 0, -10});
  GameObject* quad = MakeMesh("Q", MeshFactory::Quad(), Unlit(kRed));
  auto mat = quad->GetComponent<MeshRenderer>()->sharedMaterial();
  struct Case {
    float yaw;
    int cull;  // -1: property absent
    size_t triangles;
  };
  // The rows without the property must come first, because once set it stays on the material. The
  // quad's front faces -z, toward the camera at yaw 0. The value 0 draws both sides, 1 hides the
  // front, and 2 hides the back, as when the property is absent.
  const Case cases[] = {{0, -1, 2},  {180, -1, 0}, {180, 0, 2}, {0, 1, 0},
                        {180, 1, 2}, {0, 2, 2},    {180, 2, 0}};
  for (const Case& c : cases) {
    quad->transform().SetEulerAngles({0, c.yaw, 0});
    if (c.cull >= 0) mat->SetInt("_Cull", c.cull);
    EXPECT_EQ(Frame().triangleCount(), c.triangles) << "yaw " << c.yaw << " cull " << c.cull;
  }
}

TEST_F(RenderSystemTest, MirroredObjectsKeepTheirFrontFaces) {
  MakeCamera({0, 0, -10});
  GameObject* box = MakeMesh("Box", MeshFactory::Box(), Unlit(kRed));
  const size_t plain = Frame().triangleCount();
  // A negative scale on one axis reverses the winding on screen. If culling did not allow for
  // that, the near face would vanish and the other five would show from inside, 10 triangles
  // instead of 2.
  box->transform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Frame().triangleCount(), plain);
  EXPECT_EQ(plain, 2u);  // only the face toward the camera
}

TEST_F(RenderSystemTest, TrianglesCrossingTheNearPlaneAreClipped) {
  // A floor below the eye reaching from behind the camera far ahead: unclipped, the part
  // behind would be thrown mirrored above the horizon.
  MakeCamera({0, 0, 0});
  // Turned by 90 degrees about x the quad lies flat, its 40 units running along z from -20 to 20
  // with the eye above the middle.
  MakeMesh("Floor", MeshFactory::Quad({4, 40}), Unlit(kGreen), {0, -1, 0}, {90, 0, 0});
  const DrawList& list = Frame();
  ASSERT_GT(list.triangleCount(), 0u);
  for (const DrawVertex& v : list.vertices) {
    // The camera looks level at a screen 960 pixels high, so the horizon is at 480. Pixel y grows
    // downward, so the floor belongs at 480 or more.
    EXPECT_GE(v.position.y, 480.0f - 1e-3f) << "a floor vertex above the horizon";
    // Dividing by a depth of zero at the eye would give infinite or undefined positions.
    EXPECT_TRUE(std::isfinite(v.position.x));
  }
  // The w of the box is its largest y. Going past 960 is right here: triangles are cut at the near
  // plane, not at the screen edge.
  EXPECT_GT(PixelBox(list, kGreen).w, 960.0f) << "the floor runs past the bottom edge";
}

TEST_F(RenderSystemTest, ObjectsOutsideTheViewAreSkippedWhole) {
  MakeCamera({0, 0, -10});
  MakeMesh("Left", MeshFactory::Box(), Unlit(kRed), {-50, 0, 0});
  MakeMesh("Behind", MeshFactory::Box(), Unlit(kRed), {0, 0, -20});
  MakeMesh("Seen", MeshFactory::Box(), Unlit(kBlue));
  Frame();
  // One box is far to the side and one is 10 units behind the eye; both are dropped as whole
  // meshes, before any triangle is emitted.
  EXPECT_EQ(render->stats().meshesCulled, 2u);
  EXPECT_EQ(CountColor(render->drawList(), kRed), 0u);
}

TEST_F(RenderSystemTest, LambertAndAmbientShadeLitMaterials) {
  MakeCamera({0, 0, -10});
  auto lit = std::make_shared<Material>("Lit");
  lit->SetColor({1, 1, 1, 1});
  MakeMesh("Q", MeshFactory::Quad(), lit);  // its normal points at the camera (-z)
  render->ambientColor = glm::vec3(0.25f);
  Light* light = scene.CreateObject("Sun")->AddComponent<Light>();
  light->intensity = 0.5f;
  struct Case {
    glm::vec3 euler;
    float expected;
  };
  // The light shines along its +z: yaw 0 hits the quad head on, 60 at a slant, 180 from behind.
  const Case cases[] = {
      {{0, 0, 0}, 0.75f}, {{0, 60, 0}, 0.5f}, {{0, 180, 0}, 0.25f}, {{90, 0, 0}, 0.25f}};
  // Expected is ambient 0.25 plus 0.5 times the cosine of the angle between the normal and the
  // direction to the light, never below zero. At 60 degrees that is 0.25 + 0.5 * 0.5 = 0.5; from
  // behind or straight down only the ambient part is left.
  for (const Case& c : cases) {
    light->transform().SetEulerAngles(c.euler);
    const DrawList& list = Frame();
    ASSERT_EQ(list.triangleCount(), 2u);
    EXPECT_NEAR(list.vertices[0].color.r, c.expected, 1e-4f) << c.euler.x << "," << c.euler.y;
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 1.0f);
  }
  // 0.25 + 3.0 would be 3.25, so this shows the clamp at 1.
  light->intensity = 3.0f;
  light->transform().SetEulerAngles({0, 0, 0});
  EXPECT_FLOAT_EQ(Frame().vertices[0].color.r, 1.0f) << "light saturates at white";
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndClearTheirRect) {
  Camera* top = MakeCamera({0, 0, -10}, {}, false, "Top");
  Camera* bottom = MakeCamera({0, 0, -10}, {}, false, "Bottom");
  // The camera made first gets the higher depth, so creation order would give the opposite result.
  top->depth = 1;
  top->cullingMask = 1 << 9;
  top->backgroundColor = kGreen;
  bottom->depth = -1;
  bottom->cullingMask = 1 << 8;
  bottom->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  MakeMesh("Seen by top", MeshFactory::Quad(), Unlit(kRed))->SetLayer(9);
  MakeMesh("Seen by bottom", MeshFactory::Quad(), Unlit(kBlue))->SetLayer(8);
  std::vector<glm::vec4> colors = TriangleColors(Frame());
  // bottom's colour clears the list; top paints its background over bottom's picture.
  EXPECT_TRUE(Near(render->drawList().clearColor, bottom->backgroundColor));
  // Two triangles each for bottom's quad, top's background and top's quad; entries 0, 2 and 4 are
  // the first of each pair.
  ASSERT_EQ(colors.size(), 6u);
  EXPECT_TRUE(Near(colors[0], kBlue) && Near(colors[2], kGreen) && Near(colors[4], kRed));

  // Clearing depth alone leaves the picture below in place, so top's two background triangles
  // disappear and four remain.
  top->clearFlags = CameraClearFlags::Depth;
  EXPECT_EQ(TriangleColors(Frame()).size(), 4u);
}

TEST_F(RenderSystemTest, ACameraWithAPartialRectClipsToIt) {
  Camera* cam = MakeCamera({0, 0, -10});
  // The rect is in fractions of the 540 x 960 screen, measured from the bottom left: x and width
  // are 270, the height is 480, and the top edge is at 960 - 240 - 480 = 240.
  cam->rect = {0.5f, 0.25f, 0.5f, 0.5f};
  MakeMesh("Q", MeshFactory::Quad(), Unlit(kRed));
  const DrawList& list = Frame();
  ASSERT_FALSE(list.batches.empty());
  const DrawBatch& last = list.batches.back();
  EXPECT_TRUE(last.clip);
  EXPECT_EQ(last.clipRect, glm::ivec4(270, 240, 270, 480));  // window pixels, from the top
}

TEST_F(RenderSystemTest, OverlayPassesRunAfterTheScenePassInOrder) {
  MakeCamera({0, 0, -10});
  MakeMesh("Q", MeshFactory::Quad(), Unlit(kRed));
  std::vector<int> ran;
  // Builds a pass that notes its tag and adds one triangle as a marker. The tag and colour are
  // captured by value because the pass outlives this call; the list of tags is shared by
  // reference.
  auto mark = [&](int tag, const glm::vec4& c) {
    return [&ran, tag, c](DrawList& list) {
      ran.push_back(tag);
      DrawVertex v{{0, 0}, c, {0, 0}};
      list.AddTriangle(v, v, v);
    };
  };
  // The pass with order 10 is added before the one with order 0, so running in the order of adding
  // would fail.
  render->AddOverlayPass(mark(2, kGreen), 10);
  const int first = render->AddOverlayPass(mark(1, kBlue), 0);
  std::vector<glm::vec4> colors = TriangleColors(Frame());
  ASSERT_EQ(colors.size(), 4u);
  EXPECT_TRUE(Near(colors[2], kBlue) && Near(colors[3], kGreen));
  // The number returned when a pass is added is what removes it. The tags are cleared next, so
  // that only the following frame is judged.
  render->RemoveOverlayPass(first);
  ran.clear();
  Frame();
  EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(RenderSystemTest, AFailingOverlayIsLoggedAndTheOthersStillRun) {
  MakeCamera({0, 0, -10});
  bool later = false;
  // The failing pass is added first, so the flag of the second shows that the loop went on after
  // the exception.
  render->AddOverlayPass([](DrawList&) { throw std::runtime_error("broken canvas"); });
  render->AddOverlayPass([&](DrawList&) { later = true; });
  LogCapture log;
  Frame();
  EXPECT_TRUE(later);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("broken canvas"), std::string::npos);
}

TEST_F(RenderSystemTest, OutlineWidthAddsAWiderHullInTheOutlineColour) {
  MakeCamera({0, 0, -10});
  auto mat = Unlit(kRed);
  mat->SetFloat("_OutlineWidth", 0.1f);
  mat->SetOutlineColor(glm::vec4(0, 0, 0, 1));
  MakeMesh("Ball", MeshFactory::Sphere(1.0f, 16, 10), mat);
  const DrawList& list = Frame();
  // A box holds left, top, right and bottom, so x and z below compare the left and right edges.
  // The hull must stand out by more than a pixel on both sides.
  const glm::vec4 body = PixelBox(list, kRed), rim = PixelBox(list, glm::vec4(0, 0, 0, 1));
  ASSERT_GT(CountColor(list, glm::vec4(0, 0, 0, 1)), 0u);
  EXPECT_LT(rim.x, body.x - 1.0f);
  EXPECT_GT(rim.z, body.z + 1.0f);
  // The rim lies behind the body, so it is drawn first.
  EXPECT_TRUE(Near(TriangleColors(list).front(), glm::vec4(0, 0, 0, 1)));

  // An "Outline" shader in a second slot draws only the hull.
  auto outlineOnly = std::make_shared<Material>("Outline");
  outlineOnly->SetFloat("_OutlineSize", 40.0f);  // 0.02 units
  outlineOnly->SetOutlineColor(kGreen);
  auto* renderer = scene.Find("Ball")->GetComponent<MeshRenderer>();
  // Replaces the red material too, so no red may remain; both new slots draw the same mesh.
  renderer->SetSharedMaterials({Unlit(kBlue), outlineOnly});
  const DrawList& again = Frame();
  EXPECT_GT(CountColor(again, kGreen), 0u);
  EXPECT_GT(CountColor(again, kBlue), 0u);
  EXPECT_EQ(CountColor(again, kRed), 0u);
}

TEST_F(RenderSystemTest, AMeshWithoutNormalsIsReportedOnceAndNotDrawn) {
  MakeCamera({0, 0, -10});
  Mesh broken = MeshFactory::Quad();
  broken.name = "Plate";
  // The four positions stay, so the normals no longer match them in number.
  broken.normals.clear();
  MakeMesh("Q", std::move(broken), Unlit(kRed));
  MakeMesh("Fine", MeshFactory::Quad(), Unlit(kBlue));
  LogCapture log;
  Frame();
  // A second frame meets the same mesh again and must not log a second error.
  Frame();
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/Q"), std::string::npos);
  EXPECT_NE(log.errors[0].find("0 normals for 4 vertices"), std::string::npos);
  EXPECT_EQ(CountColor(render->drawList(), kRed), 0u);
  EXPECT_EQ(CountColor(render->drawList(), kBlue), 2u);
}

TEST_F(RenderSystemTest, SteadyFramesAllocateNothing) {
  MakeCamera({0, 2, -10}, {10, 0, 0});
  scene.CreateObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, 30, 0});
  auto lit = std::make_shared<Material>("Lit");
  lit->SetFloat("_OutlineWidth", 0.01f);
  for (int i = 0; i < 20; ++i)
    MakeMesh("Post", MeshFactory::Cylinder(0.1f, 1.0f), lit, {i * 0.3f - 3.0f, 0, 0});
  auto band = std::make_shared<Mesh>(MeshFactory::TubeLoop({}));
  std::vector<SkinnedMeshRenderer*> bands;
  // The bands share one mesh but hold their own weights, so deforming one leaves the other nine at
  // rest.
  for (int i = 0; i < 10; ++i) {
    auto* smr = scene.CreateObject("Band")->AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMesh(band);
    smr->SetSharedMaterial(lit);
    smr->transform().SetPosition({0, 0.1f * i, i * 0.5f});
    bands.push_back(smr);
  }
  // Warm-up: buffers reach their full size and the deformed band is built before counting starts.
  // Only growth in later frames would then be counted.
  for (int i = 0; i < 3; ++i) {
    bands[0]->SetBlendShapeWeight(1, 10.0f * i);
    render->BuildDrawList();
  }
  g_allocations = 0;
  g_counting = true;
  // The list is built directly instead of through Frame, so the rest of the engine's frame work
  // stays out of the count.
  for (int i = 0; i < 5; ++i) {
    bands[0]->SetBlendShapeWeight(1, 5.0f * i);  // a stretch in progress re-deforms one band
    render->BuildDrawList();
  }
  // Switched off before the checks, since the test framework may allocate as well.
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // A build that drew nothing would also allocate nothing, so a real amount of geometry is
  // required.
  EXPECT_GT(render->drawList().triangleCount(), 100u);
}

}  // namespace
}  // namespace render_test
