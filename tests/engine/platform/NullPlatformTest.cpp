/*
 * Checks the platform that draws nothing, along with the way a platform is installed in a runtime.
 * Its graphics device reads image sizes from file headers, estimates text sizes by a fixed rule
 * and hands out handles that can be compared. Present stores a copy of the draw list and counts
 * the call, so tests can look at what would have been drawn. The install tests need a live Runtime
 * first, since that is where the platform is registered and later found, and they cover its order
 * relative to Input.
 */
#include "engine/platform/null/NullPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/input/Input.h"
#include "engine/platform/null/ImageHeader.h"
#include "engine/render/Screen.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using engine::NullPlatform;
using engine::TextStyle;

TEST(NullPlatformTest, TexturesHaveTheSizesTheirFilesDeclare) {
  NullPlatform platform;
  auto& g = platform.graphics();
  const auto svg = g.LoadTexture(Fixture("two-tone.svg"));
  EXPECT_EQ(g.TextureSize(svg), glm::ivec2(16, 8));
  // A file that gives only a view box takes its size from there.
  EXPECT_EQ(g.TextureSize(g.LoadTexture(Fixture("viewbox-only.svg"))), glm::ivec2(24, 12));
  EXPECT_EQ(g.LoadTexture(Fixture("two-tone.svg")), svg) << "loaded once per path";
}

TEST(NullPlatformTest, PngSizeComesFromItsHeader) {
  const auto file = ScratchDir("png-header") / "wide.png";
  std::filesystem::create_directories(file.parent_path());
  // Signature and the start of the header chunk: 300 x 7 pixels.
  const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,
                                0,    13,  'I', 'H', 'D',  'R',  0,    0,    1, 44,
                                0,    0,   0,   7,   8,    6,    0,    0,    0};
  // The width is stored high byte first: 0, 0, 1, 44 is 256 + 44 = 300. The file stops after the
  // 13 header bytes, before their checksum, so the reader must need neither that nor any pixel
  // data. The temporary stream closes at the end of this statement, before the file is read.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
  std::string error;
  EXPECT_EQ(engine::ImageHeader::ReadSize(file, error), glm::ivec2(300, 7)) << error;
}

TEST(NullPlatformTest, SvgSizeIsItsWidthAndHeightElseItsViewBox) {
  struct Case {
    const char* svg;
    std::optional<glm::ivec2> size;
  };
  // Width and height are looked up separately, so a lone height of 10 is joined with the view
  // box's width of 64. Fractions are rounded (12.5 to 13), units and either kind of quote are
  // accepted, and the view box's origin plays no part. Names such as stroke-width, comments and
  // inner elements must not be taken for the size, and a zero width counts as no size.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)", glm::ivec2(40, 20)},
      {R"(<svg width='12.5px' height='3'>)", glm::ivec2(13, 3)},
      {R"(<svg viewBox="0 0 64,32">)", glm::ivec2(64, 32)},
      {R"(<svg height="10" viewBox="-5 -5 64 32">)", glm::ivec2(64, 10)},
      {R"(<svg stroke-width="3" viewBox="0 0 7 9">)", glm::ivec2(7, 9)},
      {R"(<?xml version="1.0"?><!-- width="1" --><svg><rect width="5" height="5"/></svg>)",
       std::nullopt},
      {R"(<svg width="0" height="4">)", std::nullopt},
  };
  const auto dir = ScratchDir("svg-size");
  std::filesystem::create_directories(dir);
  for (const auto& c : cases) {
    // Every case overwrites the same file, so a reader that remembered sizes by path would fail
    // from the second case on.
    std::ofstream(dir / "icon.svg") << c.svg;
    std::string error;
    EXPECT_EQ(engine::ImageHeader::ReadSize(dir / "icon.svg", error), c.size) << c.svg;
    // A size that can't be read must come with a message naming the file.
    if (!c.size) {
      EXPECT_NE(error.find("icon.svg"), std::string::npos) << c.svg;
    }
  }
}

TEST(NullPlatformTest, AMissingOrBrokenTextureIsAnErrorNamingItAndAPlaceholder) {
  for (const std::string name : {"no-such-icon.svg", "not-an-image.png"}) {
    // A new recorder and a new platform for each name keep the error count at exactly one per
    // file.
    LogRecorder log;
    NullPlatform platform;
    const auto handle = platform.graphics().LoadTexture(Fixture(name));
    EXPECT_TRUE(handle) << name;
    // The caller still gets a usable handle, and 8 x 8 is the size of the placeholder.
    EXPECT_EQ(platform.graphics().TextureSize(handle), glm::ivec2(8, 8)) << name;
    ASSERT_EQ(log.errors.size(), 1u) << name;
    EXPECT_TRUE(log.ErrorMentions(name)) << log.errors[0];
  }
}

