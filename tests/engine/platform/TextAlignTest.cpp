/*
 * Checks how the horizontal alignment places the lines of a text, and when two alignments may
 * share one cached texture. The first test draws a text texture through a headless platform,
 * captures the frame and measures where the lit pixels of each line begin and end. The second
 * compares texture handles, and runs on the platform's device and the null device so that both
 * follow the same caching rule.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/null/NullGraphicsDevice.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using engine::TextAlign;
using engine::TextStyle;

constexpr const char* kTwoLines = "a wide first line\nab";

TextStyle Aligned(TextAlign align, int wrapWidth = 0) {
  TextStyle style{24, false, wrapWidth};
  style.align = align;
  return style;
}

// The first and last lit column of each run of lit rows.
std::vector<glm::ivec2> LineSpans(const engine::RgbaImage& image, glm::ivec2 size) {
  std::vector<glm::ivec2> spans;
  // True while the previous row was lit. A dark row ends the run, so the next lit row opens a new
  // span and later rows widen it. A text line counts as one span only if no row inside it is dark;
  // tall letters such as d and l cover the gap below the dot of an i.
  bool inLine = false;
  for (int y = 0; y < size.y; ++y) {
    int left = -1, right = -1;
    // Red alone is enough for light text on the black clear colour. Values up to 100 count as
    // dark, which leaves faint glyph edges out.
    for (int x = 0; x < size.x; ++x)
      if (image.At(x, y).r > 100) {
        if (left < 0) left = x;
        right = x;
      }
    if (left < 0) {
      inLine = false;
      continue;
    }
    if (!inLine) spans.emplace_back(left, right);
    inLine = true;
    spans.back() = {std::min(spans.back().x, left), std::max(spans.back().y, right)};
  }
  return spans;
}

TEST(PlatformTextAlignTest, TheLinesOfAMultiLineTextFollowTheHorizontalPart) {
  struct Case {
    TextAlign align;
    int column;  // 0 left, 1 centre, 2 right
  };
  const Case cases[] = {{TextAlign::UpperLeft, 0},    {TextAlign::UpperCenter, 1},
                        {TextAlign::UpperRight, 2},   {TextAlign::MiddleCenter, 1},
                        {TextAlign::LowerRight, 2},   {TextAlign::MiddleLeft, 0}};
  engine::PlatformOptions options;
  options.headless = true;
  options.width = 400;
  options.height = 120;
  engine::SdlPlatform platform(options);
  auto& g = platform.graphics();
  const int shortWidth = g.MeasureText("ab", Aligned(TextAlign::UpperLeft)).x;
  for (const Case& c : cases) {
    const auto text = g.TextTexture(kTwoLines, Aligned(c.align));
    ASSERT_TRUE(text);
    const glm::ivec2 size = g.TextureSize(text);
    // The texture is drawn at the origin in its own size, so frame columns equal texture columns.
    // A wider one would be cut off at the 400 pixel frame.
    ASSERT_LE(size.x, 400);
    engine::DrawList list;
    list.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
    AddRect(list, {0, 0}, glm::vec2(size), glm::vec4(1.0f), text);
    platform.Present(list);
    const auto frame = platform.CaptureLastFrame();
    ASSERT_TRUE(frame);
    const auto spans = LineSpans(*frame, size);
    ASSERT_EQ(spans.size(), 2u) << int(c.align);
    // The short line has size.x - shortWidth pixels to spare, and column takes none, half or all
    // of them. For a 200 pixel texture and a 30 pixel line that gives 0, 85 or 170.
    const int expectedLeft = c.column * (size.x - shortWidth) / 2;
    EXPECT_NEAR(spans[1].x, expectedLeft, 4) << "align " << int(c.align);
    EXPECT_LT(spans[0].x, 4) << "the widest line spans the texture";
  }
}

TEST(PlatformTextAlignTest, OnlyTextsWithLinesToAlignAreCachedPerAlignment) {
  engine::PlatformOptions options;
  options.headless = true;
  options.width = 32;
  options.height = 32;
  engine::SdlPlatform platform(options);
  engine::NullGraphicsDevice null({32, 32});
  for (engine::GraphicsDevice* g : std::vector<engine::GraphicsDevice*>{&platform.graphics(), &null}) {
    const auto left = g->TextTexture(kTwoLines, Aligned(TextAlign::UpperLeft));
    const auto centre = g->TextTexture(kTwoLines, Aligned(TextAlign::UpperCenter));
    EXPECT_NE(left, centre);
    EXPECT_EQ(g->TextTexture(kTwoLines, Aligned(TextAlign::LowerCenter)), centre)
        << "the vertical part is the caller's";
    // There is no newline here, but a wrap width of 60 can break the text into lines, so the
    // alignment counts.
    EXPECT_NE(g->TextTexture("wraps here", Aligned(TextAlign::UpperLeft, 60)),
              g->TextTexture("wraps here", Aligned(TextAlign::UpperRight, 60)));
    EXPECT_EQ(g->TextTexture("one line", Aligned(TextAlign::UpperLeft)),
              g->TextTexture("one line", Aligned(TextAlign::MiddleRight)))
        << "one line looks the same however aligned";
  }
}

}  // namespace
}  // namespace platform_test
