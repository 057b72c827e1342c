// Projections between world, viewport and screen for cameras at known poses.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/RenderTestSupport.h"

namespace render_test {
namespace {

using CameraTest = RenderTest;

// Perspective: 10 units behind the origin looking along +z; tan(30 deg) * 10 = 5.7735 is the
// half height of the view at the origin, times 540 / 960 its half width.
constexpr float kHalfH = 5.773503f;
constexpr float kHalfW = kHalfH * 540.0f / 960.0f;

// In screen, x and y are pixels and z is the depth along the view direction, not the distance to
// the camera: a point at the top edge still has depth 10.
struct Case {
  glm::vec3 world;
  glm::vec3 screen;
};

TEST_F(CameraTest, PerspectiveWorldToScreenHasOriginBottomLeft) {
  Camera* cam = MakeCamera({0, 0, -10});
  cam->fieldOfView = 60.0f;
  // The expected values are for a 540 by 960 screen with its centre at (270, 480). The point (0,
  // kHalfH, 10) is 20 units ahead, where the view's half height is 11.547, so it covers half of
  // the upper 480 pixels: 480 + 240 = 720.
  const Case cases[] = {
      {{0, 0, 0}, {270, 480, 10}},
      {{0, kHalfH, 0}, {270, 960, 10}},     // top edge
      {{-kHalfW, -kHalfH, 0}, {0, 0, 10}},  // bottom-left corner
      {{kHalfW, 0, 0}, {540, 480, 10}},     // right edge
      {{0, kHalfH, 10}, {270, 720, 20}},    // twice as far: half as high
      {{kHalfW * 0.5f, -kHalfH * 0.5f, 0}, {405, 240, 10}},
  };
  for (const Case& c : cases) {
    glm::vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_TRUE(Near(s, c.screen, 1e-2f))
        << "world " << c.world.x << "," << c.world.y << "," << c.world.z << " gave " << s.x << ","
        << s.y << "," << s.z;
    // The way back needs the depth in z, since a pixel alone stands for a whole line of points.
    EXPECT_TRUE(Near(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f));
  }
  EXPECT_TRUE(Near(cam->WorldToViewportPoint({0, kHalfH, 0}), {0.5f, 1.0f, 10.0f}));
}

TEST_F(CameraTest, OrthographicLookingDownMapsWorldZToScreenUp) {
  // Euler (90, 0, 0) turns the view straight down with world +z at the top of the screen.
  Camera* cam = MakeCamera({0, 10, 0}, {90, 0, 0}, true);
  cam->orthographicSize = 5.0f;
  const float halfW = 5.0f * 540.0f / 960.0f;
  // Size 5 is half the view's height, so one unit is 480 / 5 = 96 pixels and halfW is 2.8125.
  // World (1, 0, 2) lands at (270 + 96, 480 + 192). Depth is 10 - y, hence 7 for y = 3 and 12 for
  // y = -2.
  const Case cases[] = {
      {{0, 0, 0}, {270, 480, 10}},
      {{1, 0, 2}, {270 + 270 / halfW, 480 + 480 * 0.4f, 10}},
      {{-halfW, 3, -5}, {0, 0, 7}},  // nearer the camera: same pixel, smaller depth
      {{halfW, -2, 5}, {540, 960, 12}},
  };
  for (const Case& c : cases) {
    glm::vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_TRUE(Near(s, c.screen, 1e-2f)) << "gave " << s.x << "," << s.y << "," << s.z;
    EXPECT_TRUE(Near(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f));
  }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughThePoint) {
  struct Pose {
    glm::vec3 position, euler;
    bool ortho;
  };
  const Pose poses[] = {{{0, 0, -10}, {0, 0, 0}, false},
                        {{2, 8, -6}, {50, -20, 0}, false},
                        {{0, 10, 0}, {90, 0, 0}, true},
                        {{1, 5, -5}, {45, 30, 0}, true}};
  const glm::vec3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 2.0f}, {-2.0f, 1.0f, 0.5f}};
  for (const Pose& pose : poses) {
    Camera* cam = MakeCamera(pose.position, pose.euler, pose.ortho);
    cam->nearClipPlane = 0.5f;
    const glm::vec3 fwd = cam->transform().forward();
    for (const glm::vec3& p : points) {
      const glm::vec3 s = cam->WorldToScreenPoint(p);
      const Ray ray = cam->ScreenPointToRay(s);
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
      // Measured along fwd, not along the ray: a slanted perspective ray starts more than 0.5 from
      // the camera's position, but its depth is still the near distance.
      EXPECT_NEAR(glm::dot(ray.origin - pose.position, fwd), 0.5f, 1e-4f);
      const glm::vec3 toPoint = p - ray.origin;
      // Taking away the part of toPoint that runs along the ray leaves the perpendicular gap
      // between point and ray. This holds only for a direction of length 1, which is checked
      // above.
      const glm::vec3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
      EXPECT_LT(glm::length(off), 1e-3f) << "ray misses the point it was cast through";
      if (pose.ortho) {
        // In a parallel projection the pixel changes only where the ray starts, not where it
        // points.
        EXPECT_TRUE(Near(ray.direction, fwd, 1e-5f));
      }
    }
    // Removes this pose's camera at once, so that the next pose does not run with two.
    scene.DestroyImmediate(&cam->gameObject());
  }
}

