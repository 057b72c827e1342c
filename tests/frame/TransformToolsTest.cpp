/*
 * Checks how world positions and rectangles are turned into canvas positions, how a scene object
 * is moved onto the canvas, and how a 2D direction becomes an angle. A shared fixture builds a
 * 540x960 scene with a tagged main camera and keeps pointers to the camera and the UI canvas, and
 * its helpers switch the view to orthographic and place rectangles. The expected canvas numbers
 * depend on screen size, view height and canvas size together, so a change to one of them changes
 * the rest. Where log output matters, a recording sink is swapped in and the earlier one put back
 * before the recorded entries are checked.
 */
#include "frame/TransformTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/NameCode.h"
#include "frame/UIManager.h"
#include "tests/support/frame/FrameSceneFixture.h"

namespace {

// The tolerance applies to each axis separately, not to the distance, and what names the case in a
// failure.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// The game scene with a 540x960 screen and a main camera at (0, 0, -10) looking along +z.
class TransformToolsTest : public ::testing::Test {
 protected:
  FrameSceneFixture game;
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* canvasRect = nullptr;

  void SetUp() override {
    // The screen gets its size before the scene starts, so anything laid out at start-up already
    // sees 540x960.
    engine::Screen::SetSize(540, 960);
    game.Start();
    engine::GameObject* cam = game.scene->CreateObject("Main Camera");
    // The conversion finds its camera through this tag; without it WorldPosToUI logs an error and
    // returns zero.
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    canvas = game.uiManager->Canvas();
    canvasRect = canvas->rectTransform();
  }

  // An orthographic view 10 units high: 96 pixels per unit.
  void Orthographic() {
    camera->orthographic = true;
    // This is half the height of the view, so 5 gives 10 units over 960 pixels.
    camera->orthographicSize = 5.0f;
  }

  // Both anchors are set to the same point, so the size delta is the rectangle's full size and the
  // anchored position is an offset from that point.
  engine::RectTransform* Rect(const char* name, engine::Transform* parent, glm::vec2 anchor,
                              glm::vec2 anchored, glm::vec2 size = {100, 100}) {
    auto* r = game.scene->CreateObject(name, parent)->AddComponent<engine::RectTransform>();
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(anchored);
    return r;
  }
};

TEST_F(TransformToolsTest, WorldPosToUIIsRelativeToTheCanvasCentreInCanvasUnits) {
  Orthographic();
  canvasRect->SetSizeDelta({1080, 1920});  // the reference canvas on a half-size screen
  const struct {
    glm::vec3 world;
    glm::vec2 ui;
  } rows[] = {
      {{0, 0, 0}, {0, 0}},
      {{0, 2.5f, 3}, {0, 480}},           // 240 px above the centre, doubled
      {{1.40625f, 0, 0}, {270, 0}},       // 135 px right of it
      {{-2.8125f, -5, 0}, {-540, -960}},  // the bottom-left corner of the view
  };
  // The z of 3 in the second row has no effect, as an orthographic view has no perspective. In the
  // last row -2.8125 units are -270 pixels, which are -540 canvas units.
  for (const auto& r : rows) {
    const glm::vec2 p = TransformTools::WorldPosToUI(r.world);
    EXPECT_NEAR(p.x, r.ui.x, 1e-2f) << r.world.x << "," << r.world.y;
    EXPECT_NEAR(p.y, r.ui.y, 1e-2f) << r.world.x << "," << r.world.y;
  }
}

TEST_F(TransformToolsTest, WorldPosToUIWithoutMainCameraLogsAnError) {
  // The camera itself stays in place and only loses its tag, which is enough to make the lookup
  // fail.
  camera->gameObject().SetTag("Untagged");
  std::vector<engine::LogLevel> levels;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel l, const std::string&) { levels.push_back(l); });
  const glm::vec2 p = TransformTools::WorldPosToUI({1, 2, 3});
  engine::Log::SetSink(previous);
  EXPECT_EQ(p, glm::vec2(0));
  EXPECT_EQ(levels, std::vector<engine::LogLevel>{engine::LogLevel::Error});
}

// Placing the rectangle at the returned local point puts it over the target, whatever anchors
// the two have and however the canvas is shown.
TEST_F(TransformToolsTest, ConvertUIPosPutsTheRectangleOverTheTarget) {
  for (engine::RenderMode mode :
       {engine::RenderMode::ScreenSpaceOverlay, engine::RenderMode::ScreenSpaceCamera}) {
    canvas->renderMode = mode;
    canvas->worldCamera = mode == engine::RenderMode::ScreenSpaceCamera ? camera : nullptr;
    canvas->planeDistance = 20.0f;
    // Mode, camera and plane distance decide where the canvas lies in the world, so the placement
    // is renewed after they change and before rectangles are put on it.
    canvas->UpdateRootPlacement();

    engine::Transform* root = &canvas->transform();
    // The two parents have different anchors, offsets and sizes, and so do self and target. A
    // conversion that skipped a parent or mixed up anchors would miss the target.
    engine::RectTransform* home = Rect("Home", root, {0, 0}, {100, 100}, {200, 200});
    engine::RectTransform* self = Rect("Self", &home->transform(), {1, 0}, {-20, 30});
    engine::RectTransform* away = Rect("Away", root, {1, 1}, {-60, -80}, {120, 160});
    engine::RectTransform* target =
        Rect("Target", &away->transform(), {0.5f, 0}, {15, 25}, {10, 10});

    const glm::vec2 p = TransformTools::ConvertUIPosWithDiffAnchorPresets(self, target);
    // The result is a local position under self's parent, so it is not assigned as an anchored
    // position.
    self->transform().SetLocalPosition({p.x, p.y, 0});
    // The vector (s, s, s) has length s times the square root of 3, so the division gives back the
    // canvas scale s. The tolerance is then a thousandth of a canvas unit in both modes, however
    // small the canvas is in world units.
    const float unit = glm::length(canvas->transform().lossyScale()) / std::sqrt(3.0f);
    ExpectNear(self->transform().position(), target->transform().position(), 1e-3f * unit,
               mode == engine::RenderMode::ScreenSpaceOverlay ? "overlay" : "camera");
    // The same through a canvas given explicitly.
    EXPECT_EQ(TransformTools::ConvertUIPosWithDiffAnchorPresets(self, target, canvas), p);

    // Removes both parents with their children, so the next mode starts without rectangles of the
    // same names.
    game.scene->DestroyImmediate(&home->gameObject());
    game.scene->DestroyImmediate(&away->gameObject());
  }
}

