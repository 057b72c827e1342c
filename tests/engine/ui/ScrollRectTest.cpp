/*
 * Checks how a scroll view turns normalised positions, springs and drags into the anchored
 * position of its content. The fixture builds one vertical view, and the tests drive it through
 * setters or queued pointer events, run frames and read the result. With 1000 units of content
 * behind a 400 unit view, 600 units can scroll, so the content's y is (1 - position) * 600.
 */
#include "UiTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

class ScrollRectTest : public UiTest {
 protected:
  // A 400x400 view in the middle of the screen over content 1000 units tall.
  ScrollRectTest() {
    Canvas* canvas = MakeCanvas();
    view = MakeBox("Scroll", canvas, {0, 0}, {400, 400});
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
  }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTopToOneAndIsClamped) {
  struct Case {
    float set, read, contentY;
  };
  // Position 0.25 gives (1 - 0.25) * 600 = 450. Under Clamped movement 1.5 and -1 must read back
  // as 1 and 0 at once, not just after the next frame.
  const Case cases[] = {{1.0f, 1.0f, 0.0f},
                        {0.0f, 0.0f, 600.0f},
                        {0.25f, 0.25f, 450.0f},
                        {1.5f, 1.0f, 0.0f},
                        {-1.0f, 0.0f, 600.0f}};
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  for (const Case& c : cases) {
    scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-4f) << c.set;
    EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-2f) << c.set;
    Frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-4f) << c.set << " after a frame";
  }
  scroll->SetNormalizedPosition({0.3f, 0.5f});
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-4f);  // no horizontal scrolling
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndSmallContentStays) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  // Elastic movement accepts a position beyond the end, so 1.5 reads back unchanged until the
  // frames pull it to 1.
  scroll->SetVerticalNormalizedPosition(1.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.5f, 1e-4f);
  rt.RunFrames(60);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);

  // Content shorter than the view has nowhere to go.
  content->SetSizeDelta({0, 300});
  Frame();
  scroll->SetVerticalNormalizedPosition(0.0f);
  rt.RunFrames(30);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-2f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndItGlidesOn) {
  int changes = 0;
  scroll->onValueChanged.AddListener([&](glm::vec2) { ++changes; });
  Frame();
  // A change reported during the first frame must not count towards the drag.
  changes = 0;
  Down({270, 480});
  Frame();
  Move({270, 500});  // past the drag threshold: the drag starts here
  Frame();
  // The 20 pixels that lead up to the drag's start do not move the content, so the total is 160
  // units and not 200.
  Move({270, 580});
  Frame();
  // 80 pixels up are 160 canvas units at this scale.
  EXPECT_NEAR(content->anchoredPosition().y, 160.0f, 1e-2f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 160.0f / 600.0f, 1e-4f);
  EXPECT_GT(changes, 0);
  Up({270, 580});
  Frame();
  const float released = content->anchoredPosition().y;
  rt.RunFrames(5);
  EXPECT_GT(content->anchoredPosition().y, released);
  rt.RunFrames(300);
  // The glide must stop at exactly zero velocity, not shrink towards it for ever.
  EXPECT_EQ(scroll->velocity, glm::vec2(0.0f));
  EXPECT_GE(scroll->verticalNormalizedPosition(), 0.0f);
  EXPECT_LE(content->anchoredPosition().y, 600.0f + 1e-2f);
}

}  // namespace
}  // namespace ui_test
