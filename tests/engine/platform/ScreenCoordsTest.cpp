/*
 * Pins down how window points and normalised touches become drawable pixels with y counted up from
 * the bottom edge, using fixed inputs and plain calls that share no state.
 */
#include "engine/platform/ScreenCoords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform_test {
namespace {

using engine::ScreenCoords;

struct WindowCase {
  const char* what;
  int x, y;
  glm::ivec2 window, drawable;
  glm::vec2 expected;
};

TEST(ScreenCoordsTest, WindowPointsBecomeDrawablePixelsFromTheBottomLeft) {
  // A point stands for the centre of its window pixel, so half is added before scaling and y is
  // flipped last. In the uneven case the scales are 600/400 = 1.5 and 600/300 = 2, giving 100.5 *
  // 1.5 = 150.75 and 600 - 100.5 * 2 = 399.
  const WindowCase cases[] = {
      {"top-left pixel", 0, 0, {540, 960}, {540, 960}, {0.5f, 959.5f}},
      {"bottom-right pixel", 539, 959, {540, 960}, {540, 960}, {539.5f, 0.5f}},
      {"middle", 270, 480, {540, 960}, {540, 960}, {270.5f, 479.5f}},
      {"high-DPI doubles", 0, 0, {540, 960}, {1080, 1920}, {1.0f, 1919.0f}},
      {"high-DPI bottom-right", 539, 959, {540, 960}, {1080, 1920}, {1079.0f, 1.0f}},
      {"uneven scale", 100, 100, {400, 300}, {600, 600}, {150.75f, 399.0f}},
  };
  for (const auto& c : cases) {
    const glm::vec2 got = ScreenCoords::WindowToScreen(c.x, c.y, c.window, c.drawable);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
  }
}

TEST(ScreenCoordsTest, AWindowOfNoSizeDoesNotDivideByZero) {
  const glm::vec2 got = ScreenCoords::WindowToScreen(3, 4, {0, 0}, {0, 0});
  // Only finiteness is required here; the value itself is left open.
  EXPECT_TRUE(std::isfinite(got.x) && std::isfinite(got.y));
}

TEST(ScreenCoordsTest, TouchesAreNormalisedOverTheWindow) {
  const glm::ivec2 drawable{1080, 1920};
  EXPECT_EQ(ScreenCoords::TouchToScreen(0.0f, 0.0f, drawable), glm::vec2(0.0f, 1920.0f));
  EXPECT_EQ(ScreenCoords::TouchToScreen(1.0f, 1.0f, drawable), glm::vec2(1080.0f, 0.0f));
  // Unequal shares show that just y is flipped: 1920 * (1 - 0.25) = 1440.
  EXPECT_EQ(ScreenCoords::TouchToScreen(0.5f, 0.25f, drawable), glm::vec2(540.0f, 1440.0f));
}

}  // namespace
}  // namespace platform_test
