/*
 * Checks the conversions between world, screen and rectangle-local points for overlay, camera and
 * world-space canvases. The tests share one helper that sends a rectangle's corners to the screen
 * and back, then tries a point inside and one outside. Around it, they vary the canvas mode, the
 * camera's projection and tilt, and the rectangle's rotation and scale. A null camera stands for
 * the overlay case.
 */
#include "UiTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui_test {
namespace {

class RectTransformUtilityTest : public UiTest {
 protected:
  Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, bool ortho) {
    GameObject* go = scene.CreateObject("Camera");
    // The world canvas test assigns no worldCamera, yet expects eventCamera() to return the camera
    // made here.
    go->SetTag("MainCamera");
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = ortho;
    return cam;
  }

  // World corners to screen and back land on the local corners, and the centre is inside.
  static void ExpectRoundTrip(const RectTransform& r, const Camera* cam, const char* what) {
    glm::vec3 world[4], local[4];
    r.GetWorldCorners(world);
    r.GetLocalCorners(local);
    for (int i = 0; i < 4; ++i) {
      glm::vec2 screen = RectTransformUtility::WorldToScreenPoint(cam, world[i]);
      glm::vec2 back;
      // ASSERT_TRUE leaves only this helper, not the calling test, so a test goes on after a
      // failure here.
      ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, screen, cam, back))
          << what;
      EXPECT_TRUE(Near(back, glm::vec2(local[i]), 1e-2f))
          << what << " corner " << i << ": " << back.x << ", " << back.y;
    }
    glm::vec3 centreWorld = r.transform().TransformPoint(glm::vec3(r.rect().center(), 0.0f));
    glm::vec2 centre = RectTransformUtility::WorldToScreenPoint(cam, centreWorld);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, centre, cam)) << what;
    // The point lies 10 local units past the right edge at mid height. Going through
    // TransformPoint keeps it outside when the rectangle is rotated or scaled.
    glm::vec3 outsideWorld =
        r.transform().TransformPoint(glm::vec3(r.rect().xMax() + 10.0f, r.rect().center().y, 0.0f));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
        r, RectTransformUtility::WorldToScreenPoint(cam, outsideWorld), cam))
        << what;
  }
};

TEST_F(RectTransformUtilityTest, OverlayCanvasRoundTrip) {
  Canvas* canvas = MakeCanvas();
  // The off-centre pivot, with the rotation and scale below, makes an error in any of the three
  // show up in the corners.
  RectTransform* r = MakeRect("box", canvas, {0, 1}, {0, 1}, {0.2f, 0.7f}, {300, -400}, {240, 120});
  r->transform().SetLocalEulerAngles({0, 0, 30});
  r->transform().SetLocalScale({1.5f, 1.5f, 1});
  ExpectRoundTrip(*r, nullptr, "overlay");

  // The canvas centre is the screen centre; a screen point maps into canvas units.
  glm::vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *canvas->rectTransform(), {270 + 50, 480 - 25}, nullptr, local));
  // At a scale of 0.5, 50 pixels right and 25 down of the centre are 100 and -50 units.
  EXPECT_TRUE(Near(local, {100, -50}));
}

TEST_F(RectTransformUtilityTest, CameraCanvasFillsTheViewAndRoundTrips) {
  struct Case {
    const char* name;
    bool ortho;
    glm::vec3 euler;
  };
  const Case cases[] = {{"perspective", false, {0, 0, 0}},
                        {"tilted perspective", false, {35, -20, 0}},
                        {"orthographic", true, {10, 0, 0}}};
  for (const Case& c : cases) {
    Camera* cam = MakeCamera({0, 4, -10}, c.euler, c.ortho);
    Canvas* canvas = MakeCanvas(c.name);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 5.0f;
    // Places the canvas for the camera at once; the corners are read below without a Frame().
    canvas->UpdateRootPlacement();

    glm::vec3 corners[4];
    canvas->rectTransform()->GetWorldCorners(corners);
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(cam, corners[0]), {0, 0}, 1e-2f))
        << c.name;
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(cam, corners[2]), {540, 960}, 1e-2f))
        << c.name;
    // The z of a screen point is its depth in front of the camera, so this must equal
    // planeDistance even when the camera is tilted.
    EXPECT_NEAR(cam->WorldToScreenPoint(corners[1]).z, 5.0f, 1e-3f) << c.name;

    RectTransform* r =
        MakeRect("box", canvas, {1, 0}, {1, 0}, {0.5f, 0.5f}, {-200, 300}, {180, 90});
    r->transform().SetLocalEulerAngles({0, 0, -15});
    ExpectRoundTrip(*r, cam, c.name);
    // The canvas goes before the camera it refers to, and neither is left to affect the next case.
    scene.DestroyImmediate(&canvas->gameObject());
    scene.DestroyImmediate(&cam->gameObject());
  }
}

TEST_F(RectTransformUtilityTest, WorldCanvasRoundTripsThroughItsCamera) {
  Camera* cam = MakeCamera({0, 2, -6}, {15, 0, 0}, false);
  GameObject* go = scene.CreateObject("WorldCanvas");
  auto* rect = go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  rect->SetSizeDelta({400, 200});
  go->transform().SetPosition({1, 1, 2});
  go->transform().SetEulerAngles({0, 30, 0});
  // The 400 by 200 units become 4 by 2 in the world.
  go->transform().SetLocalScale(glm::vec3(0.01f));
  EXPECT_EQ(canvas->eventCamera(), cam);
  RectTransform* r = MakeBox("label", canvas, {50, 20}, {100, 40});
  ExpectRoundTrip(*r, cam, "world");
  // A canvas seen edge-on or from behind cannot be hit.
  glm::vec2 local;
  // Turned by 90 degrees, the canvas lies in the plane x = 1. The ray through the screen centre
  // stays at x = 0, parallel to it, so there is no point to return.
  go->transform().SetEulerAngles({0, 90, 0});
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {270, 480}, cam, local));
}

}  // namespace
}  // namespace ui_test