TEST(NullPlatformTest, TextsAreMeasuredRoughly) {
  struct Case {
    const char* text;
    TextStyle style;
    glm::ivec2 size;
  };
  const Case cases[] = {
      {"abcd", {20, false, 0}, {44, 24}},         // 4 x 11 wide, 1.2 x 20 high
      {"你好", {20, false, 0}, {22, 24}},         // characters, not bytes
      {"ab\nabcdef", {10, false, 0}, {33, 24}},   // the widest of two lines
      {"abcdefghij", {10, false, 22}, {22, 36}},  // 22 px hold 4: three lines
      {"", {10, false, 0}, {0, 12}},
  };
  NullPlatform platform;
  for (const auto& c : cases) {
    EXPECT_EQ(platform.graphics().MeasureText(c.text, c.style), c.size) << c.text;
  }
  const TextStyle style{20, false, 0};
  const auto text = platform.graphics().TextTexture("abcd", style);
  EXPECT_EQ(platform.graphics().TextureSize(text), glm::ivec2(44, 24));
  EXPECT_EQ(platform.graphics().TextTexture("abcd", style), text);
  // The style is part of the key, so the same words at another size are a separate texture.
  EXPECT_NE(platform.graphics().TextTexture("abcd", TextStyle{21, false, 0}), text);
  // An empty text can be measured but has no texture, so the handle is empty.
  EXPECT_FALSE(platform.graphics().TextTexture("", style));
}

TEST(NullPlatformTest, PresentKeepsTheListAndScreenshotsFail) {
  LogRecorder log;
  NullPlatform platform;
  engine::DrawList list;
  list.clearColor = {1.0f, 0.0f, 0.0f, 1.0f};
  AddRect(list, {0, 0}, {10, 10}, glm::vec4(1.0f));
  platform.Present(list);
  // Emptying the caller's list after presenting shows whether the platform kept its own: the
  // rectangle's two triangles must still be there.
  list.Clear();
  EXPECT_EQ(platform.lastDrawList().triangleCount(), 2u) << "a copy, not the caller's list";
  EXPECT_EQ(platform.lastDrawList().clearColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(platform.presentCount(), 1);

  // The call reports failure by its return value and logs one error with both the path and the
  // reason.
  EXPECT_FALSE(platform.Screenshot("/tmp/never.png"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/tmp/never.png"), std::string::npos);
  EXPECT_NE(log.errors[0].find("the null platform draws nothing"), std::string::npos);
  EXPECT_FLOAT_EQ(platform.FrameSeconds(), 1.0f / 60.0f);
  EXPECT_TRUE(platform.audio().silent());
  EXPECT_TRUE(platform.vibrator().HasVibrator()) << "the recording vibrator stands in";
}

TEST(NullPlatformTest, TheScreenFollowsTheDeviceAtFrameStart) {
  engine::Runtime rt;
  engine::PlatformOptions options;
  options.width = 300;
  options.height = 500;
  auto& platform = static_cast<NullPlatform&>(
      engine::Platform::Install(std::make_unique<NullPlatform>(options)));
  // The size is already right after installing, before any frame has run.
  EXPECT_EQ(engine::Screen::size(), glm::ivec2(300, 500));
  platform.graphics().SetScreenSize({640, 480});
  // A new device size reaches Screen through the frame, so it stays the same for everything that
  // reads it within one.
  rt.Frame(1.0f / 60.0f);
  EXPECT_EQ(engine::Screen::size(), glm::ivec2(640, 480));
  EXPECT_EQ(platform.graphics().ScreenSize(), glm::ivec2(640, 480));
}

TEST(PlatformInstallTest, TheInstalledPlatformIsFoundThroughItsBaseType) {
  EXPECT_EQ(engine::Platform::Current(), nullptr) << "no runtime";
  engine::Runtime rt;
  EXPECT_EQ(engine::Platform::Current(), nullptr);
  auto owned = std::make_unique<NullPlatform>();
  // The address is taken before the move, since the unique_ptr is empty afterwards.
  NullPlatform* raw = owned.get();
  engine::Platform& installed = engine::Platform::Install(std::move(owned));
  EXPECT_EQ(&installed, raw);
  EXPECT_EQ(engine::Platform::Current(), raw);
  // The lookup uses the base type as its key, so code can find the platform without knowing which
  // kind was installed.
  EXPECT_EQ(rt.FindSystem<engine::Platform>(), raw);
}

TEST(PlatformInstallTest, InputMadeBeforeThePlatformIsWarnedAbout) {
  LogRecorder log;
  engine::Runtime rt;
  // With Input installed first, events from the platform come too late for Input's turn in the
  // same frame and count only in the next. Installing still succeeds and a warning is the only
  // sign.
  rt.Install<engine::Input>();
  engine::Platform::Install(std::make_unique<NullPlatform>());
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("a frame late"), std::string::npos);
}

}  // namespace
}  // namespace platform_test
