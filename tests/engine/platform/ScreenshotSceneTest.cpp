// A scene document drawn headless end to end: document, components, render and UI passes, the
// SDL software renderer, the screenshot file, and the pixels read back from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/DocumentLoader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/sdl/RgbaImage.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialDesc.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// As the document and the materials below give them.
const glm::u8vec4 kClearPixel{32, 48, 64, 255};
const glm::u8vec4 kBoxPixel{51, 204, 102, 255};
const glm::u8vec4 kPanelPixel{51, 102, 204, 255};

::testing::AssertionResult Near(glm::u8vec4 got, glm::u8vec4 want, int tolerance = 3) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(int(got[i]) - int(want[i])) > tolerance)
      return ::testing::AssertionFailure()
             << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
             << int(got.a) << ") want (" << int(want.r) << ", " << int(want.g) << ", "
             << int(want.b) << ", " << int(want.a) << ")";
  return ::testing::AssertionSuccess();
}

glm::u8vec4 Grey(int luminance) {
  const auto l = static_cast<std::uint8_t>(luminance);
  return {l, l, l, 255};
}

void DefineOnce(const MaterialDesc& desc) {
  if (!MaterialLibrary::Global().Has(desc.name)) MaterialLibrary::Global().Define(desc);
}

// x, y, width, height in window pixels (top-left origin) of an overlay graphic's rectangle.
glm::ivec4 WindowRect(GameObject& object) {
  glm::vec3 corners[4];
  object.GetComponent<RectTransform>()->GetWorldCorners(corners);
  glm::vec2 lo(corners[0]), hi(corners[0]);
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  return {static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(kHeight - hi.y)),
          static_cast<int>(std::lround(hi.x - lo.x)), static_cast<int>(std::lround(hi.y - lo.y))};
}

// The white text stands out from the dark clear colour.
bool Lit(glm::u8vec4 p) {
  return p.r > 128 && p.g > 128 && p.b > 128;
}

struct Span {
  int left, right, top, bottom;  // inclusive
};

// The lit pixels of a text block, one span per line: runs of rows that hold lit pixels.
std::vector<Span> LitLines(const RgbaImage& image, const glm::ivec4& rect) {
  std::vector<Span> lines;
  bool inLine = false;
  for (int y = rect.y; y < rect.y + rect.w; ++y) {
    int left = -1, right = -1;
    for (int x = rect.x; x < rect.x + rect.z; ++x)
      if (Lit(image.At(x, y))) {
        if (left < 0) left = x;
        right = x;
      }
    if (left < 0) {
      inLine = false;
      continue;
    }
    if (!inLine) lines.push_back({left, right, y, y});
    inLine = true;
    Span& s = lines.back();
    s.left = std::min(s.left, left);
    s.right = std::max(s.right, right);
    s.bottom = y;
  }
  return lines;
}

class ScreenshotSceneTest : public ::testing::Test {
 protected:
  ScreenshotSceneTest() {
    RegisterRenderComponents(ComponentRegistry::Global());
    RegisterUiComponents(ComponentRegistry::Global());
    MaterialDesc box;
    box.name = "ScreenshotBox";
    box.shader = "Unlit";
    box.colors = {{"_BaseColor", {0.2f, 0.8f, 0.4f, 1.0f}}};
    DefineOnce(box);
    MaterialDesc grey;
    grey.name = "ScreenshotGrey";
    grey.shader = "UI";
    grey.floats = {{"_HsvSaturation", 0.0f}};
    DefineOnce(grey);
    // The document names its sprite relative to the fixtures.
    AssetPaths::SetRoot(Fixture(""));
  }
  ~ScreenshotSceneTest() override { AssetPaths::SetRoot({}); }

  GameObject& Find(const std::string& path) {
    Transform* t = canvas_->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }

  // Loads the document, runs a few frames, and reads the screenshot file back.
  RgbaImage Shoot() {
    Platform& platform = EngineSystems::InstallHeadless(kWidth, kHeight);
    Scene& scene = rt_.CreateScene("Screenshot");
    rt_.ActivateScene(scene);
    const auto roots = DocumentLoader::LoadFile(scene, "screenshot_scene.json");
    EXPECT_EQ(roots.size(), 3u);
    for (GameObject* root : roots) {
      if (root->name() == "Box") box_ = root;
      if (root->name() == "Canvas") canvas_ = root;
    }
    for (int i = 0; i < 3; ++i) EngineSystems::Frame();
    // A folder per test: ctest runs them side by side.
    const auto file =
        ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name()) / "frame.png";
    EXPECT_TRUE(platform.Screenshot(file.string()));
    auto image = RgbaImage::Load(file);
    EXPECT_TRUE(image.has_value());
    return image ? *image : RgbaImage();
  }

  Runtime rt_;
  GameObject* box_ = nullptr;
  GameObject* canvas_ = nullptr;
};

