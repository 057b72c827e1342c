/*
 * Checks where layout groups place their children and how a ContentSizeFitter sizes the object it
 * sits on. A test builds a small hierarchy, sets the group's fields, then runs the layout either
 * with Frame() or at once through LayoutRebuilder. Positions are compared through TopLeft, so the
 * expected numbers read as offsets from the parent's pivot, with y negative going down. The
 * hierarchy hangs from one canvas made in the fixture's constructor.
 */
#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// The rectangle's top-left corner and size in its parent's local units.
glm::vec2 TopLeft(const RectTransform* r) {
  return glm::vec2(r->transform().localPosition()) + glm::vec2(r->rect().xMin(), r->rect().yMax());
}

class LayoutTest : public UiTest {
 protected:
  LayoutTest() { canvas = MakeCanvas(); }

  // Content hanging from the top of a 600-wide panel, as in a scroll view.
  RectTransform* MakeContent() {
    RectTransform* panel = MakeBox("panel", canvas, {0, 0}, {600, 800});
    // Anchored across the panel's top edge with a zero size delta, it starts 600 wide and 0 high.
    // The pivot at the top centre puts the left edge at x = -300 and the top at y = 0, and a
    // fitter's growth goes downwards.
    return MakeRect("content", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  }
  RectTransform* AddChild(RectTransform* parent, const std::string& name, glm::vec2 size) {
    return MakeBox(name.c_str(), parent, {0, 0}, size);
  }

  Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndTheFitterSizesTheContent) {
  RectTransform* content = MakeContent();
  auto* group = content->gameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: rows are 600 - 10 - 20 = 570 wide, and the first starts
  // 30 below the top.
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  // Rows keep their preferred heights; the group does not stretch them.
  group->childForceExpandHeight = false;
  content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (float h : {100.0f, 50.0f, 70.0f}) {
    rows.push_back(AddChild(content, "row", {10, 10}));
    rows.back()->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(h);
  }
  Frame();

  EXPECT_FLOAT_EQ(content->rect().height, 30 + 40 + 100 + 50 + 70 + 2 * 5);
  // Each top is the previous one less that row's height and the spacing: -30 - 100 - 5 = -135,
  // then -135 - 50 - 5 = -190.
  const float tops[] = {-30, -135, -190};
  const float heights[] = {100, 50, 70};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Near(TopLeft(rows[i]), {-300 + 10, tops[i]}))
        << i << ": " << TopLeft(rows[i]).x << ", " << TopLeft(rows[i]).y;
    EXPECT_EQ(rows[i]->rect().size(), glm::vec2(570, heights[i])) << i;
  }

  // A child switched off leaves the stack at the next rebuild.
  rows[1]->gameObject().SetActive(false);
  // The height is still the old one, because switching a child off only takes effect in the layout
  // of the next Frame().
  EXPECT_FLOAT_EQ(content->rect().height, 300.0f);
  Frame();
  // The row takes its 50 and one spacing of 5 with it, so the third row moves up to -135.
  EXPECT_FLOAT_EQ(content->rect().height, 300.0f - 55.0f);
  EXPECT_TRUE(Near(TopLeft(rows[2]), {-290, -135}));

  // So does a changed size, and an immediate rebuild does not wait for the frame.
  rows[0]->gameObject().GetComponent<LayoutElement>()->SetPreferredHeight(10);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  // The fitter is run by hand after the rebuild, with no Frame() between. Two rows are left, so
  // the spacing counts once: 30 + 40 + 10 + 70 + 5 = 155.
  content->gameObject().GetComponent<ContentSizeFitter>()->SetLayoutVertical();
  EXPECT_FLOAT_EQ(content->rect().height, 30 + 40 + 10 + 70 + 5);
}

