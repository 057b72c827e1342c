/*
 * Checks how anchors, pivot, anchored position and size delta become a local rect and world
 * corners, and how changes to one show in the others. The canvas is 1080 by 1920 units on a 540 by
 * 960 screen, so a unit is half a pixel, and an overlay canvas has its world corners in screen
 * pixels. Many tests build a rectangle, change it through RectTransform or its Transform, and read
 * the result back at once; only a window resize waits for Frame(). The last part counts the resize
 * callbacks that components receive.
 */
#include "UiTestSupport.h"

#include <functional>

#include "engine/ui/IRectTransformDimensionsChangeHandler.h"

namespace ui_test {
namespace {

TEST(CanvasScalerTest, ScaleFollowsWidthHeightOrBetween) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  // The two ratios are blended by a geometric mean, not an arithmetic one. For 1080x1080 they are
  // 1 and 0.5625, and a match of 0.5 gives sqrt(1 * 0.5625) = 0.75, where a plain average would
  // give 0.78125.
  const Case cases[] = {
      {{540, 960}, 0.0f, 0.5f},   {{540, 960}, 1.0f, 0.5f},      {{1080, 1920}, 0.3f, 1.0f},
      {{1080, 1080}, 0.0f, 1.0f}, {{1080, 1080}, 1.0f, 0.5625f}, {{1080, 1080}, 0.5f, 0.75f},
  };
  CanvasScaler scaler;
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInReferenceUnits) {
  Canvas* canvas = MakeCanvas();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  RectTransform* rect = canvas->rectTransform();
  EXPECT_EQ(rect->rect().size(), glm::vec2(1080.0f, 1920.0f));
  glm::vec3 corners[4];
  rect->GetWorldCorners(corners);
  // Corner 0 is the bottom left, 1 the top left and 2 the top right.
  EXPECT_TRUE(Near(corners[0], {0, 0, 0}));
  EXPECT_TRUE(Near(corners[2], {540, 960, 0}));

  // A resized window resizes the canvas at the next frame.
  Screen::SetSize(1080, 1080);
  Frame();
  // The width alone decides here: 1080 / 1080 = 1, although the height has shrunk against the
  // reference.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  EXPECT_EQ(rect->rect().size(), glm::vec2(1080.0f, 1080.0f));
  rect->GetWorldCorners(corners);
  EXPECT_TRUE(Near(corners[2], {1080, 1080, 0}));
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    const char* name;
    // Between separate anchors, size is added to the stretch between them, so it can be negative;
    // at a single anchor point it is the size itself.
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect local;
    glm::vec2 screenMin, screenMax;  // world corners, in screen pixels at scale 0.5
  };
  // Canvas coordinates start at the centre, so a pixel is (unit + (540, 960)) * 0.5. For the
  // top-left case the pivot is at (-540, 960) + (20, -30) = (-520, 930) and the bottom is 100
  // lower, which gives the pixel corner (10, 895). The stretched case is 1080 - 100 = 980 wide.
  const Case cases[] = {
      {"centre point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {200, 100},
       {-100, -50, 200, 100},
       {270, 480},
       {370, 530}},
      {"top-left corner",
       {0, 1},
       {0, 1},
       {0, 1},
       {20, -30},
       {100, 100},
       {0, -100, 100, 100},
       {10, 895},
       {60, 945}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-100, -200},
       {-490, -860, 980, 1720},
       {25, 50},
       {515, 910}},
      {"bottom bar",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 40},
       {-40, 200},
       {-520, 0, 1040, 200},
       {10, 20},
       {530, 120}},
  };
  Canvas* canvas = MakeCanvas();
  for (const Case& c : cases) {
    RectTransform* r =
        MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    EXPECT_EQ(r->rect(), c.local) << c.name;
    glm::vec3 corners[4];
    r->GetWorldCorners(corners);
    EXPECT_TRUE(Near(glm::vec2(corners[0]), c.screenMin))
        << c.name << ": " << corners[0].x << ", " << corners[0].y;
    EXPECT_TRUE(Near(glm::vec2(corners[2]), c.screenMax))
        << c.name << ": " << corners[2].x << ", " << corners[2].y;
    // Reading the world corners must not disturb the stored position.
    EXPECT_EQ(r->anchoredPosition(), c.position) << c.name;
  }
}