TEST_F(ScreenshotSceneTest, TheSceneShowsItsBoxImagesSpritesAndTextsWhereTheyAre) {
  LogRecorder log;
  const RgbaImage shot = Shoot();
  ASSERT_EQ(shot.width(), kWidth);
  ASSERT_EQ(shot.height(), kHeight);
  ASSERT_NE(box_, nullptr);
  ASSERT_NE(canvas_, nullptr);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();

  for (const glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(kWidth - 2, 1),
                                  glm::ivec2(1, kHeight - 2), glm::ivec2(kWidth - 2, kHeight - 2)})
    EXPECT_TRUE(Near(shot.At(corner.x, corner.y), kClearPixel))
        << "corner " << corner.x << ", " << corner.y;

  // The box's centre as the camera sees it, on the window (y down).
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const glm::vec3 s = camera->WorldToScreenPoint(box_->transform().position());
  const glm::ivec2 centre(static_cast<int>(std::lround(s.x)),
                          static_cast<int>(std::lround(kHeight - s.y)));
  EXPECT_LT(centre.y, kHeight / 2) << "the box sits above the middle";
  for (const glm::ivec2 d : {glm::ivec2(0, 0), glm::ivec2(-30, 0), glm::ivec2(30, 0),
                             glm::ivec2(0, -30), glm::ivec2(0, 30)})
    EXPECT_TRUE(Near(shot.At(centre.x + d.x, centre.y + d.y), kBoxPixel))
        << "box at offset " << d.x << ", " << d.y;
  // About 120 pixels wide on each side of its centre at this distance.
  EXPECT_TRUE(Near(shot.At(centre.x + 170, centre.y), kClearPixel)) << "right of the box";
  EXPECT_TRUE(Near(shot.At(centre.x - 170, centre.y), kClearPixel)) << "left of the box";

  // The canvas is 1080x1920 scaled by a half: the panel at (-270, -300) sized 300x200.
  const glm::ivec4 panel = WindowRect(Find("Panel"));
  EXPECT_EQ(panel, glm::ivec4(60, 580, 150, 100));
  for (int y = panel.y + 2; y < panel.y + panel.w - 2; y += 7)
    for (int x = panel.x + 2; x < panel.x + panel.z - 2; x += 7)
      ASSERT_TRUE(Near(shot.At(x, y), kPanelPixel)) << "panel at " << x << ", " << y;
  EXPECT_TRUE(Near(shot.At(panel.x - 3, panel.y + 50), kClearPixel)) << "left of the panel";
  EXPECT_TRUE(Near(shot.At(panel.x + 75, panel.y + panel.w + 2), kClearPixel))
      << "below the panel";

  // The sprite's four quadrants, and the grey copy's luminances of them (Rec. 601).
  struct Quadrant {
    glm::vec2 at;  // share of the rectangle from its top-left corner
    glm::u8vec4 color;
    int luminance;
  };
  const Quadrant quadrants[] = {{{0.25f, 0.25f}, {255, 0, 0, 255}, 76},
                                {{0.75f, 0.25f}, {0, 255, 0, 255}, 150},
                                {{0.25f, 0.75f}, {0, 0, 255, 255}, 29},
                                {{0.75f, 0.75f}, {255, 255, 0, 255}, 226}};
  const glm::ivec4 icon = WindowRect(Find("Icon"));
  const glm::ivec4 locked = WindowRect(Find("LockedIcon"));
  EXPECT_EQ(glm::ivec2(icon.z, icon.w), glm::ivec2(160, 160));
  for (const Quadrant& q : quadrants) {
    const glm::ivec2 a(icon.x + q.at.x * icon.z, icon.y + q.at.y * icon.w);
    EXPECT_TRUE(Near(shot.At(a.x, a.y), q.color)) << "sprite at " << a.x << ", " << a.y;
    const glm::ivec2 b(locked.x + q.at.x * locked.z, locked.y + q.at.y * locked.w);
    EXPECT_TRUE(Near(shot.At(b.x, b.y), Grey(q.luminance)))
        << "grey sprite at " << b.x << ", " << b.y;
  }

  // The title: lit pixels inside its rectangle, none in a band just outside it.
  const glm::ivec4 title = WindowRect(Find("Title"));
  int lit = 0;
  for (int y = title.y; y < title.y + title.w; ++y)
    for (int x = title.x; x < title.x + title.z; ++x) lit += Lit(shot.At(x, y)) ? 1 : 0;
  EXPECT_GT(lit, 300) << "the title's glyphs";
  const glm::ivec4 ring(title.x - 3, title.y - 3, title.z + 6, title.w + 6);
  for (int x = ring.x; x < ring.x + ring.z; ++x) {
    ASSERT_TRUE(Near(shot.At(x, ring.y), kClearPixel)) << "above the title, x " << x;
    ASSERT_TRUE(Near(shot.At(x, ring.y + ring.w - 1), kClearPixel)) << "below the title, x " << x;
  }
  for (int y = ring.y; y < ring.y + ring.w; ++y) {
    ASSERT_TRUE(Near(shot.At(ring.x, y), kClearPixel)) << "left of the title, y " << y;
    ASSERT_TRUE(Near(shot.At(ring.x + ring.z - 1, y), kClearPixel)) << "right of the title, y " << y;
  }
}

TEST_F(ScreenshotSceneTest, AnUpperCentreTextCentresEachOfItsLines) {
  const RgbaImage shot = Shoot();
  ASSERT_NE(canvas_, nullptr);
  const glm::ivec4 rect = WindowRect(Find("Lines"));
  const std::vector<Span> lines = LitLines(shot, rect);
  ASSERT_EQ(lines.size(), 2u);
  const float middle = rect.x + rect.z * 0.5f;
  for (const Span& line : lines)
    EXPECT_NEAR((line.left + line.right) * 0.5f, middle, 4.0f) << "line at row " << line.top;
  const Span& first = lines[0];
  const Span& second = lines[1];
  EXPECT_GT(first.right - first.left, 3 * (second.right - second.left)) << "\"ab\" is short";
  EXPECT_GT(second.left, first.left + 40) << "the short line does not start at the long one's";
  EXPECT_LT(first.top, rect.y + 10) << "the block sits at the top of its rectangle";
}

}  // namespace
}  // namespace platform_test
