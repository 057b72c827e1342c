/*
 * Checks the mesh Image builds, by its area, the box it covers and its texture coordinates. The
 * fixture puts an Image on a rectangle of a chosen size and pivot. Two tests then pass
 * BuildGeometry an explicit rect and sprite size and measure the resulting vertices. The last test
 * goes through PopulateMesh instead, with a draw context on the fixture's device, which supplies
 * sprite sizes and counts loads.
 */
#include "UiTestSupport.h"

#include <limits>

#include "engine/ui/Image.h"

namespace ui_test {
namespace {

// Starts inverted, with min at the largest float and max at the lowest, so the first vertex
// replaces both.
struct Box {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{-std::numeric_limits<float>::max()};
};

// A mesh without vertices leaves the box inverted, so callers must rule that out before comparing
// the result.
Box BoundsOf(const UiMesh& mesh) {
  Box b;
  for (const UiVertex& v : mesh.vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

class ImageTest : public UiTest {
 protected:
  Image* MakeImage(glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    Canvas* canvas = MakeCanvas();
    RectTransform* r =
        MakeRect("image", canvas, glm::vec2(0.5f), glm::vec2(0.5f), pivot, {0, 0}, size);
    return r->gameObject().AddComponent<Image>();
  }
};

TEST_F(ImageTest, FilledImagesCoverTheirShareFromTheOrigin) {
  using M = Image::FillMethod;
  struct Case {
    const char* name;
    M method;
    int origin;
    bool clockwise;
    float amount;
    // Needed beside the box, which cannot tell some shapes apart: the half radial90 and the full
    // radial fill both span the whole rectangle, with shares 0.5 and 1.
    float areaShare;
    glm::vec2 min, max;  // covered box in 0..1 of the rectangle
  };
  // Sweeps are measured in the unit square, not in pixels. An eighth of a turn from the bottom
  // reaches the lower-left corner, a triangle of 0.5 * 0.5 / 2 = 0.125. A true 45 degrees in a 200
  // by 100 rectangle would meet the bottom edge only halfway to that corner.
  const Case cases[] = {
      {"horizontal from left", M::Horizontal, 0, true, 0.5f, 0.5f, {0, 0}, {0.5f, 1}},
      {"horizontal from right", M::Horizontal, 1, true, 0.5f, 0.5f, {0.5f, 0}, {1, 1}},
      {"vertical from bottom", M::Vertical, 0, true, 0.3f, 0.3f, {0, 0}, {1, 0.3f}},
      {"vertical from top", M::Vertical, 1, true, 0.3f, 0.3f, {0, 0.7f}, {1, 1}},
      {"radial360 bottom clockwise half", M::Radial360, 0, true, 0.5f, 0.5f, {0, 0}, {0.5f, 1}},
      {"radial360 bottom counter-clockwise half",
       M::Radial360,
       0,
       false,
       0.5f,
       0.5f,
       {0.5f, 0},
       {1, 1}},
      {"radial360 top clockwise quarter",
       M::Radial360,
       2,
       true,
       0.25f,
       0.25f,
       {0.5f, 0.5f},
       {1, 1}},
      {"radial360 left clockwise quarter",
       M::Radial360,
       3,
       true,
       0.25f,
       0.25f,
       {0, 0.5f},
       {0.5f, 1}},
      {"radial360 eighth", M::Radial360, 0, true, 0.125f, 0.125f, {0, 0}, {0.5f, 0.5f}},
      {"radial360 three quarters", M::Radial360, 1, true, 0.75f, 0.75f, {0, 0}, {1, 1}},
      {"radial180 bottom clockwise half", M::Radial180, 0, true, 0.5f, 0.5f, {0, 0}, {0.5f, 1}},
      {"radial90 bottom-left half", M::Radial90, 0, true, 0.5f, 0.5f, {0, 0}, {1, 1}},
      {"nothing", M::Radial360, 0, true, 0.0f, 0.0f, {0, 0}, {0, 0}},
      {"full radial", M::Radial360, 0, true, 1.0f, 1.0f, {0, 0}, {1, 1}},
  };
  // One image serves the whole table, so the loop sets the four fill fields again for each case; a
  // field left out would carry over.
  Image* image = MakeImage({200, 100});
  image->type = Image::Type::Filled;
  const Rect rect{-100, -50, 200, 100};
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    UiMesh mesh;
    image->BuildGeometry(mesh, rect, {0, 0});
    EXPECT_NEAR(mesh.Area(), c.areaShare * 200.0f * 100.0f, 0.5f) << c.name;
    // An empty fill must give no triangles at all, not flat ones of zero area. The continue also
    // keeps BoundsOf away from it.
    if (c.areaShare == 0.0f) {
      EXPECT_EQ(mesh.triangleCount(), 0u) << c.name;
      continue;
    }
    Box b = BoundsOf(mesh);
    // For "vertical from top", min is (-100, -50) + (0, 0.7) * (200, 100) = (-100, 20).
    EXPECT_TRUE(Near(b.min, rect.min() + c.min * rect.size(), 1e-2f))
        << c.name << ": " << b.min.x << ", " << b.min.y;
    EXPECT_TRUE(Near(b.max, rect.min() + c.max * rect.size(), 1e-2f))
        << c.name << ": " << b.max.x << ", " << b.max.y;
    // The picture stays where it is: texture coordinates follow the positions (v down).
    for (const UiVertex& v : mesh.vertices) {
      glm::vec2 u = (v.position - rect.min()) / rect.size();
      EXPECT_TRUE(Near(v.uv, {u.x, 1.0f - u.y}, 1e-4f)) << c.name;
    }
  }
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteByThePivot) {
  struct Case {
    glm::vec2 pivot;
    glm::vec2 sprite;
    Rect rect;
    glm::vec2 min, max;
  };
  // The third case scales 400x100 by 0.5 to 200x50. The spare height of 50 goes below it because
  // the pivot is at the top, so y runs from -50 to 0.
  const Case cases[] = {
      {{0.5f, 0.5f}, {100, 100}, {-100, -50, 200, 100}, {-50, -50}, {50, 50}},
      {{0.0f, 0.5f}, {100, 100}, {0, -50, 200, 100}, {0, -50}, {100, 50}},
      {{0.5f, 1.0f}, {400, 100}, {-100, -100, 200, 100}, {-100, -50}, {100, 0}},
  };
  for (const Case& c : cases) {
    Image* image = MakeImage(c.rect.size(), c.pivot);
    image->preserveAspect = true;
    UiMesh mesh;
    image->BuildGeometry(mesh, c.rect, c.sprite);
    Box b = BoundsOf(mesh);
    EXPECT_TRUE(Near(b.min, c.min)) << b.min.x << ", " << b.min.y;
    EXPECT_TRUE(Near(b.max, c.max)) << b.max.x << ", " << b.max.y;
  }
}

TEST_F(ImageTest, SpriteLoadsOnceAndGivesTheNativeSize) {
  device.sprites["ui/icon.png"] = {64, 32};
  Image* image = MakeImage({10, 10});
  image->sprite = "ui/icon.png";
  image->color = {1, 0, 0, 0.5f};
  UiMesh mesh;
  UiDrawContext context{&device, 1.0f};
  image->PopulateMesh(mesh, context);
  // Drawing again with the same path must reuse the texture, so the load count stays at 1.
  image->PopulateMesh(mesh, context);
  EXPECT_EQ(device.loads, 1);
  ASSERT_TRUE(mesh.texture);
  EXPECT_EQ(mesh.vertices.front().color, glm::vec4(1, 0, 0, 0.5f));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), glm::vec2(64, 32));

  // A new sprite path is loaded on the next draw.
  device.sprites["ui/other.png"] = {8, 8};
  image->sprite = "ui/other.png";
  image->PopulateMesh(mesh, context);
  EXPECT_EQ(device.loads, 2);
  EXPECT_EQ(device.TextureSize(mesh.texture), glm::ivec2(8, 8));
}

}  // namespace
}  // namespace ui_test