TEST_F(RectTransformTest, OffsetsAreTheEdgesFromTheAnchors) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200});
  // The size delta is split by the pivot: half of (-100, -200) moves the lower-left edges in by
  // (50, 100) and the upper-right ones by as much.
  EXPECT_EQ(r->offsetMin(), glm::vec2(50, 100));
  EXPECT_EQ(r->offsetMax(), glm::vec2(-50, -100));
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  EXPECT_EQ(r->offsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(r->offsetMax(), glm::vec2(-30, -40));
  EXPECT_EQ(r->rect().size(), glm::vec2(1080 - 40, 1920 - 60));
  // The size delta is offsetMax - offsetMin = (-40, -60). The position is offsetMin plus half of
  // that: 10 - 20 = -10 and 20 - 30 = -10.
  EXPECT_EQ(r->anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(RectTransformTest, ResizingAParentKeepsChildrenAnchored) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("parent", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* child =
      MakeRect("child", parent, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {100, 50});
  glm::vec3 corners[4];
  child->GetWorldCorners(corners);
  // The parent's right edge is at 1080 units and the child ends 10 before it: 1070 * 0.5 = 535.
  EXPECT_NEAR(corners[2].x, 535.0f, 1e-3f);

  // With a centred pivot the parent loses 100 units on either side, so its right edge and the
  // child move left by 100 units, or 50 pixels.
  parent->SetSizeDelta({-200, 0});
  EXPECT_EQ(child->anchoredPosition(), glm::vec2(-10, 0));
  child->GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x, 485.0f, 1e-3f);
  // The child's pivot is on its right edge, so its position must agree with the corner. This shows
  // the Transform itself was updated, not only the computed corners.
  EXPECT_NEAR(child->transform().position().x, 485.0f, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("icon", canvas, {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -100}, {50, 50});
  glm::vec3 p = r->transform().localPosition();
  r->transform().SetLocalPosition(p + glm::vec3(30, 0, 7));
  EXPECT_EQ(r->anchoredPosition(), glm::vec2(130, -100));
  EXPECT_EQ(r->anchoredPosition3D(), glm::vec3(130, -100, 7));
  r->SetAnchoredPosition({0, 0});
  // The two-component setter leaves the depth alone, so the 7 from the earlier move remains.
  EXPECT_EQ(r->transform().localPosition().z, 7.0f);
  // With a zero anchored position the pivot lies on the anchor, the canvas's top-left corner.
  EXPECT_EQ(glm::vec2(r->transform().localPosition()), glm::vec2(-540, 960));

  // A world move (a tween, a fly to a target) is picked up the same way.
  r->transform().SetPosition({100, 200, 0});
  // Screen (100, 200) is canvas point (-340, -560); the anchor sits at the top-left (-540, 960).
  EXPECT_TRUE(Near(r->anchoredPosition(), {200, -1520}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacementOrTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* left = MakeRect("left", canvas, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* right = MakeRect("right", canvas, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* item = MakeBox("item", left, {10, 20}, {40, 40});
  const glm::vec3 world = item->transform().position();

  item->transform().SetParent(&right->transform(), true);
  EXPECT_TRUE(Near(item->transform().position(), world));
  // The parents are halves of the canvas, 540 units wide each, so their centres are 540 apart. To
  // stay in place in the world, the item's x falls by that much.
  EXPECT_TRUE(Near(item->anchoredPosition(), {10 - 540, 20}));

  item->transform().SetParent(&left->transform(), false);
  EXPECT_TRUE(Near(item->anchoredPosition(), {10 - 540, 20}));
  // Without keeping the world position, the anchored one is carried over and the item shifts by
  // the distance between the parents: 540 units, or 270 pixels to the left.
  EXPECT_TRUE(Near(item->transform().position(), world - glm::vec3(540 * 0.5f, 0, 0)));
}

TEST_F(RectTransformTest, ClonesKeepAnchoredPositionAndSizeUnderAnotherParent) {
  Canvas* canvas = MakeCanvas();
  RectTransform* small =
      MakeRect("small", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  RectTransform* big = MakeRect("big", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* cell = MakeRect("cell", small, {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 60});

  GameObject* copy = scene.Instantiate(cell->gameObject(), &big->transform());
  auto* r = copy->GetComponent<RectTransform>();
  EXPECT_EQ(r->anchoredPosition(), glm::vec2(5, -5));
  EXPECT_EQ(r->sizeDelta(), glm::vec2(50, 60));
  glm::vec3 corners[4];
  r->GetWorldCorners(corners);
  // The big parent's top-left is the screen's top-left.
  EXPECT_TRUE(Near(glm::vec2(corners[1]), {2.5f, 957.5f}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdges) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeBox("parent", canvas, {0, 0}, {400, 300});
  RectTransform* r = MakeRect("bar", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  // The anchors still span the parent's 400, so a width of 100 needs a size delta of 100 - 400 =
  // -300.
  EXPECT_EQ(r->sizeDelta().x, -300.0f);
  EXPECT_EQ(r->rect().width, 100.0f);

  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
  // The vertical anchors collapse onto the chosen edge, so the inset and height no longer depend
  // on the stretch.
  EXPECT_EQ(r->anchorMin().y, 1.0f);
  EXPECT_EQ(r->anchorMax().y, 1.0f);
  glm::vec3 local[4];
  r->GetLocalCorners(local);
  const float top = r->transform().localPosition().y + local[1].y;
  // The parent's top is 150 above its centre, and the bar starts 20 below that.
  EXPECT_FLOAT_EQ(top, 150.0f - 20.0f);
  EXPECT_FLOAT_EQ(r->rect().height, 50.0f);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// Reads the rectangle inside the callback, so the stored size shows whether the new one was
// already in place when the handler ran.
class ResizeCounter : public Component, public IRectTransformDimensionsChangeHandler {
 public:
  void OnRectTransformDimensionsChange() override {
    ++calls;
    size = GetComponent<RectTransform>()->rect().size();
  }
  int calls = 0;
  glm::vec2 size{0.0f};
};

TEST_F(RectTransformTest, HandlersHearOfResizesOfTheirOwnRectangleOrAParentsStretch) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeBox("Panel", canvas, {0, 0}, {400, 300});
  RectTransform* stretched =
      MakeRect("Stretched", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  RectTransform* fixed = MakeBox("Fixed", panel, {0, 0}, {50, 50});
  // The counters are added after the hierarchy is built, so they start at 0 with no calls from its
  // setup.
  auto* onPanel = panel->gameObject().AddComponent<ResizeCounter>();
  auto* onStretched = stretched->gameObject().AddComponent<ResizeCounter>();
  auto* onFixed = fixed->gameObject().AddComponent<ResizeCounter>();

  // The counts are running totals and the steps act on the same three rectangles, so the order
  // matters: adding or moving a step changes the numbers after it.
  struct Step {
    const char* what;
    std::function<void()> change;
    int panel, stretched, fixed;  // calls each handler has had after the step
  };
  // clang-format off
  const Step steps[] = {
      {"a move is no resize", [&] { panel->SetAnchoredPosition({30, 40}); }, 0, 0, 0},
      {"the same size again", [&] { panel->SetSizeDelta({400, 300}); }, 0, 0, 0},
      {"the panel grows", [&] { panel->SetSizeDelta({600, 300}); }, 1, 1, 0},
      {"a pivot keeps the size", [&] { panel->SetPivot({0, 0}); }, 1, 1, 0},
      {"the fixed child grows", [&] { fixed->SetSizeDelta({60, 50}); }, 1, 1, 1},
      {"offsets resize", [&] { stretched->SetOffsetMin({20, 20}); }, 1, 2, 1},
      {"a disabled handler hears nothing",
       [&] {
         // The panel's own count stays at 1, but its stretched child still hears of the change and
         // reaches 3.
         onPanel->SetEnabled(false);
         panel->SetSizeDelta({700, 300});
         onPanel->SetEnabled(true);
       },
       1, 3, 1},
  };
  // clang-format on
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(onPanel->calls, s.panel) << s.what;
    EXPECT_EQ(onStretched->calls, s.stretched) << s.what;
    EXPECT_EQ(onFixed->calls, s.fixed) << s.what;
  }
  // The size is 700 - 30 by 300 - 30, so 670 by 270: SetOffsetMin raised the margins from 20 to 30
  // in total.
  EXPECT_EQ(onStretched->size, stretched->rect().size()) << "the new size is in place when heard";
}

}  // namespace
}  // namespace ui_test
