/*
 * Drives the SDL platform headless and judges it by the pixels, texture sizes and log messages it
 * produces. The drawing tests fill a draw list, present it, and read the frame back either in
 * memory or through a screenshot file. Presenting also ends a frame, which the text cache relies
 * on when it decides what may be dropped. The remaining tests cover failing input, the choice of
 * font, frame timing and running inside the runtime. Where a log recorder is created matters, as
 * it sees only messages logged during its own lifetime.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/render/Screen.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using engine::DrawList;
using engine::RgbaImage;
using engine::SdlPlatform;
using engine::TextStyle;

// Colours as the draw list takes them, with channels from 0 to 1; the pixel constants further down
// are the 8-bit values read back.
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The default size is the one the screenshot test expects back; options not set here keep their
// defaults.
engine::PlatformOptions Headless(int width = 200, int height = 300) {
  engine::PlatformOptions options;
  options.headless = true;
  options.width = width;
  options.height = height;
  return options;
}

// Near enough for the software renderer's rounding.
::testing::AssertionResult Near(glm::u8vec4 got, glm::u8vec4 want, int tolerance = 3) {
  // Each channel, alpha included, may be off by the tolerance itself: with 3, a wanted 128 accepts
  // 125 to 131.
  for (int i = 0; i < 4; ++i)
    if (std::abs(int(got[i]) - int(want[i])) > tolerance)
      return ::testing::AssertionFailure()
             << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
             << int(got.a) << ") want (" << int(want.r) << ", " << int(want.g) << ", "
             << int(want.b) << ", " << int(want.a) << ")";
  return ::testing::AssertionSuccess();
}

const glm::u8vec4 kRedPixel{255, 0, 0, 255};
const glm::u8vec4 kBlackPixel{0, 0, 0, 255};

class SdlPlatformTest : public ::testing::Test {
 protected:
  // A missing frame is recorded as a failure without ending the test, because a fatal assertion
  // cannot be used in a function that returns a value.
  RgbaImage Capture(SdlPlatform& platform) {
    auto frame = platform.CaptureLastFrame();
    EXPECT_TRUE(frame.has_value());
    return frame ? *frame : RgbaImage();
  }
  // As a fixture member it exists before the test body runs and outlives the platforms declared
  // inside it.
  engine::Runtime rt;
};

TEST_F(SdlPlatformTest, AScreenshotHoldsTheQuadsTheTextureAndTheText) {
  SdlPlatform platform(Headless());
  auto& g = platform.graphics();
  EXPECT_EQ(g.ScreenSize(), glm::ivec2(200, 300));
  const auto icon = g.LoadTexture(Fixture("two-tone.svg"));
  const TextStyle style{32, false, 0};
  const auto text = g.TextTexture("Hi", style);
  ASSERT_TRUE(text);
  const glm::ivec2 textSize = g.TextureSize(text);
  // Layout measures and drawing uses the texture, so both have to agree on the size.
  EXPECT_EQ(textSize, g.MeasureText("Hi", style));

  DrawList list;
  list.clearColor = kClear;
  AddRect(list, {10, 10}, {50, 40}, kRed);
  AddRect(list, {100, 10}, {80, 40}, kWhite, icon);
  // The quad takes the texture's own size, so the text is drawn unscaled.
  AddRect(list, {20, 200}, glm::vec2(textSize), kWhite, text);
  platform.Present(list);

  // The scratch helper only clears its folder and does not create it, so the screenshot has to
  // make both parent folders.
  const auto file = ScratchDir("screenshot") / "nested" / "frame.png";
  ASSERT_TRUE(platform.Screenshot(file.string()));
  auto shot = RgbaImage::Load(file);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 200);
  ASSERT_EQ(shot->height(), 300);

  EXPECT_TRUE(Near(shot->At(12, 12), kRedPixel));
  // The red quad covers x 10 to 59 and y 10 to 49, so this is close to its far corner while 62 and
  // 52 lie just past its edges.
  EXPECT_TRUE(Near(shot->At(58, 48), kRedPixel));
  EXPECT_TRUE(Near(shot->At(62, 12), kBlackPixel)) << "right of the quad";
  EXPECT_TRUE(Near(shot->At(12, 52), kBlackPixel)) << "below the quad";
  // The icon spans x 100 to 179 and changes colour at 140; 120 and 160 are the middles of its
  // halves.
  EXPECT_TRUE(Near(shot->At(120, 30), {0, 0, 255, 255})) << "the icon's left half";
  EXPECT_TRUE(Near(shot->At(160, 30), {0, 255, 0, 255})) << "the icon's right half";

  int lit = 0;
  // Counting bright pixels avoids depending on the exact glyph shapes of the font in use.
  for (int y = 200; y < 200 + textSize.y; ++y)
    for (int x = 20; x < 20 + textSize.x; ++x) lit += shot->At(x, y).r > 200 ? 1 : 0;
  EXPECT_GT(lit, 20) << "white text pixels in the text's rectangle";
  for (int x = 0; x < 200; ++x)
    EXPECT_TRUE(Near(shot->At(x, 290), kBlackPixel)) << "nothing else drawn, x " << x;

  // The screenshot reads back as a texture of the screen's size.
  EXPECT_EQ(g.TextureSize(g.LoadTexture(file.string())), glm::ivec2(200, 300));
}

TEST_F(SdlPlatformTest, BlendingIsStraightAlphaAndTintsTextures) {
  SdlPlatform platform(Headless(64, 64));
  const auto icon = platform.graphics().LoadTexture(Fixture("two-tone.svg"));
  DrawList list;
  list.clearColor = kClear;
  // Straight alpha gives 1.0 * 0.5 + 0 * 0.5, about 128. Treating the colour as premultiplied
  // would leave it at 255.
  AddRect(list, {0, 0}, {32, 32}, {1.0f, 1.0f, 1.0f, 0.5f});
  AddRect(list, {0, 32}, {64, 32}, {1.0f, 0.0f, 1.0f, 1.0f}, icon);  // tint keeps red and blue
  platform.Present(list);
  const RgbaImage frame = Capture(platform);
  EXPECT_TRUE(Near(frame.At(16, 16), {128, 128, 128, 255}));
  EXPECT_TRUE(Near(frame.At(8, 48), {0, 0, 255, 255})) << "blue half under a magenta tint";
  EXPECT_TRUE(Near(frame.At(56, 48), kBlackPixel)) << "green half under a magenta tint";
}

TEST_F(SdlPlatformTest, BatchesAreClippedToTheirRectangle) {
  SdlPlatform platform(Headless(64, 64));
  DrawList list;
  list.clearColor = kClear;
  // Given as x, y, width and height, so pixels 16 to 31 are inside on both axes and 31 is the last
  // one drawn.
  const glm::ivec4 clip{16, 16, 16, 16};
  AddRect(list, {0, 0}, {64, 64}, kRed, {}, &clip);
  // A clip without width must hide the whole quad. If it were taken as no clip, white would cover
  // the red square and the black surroundings.
  const glm::ivec4 empty{0, 0, 0, 10};
  AddRect(list, {0, 0}, {64, 64}, kWhite, {}, &empty);
  platform.Present(list);
  const RgbaImage frame = Capture(platform);
  EXPECT_TRUE(Near(frame.At(20, 20), kRedPixel));
  EXPECT_TRUE(Near(frame.At(31, 31), kRedPixel));
  EXPECT_TRUE(Near(frame.At(8, 8), kBlackPixel));
  EXPECT_TRUE(Near(frame.At(40, 20), kBlackPixel));
  EXPECT_TRUE(Near(frame.At(20, 40), kBlackPixel));
}

TEST_F(SdlPlatformTest, AMissingOrBrokenTextureIsAMagentaPlaceholderAndAnErrorNamingIt) {
  for (const std::string name : {"no-such-icon.png", "not-an-image.png"}) {
    // Recorder and platform are new for each name, so the count of one error and the cached handle
    // belong to that file alone.
    LogRecorder log;
    SdlPlatform platform(Headless(16, 16));
    auto& g = platform.graphics();
    const auto handle = g.LoadTexture(Fixture(name));
    ASSERT_TRUE(handle) << name;
    EXPECT_EQ(g.TextureSize(handle), glm::ivec2(8, 8));
    ASSERT_EQ(log.errors.size(), 1u) << name;
    EXPECT_TRUE(log.ErrorMentions(name)) << log.errors[0];
    // The failed load is remembered under its path: asking again returns the placeholder's handle
    // and does not log a second time.
    EXPECT_EQ(g.LoadTexture(Fixture(name)), handle);
    EXPECT_EQ(log.errors.size(), 1u) << "reported once";

    DrawList list;
    // The quad fills the window, stretching the 8x8 placeholder, so the unset clear colour does
    // not matter.
    AddRect(list, {0, 0}, {16, 16}, kWhite, handle);
    platform.Present(list);
    EXPECT_TRUE(Near(Capture(platform).At(8, 8), {255, 0, 255, 255})) << name;
  }
}

TEST_F(SdlPlatformTest, AnSvgKeepsItsDeclaredSizeButIsRasterisedSharp) {
  SdlPlatform platform(Headless(320, 320));
  auto& g = platform.graphics();
  const auto triangle = g.LoadTexture(Fixture("corner-triangle.svg"));
  EXPECT_EQ(g.TextureSize(triangle), glm::ivec2(16, 16));
  // The extra "./" spells the same file differently, so paths must be normalised before the cache
  // lookup.
  EXPECT_EQ(g.LoadTexture(Fixture("./corner-triangle.svg")), triangle) << "one key per file";
  DrawList list;
  list.clearColor = kClear;
  AddRect(list, {0, 0}, {320, 320}, kWhite, triangle);
  platform.Present(list);
  const RgbaImage frame = Capture(platform);
  // The diagonal runs from the top-right to the bottom-left corner. Rasterised at 16 pixels and
  // drawn 20 times larger, it would be a staircase of 20-pixel steps.
  for (int y : {5, 19, 150, 299}) {
    // Counts white pixels from the left until the black background begins, which gives the
    // diagonal's x on this row.
    int edge = 0;
    while (edge < 320 && frame.At(edge, y).r > 127) ++edge;
    // Rows 5 and 19 fall within one 20-pixel step, so a staircase would give both the same edge.
    // The accepted ranges, 312 to 318 and 298 to 304, do not overlap, so one of the rows would
    // fail.
    EXPECT_NEAR(edge, 320 - y, 3) << "row " << y;
  }
}

TEST_F(SdlPlatformTest, WrappedAndMultiLineTextsGrowDownwards) {
  SdlPlatform platform(Headless());
  auto& g = platform.graphics();
  const TextStyle line{24, false, 0};
  // The unwrapped text is the yardstick: half its width becomes the wrap limit, and exceeding one
  // and a half times its height proves a second line.
  const glm::ivec2 one = g.MeasureText("one two three four", line);
  const glm::ivec2 two = g.MeasureText("one\ntwo", line);
  EXPECT_GT(two.y, one.y * 3 / 2);
  const TextStyle wrapped{24, false, one.x / 2};
  const glm::ivec2 w = g.MeasureText("one two three four", wrapped);
  EXPECT_LE(w.x, one.x / 2);
  EXPECT_GT(w.y, one.y * 3 / 2);
  EXPECT_EQ(g.TextureSize(g.TextTexture("one two three four", wrapped)), w);
  EXPECT_GT(g.MeasureText("你好", line).x, 0) << "the font has CJK glyphs";
  const glm::ivec2 bold = g.MeasureText("Bold", {24, true, 0});
  EXPECT_GE(bold.x, g.MeasureText("Bold", line).x);
  // Empty text has nothing to draw and yields an empty handle.
  EXPECT_FALSE(g.TextTexture("", line));
}

TEST_F(SdlPlatformTest, TheTextCacheDropsTheLeastRecentlyUsedButNeverThisFramesTexts) {
  SdlPlatform platform(Headless(32, 32));
  auto& g = platform.graphics();
  // A capacity of two lets the third text force an eviction.
  g.SetTextCacheCapacity(2);
  const TextStyle style{16, false, 0};
  DrawList nothing;
  const auto a = g.TextTexture("a", style);
  // Presenting ends the frame, so each text gets its own last-used frame and loses the protection
  // given to the current one.
  platform.Present(nothing);
  const auto b = g.TextTexture("b", style);
  platform.Present(nothing);
  // This lookup refreshes a, which leaves b as the oldest entry when c arrives in the next frame.
  EXPECT_EQ(g.TextTexture("a", style), a) << "a used again";
  platform.Present(nothing);
  const auto c = g.TextTexture("c", style);
  EXPECT_EQ(g.textCacheSize(), 2u);
  EXPECT_FALSE(g.Knows(b)) << "b was the least recently used";
  EXPECT_TRUE(g.Knows(a));
  EXPECT_TRUE(g.Knows(c));
  platform.Present(nothing);

  // Five texts in one frame all live until it is drawn.
  std::vector<engine::TextureHandle> frame;
  // Five entries exceed the capacity of two on purpose: dropping one now would destroy a texture
  // that the list below still refers to.
  for (const char* t : {"1", "2", "3", "4", "5"}) frame.push_back(g.TextTexture(t, style));
  for (auto h : frame) EXPECT_TRUE(g.Knows(h));
  DrawList list;
  for (auto h : frame) AddRect(list, {0, 0}, {4, 4}, kWhite, h);
  LogRecorder log;
  platform.Present(list);
  EXPECT_TRUE(log.warnings.empty());
  // The five texts belong to a finished frame now, so by the end of this request the cache is back
  // to its capacity.
  g.TextTexture("6", style);
  EXPECT_EQ(g.textCacheSize(), 2u);
  // The first text was evicted and has to be made anew. A fresh handle keeps a stale copy of the
  // old one from showing some other text.
  const auto again = g.TextTexture("1", style);
  EXPECT_NE(again, frame[0]) << "handles are never reused";

  // Measuring without ever drawing still has a bound.
  for (int i = 0; i < 40; ++i) g.MeasureText("line\n" + std::to_string(i), style);
  // No frame ends during the forty calls, so protecting the current frame's texts must not let
  // measuring grow the cache without limit.
  EXPECT_LE(g.textCacheSize(), 8u);
}

TEST_F(SdlPlatformTest, AMissingFontIsOneErrorAndTextsAreSkipped) {
  LogRecorder log;
  engine::PlatformOptions options = Headless(64, 64);
  options.fontPath = "/no/such/font.ttc";
  SdlPlatform platform(options);
  auto& g = platform.graphics();
  EXPECT_FALSE(g.TextTexture("Hello", {20, false, 0}));
  // A different size and weight makes this a separate font request, which still must not add a
  // second error.
  EXPECT_FALSE(g.TextTexture("World", {30, true, 0}));
  // Sizes stay positive without a font, so layout code does not have to deal with empty text
  // boxes.
  const glm::ivec2 size = g.MeasureText("Hello", {20, false, 0});
  EXPECT_GT(size.x, 0);
  EXPECT_GT(size.y, 0);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/no/such/font.ttc"), std::string::npos);
  EXPECT_NE(log.errors[0].find("RINGSORT_FONT"), std::string::npos);
  // Untextured quads are still drawn after the font has failed.
  DrawList list;
  AddRect(list, {0, 0}, {10, 10}, kRed);
  platform.Present(list);
  EXPECT_TRUE(Near(Capture(platform).At(5, 5), kRedPixel));
}

TEST_F(SdlPlatformTest, TheFontComesFromTheOptionsThenTheEnvironmentThenTheDebianPath) {
  // Precedence is checked from the lowest source up: the built-in path with the variable unset,
  // then the variable, then an explicit path that wins while the variable is still set.
  unsetenv("RINGSORT_FONT");
  EXPECT_EQ(engine::SdlGraphicsDevice::ResolveFontPath(""),
            engine::SdlGraphicsDevice::kDefaultFontPath);
  setenv("RINGSORT_FONT", "/env/font.ttf", 1);
  EXPECT_EQ(engine::SdlGraphicsDevice::ResolveFontPath(""), "/env/font.ttf");
  EXPECT_EQ(engine::SdlGraphicsDevice::ResolveFontPath("/opt/font.ttf"), "/opt/font.ttf");
  unsetenv("RINGSORT_FONT");
}

TEST_F(SdlPlatformTest, AScreenshotNeedsAPresentedFrame) {
  LogRecorder log;
  SdlPlatform platform(Headless(16, 16));
  const auto file = ScratchDir("early") / "frame.png";
  EXPECT_FALSE(platform.Screenshot(file.string()));
  EXPECT_TRUE(log.ErrorMentions(file.string()));
  // The scratch folder was cleared beforehand, so a file left by an earlier run cannot affect this
  // check.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SdlPlatformTest, AnUnwritableScreenshotIsAnErrorNamingIt) {
  SdlPlatform platform(Headless(16, 16));
  // A frame has to exist first; otherwise the screenshot would fail for lack of one and not
  // because of its path.
  platform.Present(DrawList());
  const auto dir = ScratchDir("unwritable");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "file") << "x";  // a file where a folder should be
  LogRecorder log;
  // Using a regular file as a parent folder fails whatever the user's permissions are, so the test
  // also holds when run as root.
  const std::string target = (dir / "file" / "frame.png").string();
  EXPECT_FALSE(platform.Screenshot(target));
  EXPECT_TRUE(log.ErrorMentions(target));
}

TEST_F(SdlPlatformTest, HeadlessRunsHaveAFixedFrameTimeAndSetTheScreen) {
  // Starting from another size shows that the platform sets the screen itself.
  engine::Screen::SetSize(1, 1);
  SdlPlatform platform(Headless(120, 240));
  EXPECT_TRUE(platform.headless());
  EXPECT_FLOAT_EQ(platform.FrameSeconds(), 1.0f / 60.0f);
  // The second call returns the same value however much real time has passed, which keeps headless
  // runs repeatable.
  EXPECT_FLOAT_EQ(platform.FrameSeconds(), 1.0f / 60.0f);
  platform.FrameStart();
  EXPECT_EQ(engine::Screen::size(), glm::ivec2(120, 240));
}

TEST_F(SdlPlatformTest, ItRunsInstalledInTheRuntime) {
  // Ownership moves into the installed platform, and the returned reference is used from here on.
  auto& platform = engine::Platform::Install(std::make_unique<SdlPlatform>(Headless(32, 32)));
  EXPECT_EQ(engine::Platform::Current(), &platform);
  rt.RunFrames(3, platform.FrameSeconds());
  EXPECT_FALSE(rt.quitRequested());
  // A headless platform comes with silent audio.
  EXPECT_TRUE(platform.audio().silent());
}

TEST(RgbaImageTest, AMissingFileIsAnErrorNamingIt) {
  LogRecorder log;
  EXPECT_FALSE(RgbaImage::Load("/no/such/image.png"));
  EXPECT_TRUE(log.ErrorMentions("/no/such/image.png"));
}

}  // namespace
}  // namespace platform_test
