/*
 * Checks the grey copies that a graphics device makes of its textures, on the SDL device and on
 * the null one. The SDL tests draw a grey texture into a headless frame, capture that frame and
 * compare single pixels, or else compare handles and logged errors. A grey copy has its own
 * handle, is made once per source and counts as its own grey version. Textures that have no
 * separate grey version come back as they are, and unknown handles give an empty one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/null/NullGraphicsDevice.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using engine::DrawList;
using engine::SdlPlatform;
using engine::TextureHandle;

// The size given here is also the pixel size of the captured frame, so the tests can sample it
// with the coordinates they draw with.
engine::PlatformOptions Headless(int width, int height) {
  engine::PlatformOptions options;
  options.headless = true;
  options.width = width;
  options.height = height;
  return options;
}

::testing::AssertionResult Near(glm::u8vec4 got, glm::u8vec4 want, int tolerance = 3) {
  // Channels are compared one by one and a difference equal to the tolerance still passes. The
  // casts to int make the failure message print numbers, as 8-bit values would be streamed as
  // characters.
  for (int i = 0; i < 4; ++i)
    if (std::abs(int(got[i]) - int(want[i])) > tolerance)
      return ::testing::AssertionFailure()
             << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
             << int(got.a) << ") want (" << int(want.r) << ", " << int(want.g) << ", "
             << int(want.b) << ", " << int(want.a) << ")";
  return ::testing::AssertionSuccess();
}

TEST(GreyTextureTest, TheSdlDeviceDrawsTheLuminanceOfEachPixel) {
  SdlPlatform platform(Headless(64, 64));
  auto& g = platform.graphics();
  const TextureHandle quadrants = g.LoadTexture(Fixture("quadrants.svg"));
  const TextureHandle grey = g.GreyTexture(quadrants);
  ASSERT_TRUE(grey);
  EXPECT_NE(grey, quadrants);
  EXPECT_TRUE(g.Knows(grey));
  EXPECT_EQ(g.TextureSize(grey), glm::ivec2(16, 16)) << "the size the file declares";

  DrawList list;
  list.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
  // The 16 x 16 image is stretched over 64 x 64, so each quadrant covers 32 pixels. The samples at
  // 16 and 48 are quadrant centres, away from any blending at the seams.
  AddRect(list, {0, 0}, {64, 64}, glm::vec4(1.0f), grey);
  platform.Present(list);
  const auto frame = platform.CaptureLastFrame();
  ASSERT_TRUE(frame);
  // Red, green, blue and yellow at 0.299, 0.587 and 0.114.
  EXPECT_TRUE(Near(frame->At(16, 16), {76, 76, 76, 255}));
  // Pure green gives 0.587 * 255 = 149.7, hence 150.
  EXPECT_TRUE(Near(frame->At(48, 16), {150, 150, 150, 255}));
  EXPECT_TRUE(Near(frame->At(16, 48), {29, 29, 29, 255}));
  // Yellow adds the red and green weights: 0.886 * 255 = 225.9.
  EXPECT_TRUE(Near(frame->At(48, 48), {226, 226, 226, 255}));
}

TEST(GreyTextureTest, TheSdlDeviceKeepsAlphaAndTheRasterisedSharpness) {
  SdlPlatform platform(Headless(320, 320));
  auto& g = platform.graphics();
  const TextureHandle grey = g.GreyTexture(g.LoadTexture(Fixture("corner-triangle.svg")));
  DrawList list;
  // A red background has no green, so transparent pixels are easy to tell from the white triangle
  // by that channel alone.
  list.clearColor = {1.0f, 0.0f, 0.0f, 1.0f};
  AddRect(list, {0, 0}, {320, 320}, glm::vec4(1.0f), grey);
  platform.Present(list);
  const auto frame = platform.CaptureLastFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Near(frame->At(20, 20), {255, 255, 255, 255})) << "the white triangle";
  EXPECT_TRUE(Near(frame->At(300, 300), {255, 0, 0, 255})) << "transparent: the red shows";
  // Re-decoded at the original's raster size, not the 16 pixels the file declares.
  for (int y : {19, 150}) {
    // Walks right from the left border while the pixel is more white than red, so edge ends as the
    // width of the triangle in that row.
    int edge = 0;
    while (edge < 320 && frame->At(edge, y).g > 127) ++edge;
    // The slanted side follows x + y = 320, giving 301 in row 19 and 170 in row 150. One pixel of
    // a 16-pixel raster would cover 20 here, far more than the 3 allowed.
    EXPECT_NEAR(edge, 320 - y, 3) << "row " << y;
  }
}

TEST(GreyTextureTest, TheSdlDeviceMakesEachGreyOnceAndKnowsWhatIsGreyAlready) {
  LogRecorder log;
  SdlPlatform platform(Headless(32, 32));
  auto& g = platform.graphics();
  const TextureHandle icon = g.LoadTexture(Fixture("two-tone.svg"));
  const TextureHandle grey = g.GreyTexture(icon);
  EXPECT_EQ(g.GreyTexture(icon), grey) << "cached";
  EXPECT_EQ(g.GreyTexture(grey), grey) << "a grey copy is grey";
  EXPECT_FALSE(g.GreyTexture({}));
  EXPECT_FALSE(g.GreyTexture(TextureHandle{9999})) << "never given out";
  const TextureHandle text = g.TextTexture("Hi", {16, false, 0});
  ASSERT_TRUE(text);
  EXPECT_EQ(g.GreyTexture(text), text) << "texts are white";
  const TextureHandle missing = g.LoadTexture(Fixture("no-such-icon.png"));
  EXPECT_EQ(g.GreyTexture(missing), missing) << "the placeholder stays magenta";
  // Asking for the grey of an empty or unknown handle, or of the placeholder, logs nothing.
  EXPECT_EQ(log.errors.size(), 1u) << "only the missing file";
}

TEST(GreyTextureTest, AFileGoneSinceItWasLoadedKeepsItsColoursWithOneErrorNamingIt) {
  const auto dir = ScratchDir("grey-gone");
  std::filesystem::create_directories(dir);
  const auto file = dir / "icon.svg";
  // The test deletes its file, so it works on a copy and leaves the shared fixture alone.
  std::filesystem::copy_file(Fixture("two-tone.svg"), file);
  SdlPlatform platform(Headless(16, 16));
  auto& g = platform.graphics();
  const TextureHandle icon = g.LoadTexture(file.string());
  // The grey is made from the file on request rather than at load time, so removing the file now
  // makes that request fail.
  std::filesystem::remove(file);
  LogRecorder log;
  EXPECT_EQ(g.GreyTexture(icon), icon);
  // The failure is remembered: a second request gives the coloured handle again without logging
  // another error.
  EXPECT_EQ(g.GreyTexture(icon), icon);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.ErrorMentions(file.string())) << log.errors[0];
}

TEST(GreyTextureTest, TheNullDeviceGivesADistinctHandleOfTheSameSize) {
  // This device draws nothing, so only handles and sizes can be checked, but the rules for caching
  // and for unknown handles match the SDL device.
  engine::NullGraphicsDevice g({100, 100});
  const TextureHandle icon = g.LoadTexture(Fixture("two-tone.svg"));
  const TextureHandle grey = g.GreyTexture(icon);
  ASSERT_TRUE(grey);
  EXPECT_NE(grey, icon);
  EXPECT_TRUE(g.Knows(grey));
  EXPECT_EQ(g.TextureSize(grey), glm::ivec2(16, 8));
  EXPECT_EQ(g.GreyTexture(icon), grey);
  EXPECT_EQ(g.GreyTexture(grey), grey);
  // Two sources never share one grey handle.
  EXPECT_NE(g.GreyTexture(g.LoadTexture(Fixture("viewbox-only.svg"))), grey);
  EXPECT_FALSE(g.GreyTexture({}));
  EXPECT_FALSE(g.GreyTexture(TextureHandle{9999}));
}

}  // namespace
}  // namespace platform_test
