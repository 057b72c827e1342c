/*
 * Drives a slider and a button, by code and by a simulated pointer, and checks what they show. The
 * slider tests follow a value from SetValue or the pointer through clamping to the fill, the
 * handle and the listeners. The button test follows a press into the tint of its graphic and back.
 * Pointer positions are screen pixels, while box sizes are canvas units, two to a pixel here.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace ui_test {
namespace {

class SliderTest : public UiTest {
 protected:
  // A 400x40 bar in the middle of the screen: the track spans screen x 170..370.
  SliderTest() {
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeBox("Slider", canvas, {0, 0}, {400, 40});
    bar->gameObject().AddComponent<Image>();
    slider = bar->gameObject().AddComponent<Slider>();
    RectTransform* fillArea =
        MakeRect("Fill Area", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill = MakeRect("Fill", fillArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fillImage = fill->gameObject().AddComponent<Image>();
    RectTransform* handleArea =
        MakeRect("Handle Slide Area", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Both horizontal anchors start at 0 and move together with the value, so the handle keeps its
    // width of 20 while it slides.
    handle = MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    handle->gameObject().AddComponent<Image>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  Image* fillImage = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValueDrivesFillAndHandle) {
  slider->SetValue(0.25f);
  EXPECT_EQ(fill->anchorMax(), glm::vec2(0.25f, 1));
  EXPECT_EQ(handle->anchorMin().x, 0.25f);
  EXPECT_EQ(handle->anchorMax().x, 0.25f);
  // A quarter of the 400 unit track is 100.
  EXPECT_NEAR(fill->rect().width, 100.0f, 1e-3f);
  // Setting the same value again notifies nobody, and neither does SetValueWithoutNotify, though
  // that one still moves the fill. So the listener has heard 0.25 once.
  slider->SetValue(0.25f);
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(heard, std::vector<float>{0.25f});
  EXPECT_EQ(fill->anchorMax().x, 0.5f);

  // A filled image as the fill shows the value as its fill amount.
  fillImage->type = Image::Type::Filled;
  slider->SetValue(0.9f);
  EXPECT_FLOAT_EQ(fillImage->fillAmount, 0.9f);
  // The fill amount now carries the value, so the rect is opened to the full track instead of
  // being cut a second time.
  EXPECT_EQ(fill->anchorMax(), glm::vec2(1, 1));
}

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
  struct Case {
    float min, max;
    bool whole;
    float set, value, normalized;
  };
  // The normalized value is (value - min) / (max - min): 7.5 between 5 and 15 gives 0.25, and 3.6
  // rounds to 4, which is 0.4 of 10.
  const Case cases[] = {{0, 1, false, 1.5f, 1, 1},
                        {0, 1, false, -2, 0, 0},
                        {0, 10, true, 3.6f, 4, 0.4f},
                        {0, 10, true, 12, 10, 1},
                        {5, 15, false, 7.5f, 7.5f, 0.25f}};
  for (const Case& c : cases) {
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized) << c.set;
  }
}

TEST_F(SliderTest, PointerSetsTheValueWithoutADragThreshold) {
  // The track starts at x 170 and is 200 pixels long, so 320 gives 150 / 200 = 0.75, and 195 below
  // gives 0.125.
  Down({320, 480});
  Frame();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  Move({195, 480});
  Frame();
  EXPECT_NEAR(slider->value(), 0.125f, 1e-3f);
  Up({195, 480});
  Frame();
  // One change from the down and one from the move; the up at the same place adds none.
  EXPECT_EQ(heard.size(), 2u);

  slider->SetInteractable(false);
  Tap({350, 480});
  EXPECT_NEAR(slider->value(), 0.125f, 1e-3f);
}

class ButtonTintTest : public UiTest {};

TEST_F(ButtonTintTest, PressedAndReleasedTintTheTargetGraphic) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeBox("Button", canvas, {0, 0}, {200, 100});
  auto* image = r->gameObject().AddComponent<Image>();
  image->color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto* button = r->gameObject().AddComponent<Button>();
  EXPECT_EQ(button->targetGraphic.get(), image);
  Down({270, 480});
  // Enough frames for the fade to the pressed colour to finish.
  rt.RunFrames(10);
  EXPECT_EQ(image->tintColor(), button->colors.pressedColor);
  // The tint does not touch the colour that tweens and code set.
  EXPECT_EQ(image->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  Up({270, 480});
  Frame();
  EXPECT_NE(image->tintColor(), button->colors.normalColor);  // fading
  rt.RunFrames(10);
  EXPECT_EQ(image->tintColor(), button->colors.normalColor);
}

}  // namespace
}  // namespace ui_test