TEST_F(LayoutTest, AReversedVerticalGroupStacksTheFirstChildAtTheBottom) {
  RectTransform* content = MakeContent();
  auto* group = content->gameObject().AddComponent<VerticalLayoutGroup>();
  group->padding = {0, 0, 10, 20};
  group->spacing = 5;
  group->childForceExpandHeight = false;
  group->reverseArrangement = true;
  content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (float h : {100.0f, 50.0f, 70.0f}) {
    rows.push_back(AddChild(content, "row", {10, 10}));
    rows.back()->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(h);
  }
  Frame();
  EXPECT_FLOAT_EQ(content->rect().height, 10 + 20 + 100 + 50 + 70 + 2 * 5);
  // The last child comes first below the top padding; the first ends at the bottom padding.
  const float tops[] = {-140, -85, -10};
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(TopLeft(rows[i]).y, tops[i]) << i;
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomOrAlignsFixedChildren) {
  struct Case {
    const char* name;
    bool controlWidth;
    bool forceExpand;
    TextAnchor alignment;
    float x[2];
    float width[2];
  };
  // The children need 100 + 10 + 50 = 160 of 400, so 240 is spare. Expanded, each child gains 120
  // and becomes 220 and 170 wide. Centred, the pair starts at 120; aligned right, at 240.
  const Case cases[] = {
      {"controlled and expanded", true, true, TextAnchor::UpperLeft, {0, 230}, {220, 170}},
      {"controlled, not expanded, centred",
       true,
       false,
       TextAnchor::MiddleCenter,
       {120, 230},
       {100, 50}},
      {"fixed sizes, right", false, false, TextAnchor::UpperRight, {240, 350}, {100, 50}},
  };
  for (const Case& c : cases) {
    // The pivot at the top-left puts the row's left edge at x = 0, so the expected x values are
    // distances from that edge.
    RectTransform* row = MakeRect(c.name, canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = c.controlWidth;
    group->childForceExpandWidth = c.forceExpand;
    group->childAlignment = c.alignment;
    RectTransform* a = AddChild(row, "a", {100, 20});
    RectTransform* b = AddChild(row, "b", {50, 20});
    a->gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    b->gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    EXPECT_NEAR(TopLeft(a).x, c.x[0], 1e-3f) << c.name;
    EXPECT_NEAR(TopLeft(b).x, c.x[1], 1e-3f) << c.name;
    EXPECT_NEAR(a->rect().width, c.width[0], 1e-3f) << c.name;
    EXPECT_NEAR(b->rect().width, c.width[1], 1e-3f) << c.name;
    // The preferred width does not change with the case, since the children's own widths equal
    // their preferred ones.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 160.0f) << c.name;
  }
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
  RectTransform* content = MakeContent();
  auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 10};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->padding = {5, 0, 5, 0};
  content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(AddChild(content, "cell", {1, 1}));
  Frame();
  // Seven cells in three columns take three rows of 80 plus 10 spacing; the last row has no
  // spacing after it, so the height is 265.
  EXPECT_FLOAT_EQ(content->rect().height, 5 + 3 * 90 - 10);
  for (int i = 0; i < 7; ++i) {
    // Column and row come from the remainder and quotient by 3: cell 4 is in column 1, row 1, at
    // (-185, -95).
    const float x = -300 + 5 + 110.0f * static_cast<float>(i % 3);
    const float y = -5 - 90.0f * static_cast<float>(i / 3);
    EXPECT_TRUE(Near(TopLeft(cells[i]), {x, y})) << i;
    EXPECT_EQ(cells[i]->rect().size(), glm::vec2(100, 80));
  }
  // A starting corner on the right mirrors the columns.
  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  Frame();
  // Cell 0 now takes the place of the third column, two steps of 110 to the right.
  EXPECT_TRUE(Near(TopLeft(cells[0]), {-300 + 5 + 220, -5}));
}

TEST_F(LayoutTest, TextsAskForTheirMeasuredSize) {
  RectTransform* label =
      MakeRect("label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* text = label->gameObject().AddComponent<Text>();
  text->text = "hello";
  text->fontSize = 40;
  auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Frame();
  // The five letters measure 100 at font size 40, so a letter is half the font size wide and a
  // line as high as the font size.
  EXPECT_EQ(label->rect().size(), glm::vec2(100, 40));

  // Wrapped at a fixed width, the height grows by lines.
  fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
  label->SetSizeDelta({100, 0});
  text->fontSize = 20;
  text->text = std::string(25, 'x');
  Frame();
  // At size 20 a letter is 10 wide, so 10 fit in the width of 100; 25 letters need three lines of
  // 20.
  EXPECT_EQ(label->rect().size(), glm::vec2(100, 60));
}

}  // namespace
}  // namespace ui_test
