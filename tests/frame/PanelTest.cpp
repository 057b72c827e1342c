// The panel base and the UI canvas's coordinate conversions.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/UIManager.h"

namespace {

// Counts calls to the overridden hook, then passes them on so the panel still goes through the
// base class's own show step.
struct CountingPanel : BaseUIManager {
  int shows = 0;
  void LShow() override {
    ++shows;
    BaseUIManager::LShow();
  }
};

class PanelTest : public ::testing::Test {
 protected:
  // Builds a camera, a scaled canvas with its UIManager, and an inactive panel with one image and
  // one inactive text, then runs a frame so the tests start with a live scene.
  void SetUp() override {
    engine::EngineSystems::InstallWithoutPlatform();
    engine::Screen::SetSize(540, 960);
    auto* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<engine::Camera>();
    c->orthographic = true;
    // Half the visible height: 10 world units cover 960 pixels, which gives 96 pixels per unit.
    c->orthographicSize = 5;
    canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Twice the screen in both directions, so one pixel is two canvas units.
    scaler->referenceResolution = {1080, 1920};
    canvas->AddComponent<UIManager>();
    panelObject = scene.CreateObject("Panel", &canvas->transform());
    panelObject->AddComponent<engine::RectTransform>();
    // Switched off before the panel component is added, so that the panel is still asleep when the
    // first test looks at it.
    panelObject->SetActive(false);
    panel = panelObject->AddComponent<CountingPanel>();
    auto* icon = scene.CreateObject("Icon", &panelObject->transform());
    icon->AddComponent<engine::RectTransform>();
    icon->AddComponent<engine::Image>();
    auto* hidden = scene.CreateObject("Hidden", &panelObject->transform());
    hidden->SetActive(false);
    hidden->AddComponent<engine::RectTransform>();
    hidden->AddComponent<engine::Text>();
    rt.ActivateScene(scene);
    rt.Frame(1.0f / 60);
  }
  engine::Runtime rt;
  // Members are initialized in declaration order, so rt has to stay above this reference.
  engine::Scene& scene = rt.CreateScene("GameScene");
  engine::GameObject* canvas = nullptr;
  engine::GameObject* panelObject = nullptr;
  CountingPanel* panel = nullptr;
};

TEST_F(PanelTest, AnInactivePanelIsRegisteredAndCachesItsGraphicsWhenItFirstWakes) {
  EXPECT_TRUE(UIManager::HasPanel<CountingPanel>());
  EXPECT_TRUE(panel->imagelist.empty()) << "not woken yet";
  UIManager::ShowPanel<CountingPanel>();
  EXPECT_TRUE(panel->ShowIng);
  EXPECT_EQ(panel->shows, 1) << "the base Show reaches an overridden LShow";
  EXPECT_EQ(panel->imagelist.size(), 1u);
  EXPECT_EQ(panel->textlist.size(), 1u) << "inactive texts are cached too";
  EXPECT_EQ(panel->rect, panelObject->GetComponent<engine::RectTransform>());
  panel->Hide();
  EXPECT_FALSE(panel->ShowIng);
  EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(PanelTest, DisplayOperationsSkipTheExcludedName) {
  panel->Show();
  panel->UIToScale(glm::vec3(2.0f), "Hidden");
  // The image sits on "Icon" and is scaled; the text sits on "Hidden", the excluded name, and
  // keeps scale 1.
  EXPECT_EQ(panel->imagelist[0]->transform().localScale(), glm::vec3(2.0f));
  EXPECT_EQ(panel->textlist[0]->transform().localScale(), glm::vec3(1.0f));
  bool done = false;
  panel->UIToColorTween(glm::vec4(0, 0, 0, 1), 0.1f, "", [&] { done = true; });
  // Ten frames of 1/60 s make about 0.167 s, enough for the 0.1 s tween to end and call back.
  rt.RunFrames(10, 1.0f / 60);
  EXPECT_TRUE(done);
  EXPECT_EQ(panel->imagelist[0]->color, glm::vec4(0, 0, 0, 1));
}

TEST_F(PanelTest, WorldPositionsMapOntoTheCanvasRectangle) {
  auto* ui = UIManager::Instance();
  // The world origin is in the camera's centre, so it lands in the middle of the screen: 540 / 2 =
  // 270 and 960 / 2 = 480.
  EXPECT_NEAR(ui->WorldToScreen({0, 0, 0}).x, 270.0f, 0.5f);
  EXPECT_NEAR(ui->WorldToScreen({0, 0, 0}).y, 480.0f, 0.5f);
  // The canvas is 1080x1920 units on a 540x960 screen; a world unit is 96 pixels.
  glm::vec2 p = ui->WorldToRect({1, 2, 0});
  // One world unit is 96 pixels, or 192 canvas units, so x = 1 gives 192 and y = 2 gives 384.
  EXPECT_NEAR(p.x, 192.0f, 1.0f);
  EXPECT_NEAR(p.y, 384.0f, 1.0f);
  // Canvas coordinates are measured from the centre, not from a corner, so the origin maps to
  // zero.
  glm::vec2 centre = ui->WorldToRect({0, 0, 0});
  EXPECT_NEAR(centre.x, 0.0f, 1.0f);
  EXPECT_NEAR(centre.y, 0.0f, 1.0f);
}

}  // namespace
