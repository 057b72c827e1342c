/*
 * Boots the game scene in the constructor and then lets a test drive it by stepping frames, since
 * nothing moves between calls unless Frames runs. The boot order matters: the mode, the service
 * overrides, the component types and the stored preferences are in place before the scene loads,
 * so its waking objects find them. Panels, managers and the model are reached through their global
 * access points and looked up afresh on each call. Taps and screenshots share one conversion from
 * a UI object to a screen point. The destructor puts back the static state that would otherwise
 * leak into the next test.
 */
#pragma once
// The shipped game scene, headless, booted at a chosen level for the home screen's path and the
// settings page: optionally a developer run, another level path list, or the player's store in
// a folder on disk. Taps go through the input path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameComponents.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/RgbaImage.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "frame/FuncManager.h"
#include "frame/GameManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "screens/HomePanel.h"
#include "screens/SelectLevel.h"
#include "screens/SettingPanel.h"
#include "services/DevelopADMoudle.h"
#include "services/SDKFactory.h"
#include "tests/support/TestSupport.h"
#include "tests/support/screens/GameSceneFixture.h"

namespace home_scene_test {

// Tests fill this with designated initializers, as in {.totalLevel = 5, .dev = true}. C++ wants
// those in declaration order, so moving a field can break callers.
struct Boot {
  int totalLevel = 5;
  int templateIndex = 0;  // 0: the total level number
  bool dev = false;
  std::shared_ptr<MainPanelLevelData> levelPath;  // none: the shipped one
  std::filesystem::path dataDir;                  // empty: in memory
  std::vector<std::pair<std::string, int>> prefs;  // stored before the scene loads
};

class HomeScene {
 public:
  explicit HomeScene(const Boot& b = {}) {
    engine::Application::SetDevMode(b.dev);
    // Replaces the factory's own choice before the scene loads, so the analytics are a recorder
    // made for the test.
    SDKFactory::Instance().dataAnalyticsOverride = [](DataAnalyticsSDK) {
      return std::make_unique<RecordingAnalytics>();
    };
    SDKFactory::Instance().adOverride = [](ADSDK) { return std::make_unique<DevelopADMoudle>(); };
    RegisterGameComponents(engine::ComponentRegistry::Global());
    // An empty dataDir selects the in-memory database. With a folder, player.db persists, so a
    // second boot on the same folder finds the other keys again, while the two level numbers below
    // are rewritten on each boot.
    auto& prefs =
        engine::PlayerStore::Install(b.dataDir.empty() ? engine::Database::kInMemory : b.dataDir / "player.db")
            .prefs();
    prefs.SetInt("TotalLevelNum", b.totalLevel);
    // The total may be stored as a damaged 0, but the template number is kept at 1 or more:
    // totalLevel 0 with templateIndex 0 stores 0 and max(0, 1) = 1.
    prefs.SetInt("ParentLevelNum", b.templateIndex > 0 ? b.templateIndex : std::max(b.totalLevel, 1));
    // Written last, so an entry that names one of the two level keys overrides the value from
    // above.
    for (const auto& [key, value] : b.prefs) prefs.SetInt(key, value);
    platform = &engine::EngineSystems::InstallHeadless(540, 960);
    test_support::DefineShippedMaterials();
    engine::SceneManager::LoadScene("GameScene");
    // Swapped in before the frames below are stepped, so whatever they draw from the level list
    // uses the test's one.
    if (b.levelPath) GlobalModelMgr::Instance()->LevelData = b.levelPath;
    Frames(3);
  }
  // The body runs before the members are destroyed, so the runtime still exists while the time
  // scale is reset.
  ~HomeScene() {
    engine::Application::SetDevMode(false);
    engine::Time::SetTimeScale(1.0f);
    GameManager::gameState = GameState::Ready;
  }
  HomeScene(const HomeScene&) = delete;
  HomeScene& operator=(const HomeScene&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::EngineSystems::Frame();
  }
  // Counts 60 frames to the second, drops the fraction and adds one so the span is fully passed:
  // 0.5 s gives 30 + 1 = 31 frames, and 0 s still gives one.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }

  HomePanel& Home() { return UIManager::GetPanel<HomePanel>(); }
  SelectLevel& Path() { return *Home().SelectLevel(); }
  SettingPanel& Settings() { return UIManager::GetPanel<SettingPanel>(); }
  LevelManager& Levels() { return FuncManager::GetManager<LevelManager>(); }
  IGlobalModel& Model() { return GlobalModelMgr::Instance()->GlobalModel(); }

  // Throws instead of returning null, so a renamed button ends the test with both names in the
  // message.
  static engine::Button& ButtonBelow(engine::Component& at, const std::string& name) {
    engine::Button* b = SearchUtils::LFirstOrDefault<engine::Button>(&at.transform(), name, true);
    if (!b) throw std::runtime_error("no button " + name + " below " + at.gameObject().name());
    return *b;
  }
  // The screen point (pixels, bottom-left) in the middle of a UI object.
  static glm::vec2 ScreenOf(engine::Component& ui) {
    glm::vec3 corners[4];
    ui.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so half their sum is the centre: (100, 200) and (300, 260)
    // give (200, 230).
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
  }
  void Tap(engine::Component& ui) {
    // Taken once, before the press, so the release lands on the same point even if the object
    // moves or scales while pressed.
    const glm::vec2 p = ScreenOf(ui);
    engine::Input::QueuePointer({engine::PointerPhase::Down, p});
    // Press and release are each given a frame of their own, so the UI sees a button held and then
    // let go.
    Frames(1);
    engine::Input::QueuePointer({engine::PointerPhase::Up, p});
    Frames(1);
  }

  // Writes the screen as `name`.png into $RINGSORT_SCREENSHOTS (else a temporary folder) and
  // reads it back.
  engine::RgbaImage Shot(const std::string& name) {
    Frames(2);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ringsort-screens";
    // A variable that is set but empty counts as unset and leaves the temporary folder in use.
    if (const char* env = std::getenv("RINGSORT_SCREENSHOTS"); env && *env) dir = env;
    const std::filesystem::path file = dir / (name + ".png");
    EXPECT_TRUE(platform->Screenshot(file.string())) << file;
    auto image = engine::RgbaImage::Load(file);
    EXPECT_TRUE(image.has_value()) << file;
    // ASSERT macros cannot be used in a function that returns a value, so a failed load is
    // recorded by the EXPECT above and a 1 by 1 image stands in for the missing one.
    return image ? *image : engine::RgbaImage(1, 1);
  }
  // The screenshot pixel (origin top-left) under the middle of a UI object.
  static glm::u8vec4 PixelOf(const engine::RgbaImage& shot, engine::Component& ui) {
    const glm::vec2 p = ScreenOf(ui);
    // Screen points count y upwards and image rows downwards, so y is flipped against the 960
    // pixel height given to InstallHeadless: y 0 is row 959, y 415 is row 544.
    return shot.At(static_cast<int>(p.x), 960 - 1 - static_cast<int>(p.y));
  }
  // Compares red, green and blue only; alpha is ignored. `want` holds 0 to 1 and is scaled to
  // bytes: 0.5 becomes 128, so the default tolerance accepts 114 to 142.
  static ::testing::AssertionResult Near(glm::u8vec4 got, glm::vec4 want, int tolerance = 14) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(int(got[i]) - int(std::lround(want[i] * 255.0f))) > tolerance)
        return ::testing::AssertionFailure()
               << "pixel (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") is not near ("
               << want.r * 255 << ", " << want.g * 255 << ", " << want.b * 255 << ")";
    return ::testing::AssertionSuccess();
  }

  // Declared first, so it exists before the constructor body installs anything and is destroyed
  // after the log tap.
  engine::Runtime runtime;
  test_support::LogTap log;
  engine::Platform* platform = nullptr;
};

}  // namespace home_scene_test