TEST_F(TransformToolsTest, ConvertUIPosWithoutParentRectangleLogsAnError) {
  canvas->UpdateRootPlacement();
  // Created without a RectTransform, so self has a parent but no parent rectangle to convert into.
  engine::GameObject* plain = game.scene->CreateObject("Plain", &canvas->transform());
  auto* self =
      game.scene->CreateObject("Self", &plain->transform())->AddComponent<engine::RectTransform>();
  engine::RectTransform* target = Rect("Target", &canvas->transform(), {0, 0}, {10, 10});
  std::vector<std::string> logged;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, const std::string& m) { logged.push_back(m); });
  EXPECT_EQ(TransformTools::ConvertUIPosWithDiffAnchorPresets(self, target), glm::vec2(0));
  engine::Log::SetSink(previous);
  ASSERT_EQ(logged.size(), 1u);
  // The message has to carry the full path, since the bare name "Self" would not tell which object
  // is wrong.
  EXPECT_NE(logged[0].find("/Canvas/Plain/Self"), std::string::npos) << logged[0];
}

TEST_F(TransformToolsTest, ConvertToRectTransformMovesTheObjectOntoTheCanvas) {
  Orthographic();
  canvasRect->SetSizeDelta({1080, 1920});
  engine::GameObject* coin = game.scene->CreateObject("Coin");
  coin->transform().SetPosition({1.40625f, 2.5f, 4});
  // Taken before the conversion, because the conversion reparents the coin and changes its
  // position.
  const glm::vec2 p = TransformTools::WorldPosToUI(coin->transform().position());

  std::vector<std::string> logged;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, const std::string& m) { logged.push_back(m); });
  // Zero scale and zero rotation ask for the built-in values, which are a scale of 100 and angles
  // of (33, 142, -19). The two log lines show the arguments as passed, not the values chosen.
  TransformTools::ConvertToRectTransform(&coin->transform(), glm::vec3(0), glm::vec3(0));
  engine::Log::SetSink(previous);

  EXPECT_EQ(logged,
            (std::vector<std::string>{"scale:(0.00, 0.00, 0.00)", "rotation:(0.00, 0.00, 0.00)"}));
  EXPECT_EQ(coin->transform().parent(), &canvas->transform());
  EXPECT_EQ(coin->layer(), NameCode::LayerUI);
  EXPECT_EQ(coin->transform().localScale(), glm::vec3(100));
  const glm::quat expected = engine::QuatFromEulerDegrees({33, 142, -19});
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(coin->transform().rotation(), expected)), 1.0f, 1e-5f);
  // The coin started with a plain transform, so this component must have been added by the
  // conversion.
  auto* rect = coin->GetComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr);
  const glm::vec3 a = rect->anchoredPosition3D();
  EXPECT_NEAR(a.x, p.x, 1e-3f);
  EXPECT_NEAR(a.y, p.y, 1e-3f);
  EXPECT_EQ(a.z, 0.0f);
  // Ties the result to a fixed number: 1.40625 units times 96 is 135 pixels, doubled on the larger
  // canvas.
  EXPECT_NEAR(p.x, 270.0f, 1e-2f);
}

TEST_F(TransformToolsTest, ConvertToRectTransformKeepsGivenScaleAndRotation) {
  engine::GameObject* item = game.scene->CreateObject("Item");
  TransformTools::ConvertToRectTransform(&item->transform(), {2, 3, 4}, {0, 90, 0});
  // Non-zero arguments are used as they are, and the built-in scale and angles do not come into
  // play.
  EXPECT_EQ(item->transform().localScale(), glm::vec3(2, 3, 4));
  const glm::quat expected = engine::QuatFromEulerDegrees({0, 90, 0});
  EXPECT_NEAR(std::abs(glm::dot(item->transform().rotation(), expected)), 1.0f, 1e-5f);
}

TEST(TransformToolsAngle, CalculaAngle) {
  const struct {
    float x, y, degrees;
  } rows[] = {{1, 0, -90},  {0, 1, 0},   {-1, 0, 90}, {0, -1, 180},
              {1, -1, 225}, {1, 1, -45}, {0, 0, -90}};
  // Up is 0 and the angle grows toward the left. Right is -90, yet (1, -1), just below it, gives
  // 225 and not -135, so callers must not expect values between -180 and 180. The zero vector
  // gives the same -90 as right.
  for (const auto& r : rows)
    EXPECT_NEAR(TransformTools::CalculaAngle(r.x, r.y), r.degrees, 1e-4f) << r.x << "," << r.y;
}

}  // namespace