TEST_F(CameraTest, ViewportRectOffsetsScreenPoints) {
  Camera* cam = MakeCamera({0, 0, -10});
  cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half
  EXPECT_EQ(cam->pixelWidth(), 270);
  EXPECT_FLOAT_EQ(cam->aspect(), 270.0f / 960.0f);
  // The view now covers x from 270 to 540, so its centre is 270 + 135 = 405. The height is still
  // the full 960.
  EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 0}), {405, 480, 10}));
  EXPECT_TRUE(Near(cam->ScreenToWorldPoint({405, 480, 10}), {0, 0, 0}));
}

TEST_F(CameraTest, ScreenSizeFollowsScreenStatic) {
  Camera* cam = MakeCamera({0, 0, -10});
  Screen::SetSize(1080, 1920);
  // The camera existed before the size changed, so it must look the size up when projecting and
  // not keep the one it was made with.
  EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, kHalfH, 0}), {540, 1920, 10}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  Camera* side = MakeCamera({0, 0, 0}, {}, false, "Side");
  side->gameObject().SetTag("Untagged");
  Camera* first = MakeCamera({0, 0, 0}, {}, false, "First");
  Camera* second = MakeCamera({0, 0, 0}, {}, false, "Second");
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(Camera::allCamerasCount(), 3);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The untagged camera is still enabled and listed, yet main() gave null above: it does not fall
  // back to a camera without the tag.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{side});
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, PreAndPostRenderCallbacksWrapEachCamera) {
  Camera* cam = MakeCamera({0, 0, -10});
  std::vector<std::string> seen;
  int pre = Camera::onPreRender().Add([&](Camera& c) {
    seen.push_back("pre " + c.gameObject().name());
    // The camera is moved for the render only. The post callback puts it back, and the last check
    // of the test would see (0, 1, -10) if that callback had not run after this one.
    c.transform().SetPosition({0, 1, -10});
  });
  int post = Camera::onPostRender().Add([&](Camera& c) {
    seen.push_back("post " + c.gameObject().name());
    c.transform().SetPosition({0, 0, -10});
  });
  Frame();
  // Both lambdas refer to the local vector seen, so they must be gone before the test returns. The
  // second Frame shows that they are, as seen still holds one entry from each.
  Camera::onPreRender().Remove(pre);
  Camera::onPostRender().Remove(post);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"pre Main Camera", "post Main Camera"}));
  EXPECT_TRUE(Near(cam->transform().position(), {0, 0, -10}));
}

}  // namespace
}  // namespace render_test
