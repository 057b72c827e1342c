// The screens as the shipped game scene lays them out, drawn headless: the home screen, the
// pages of the tab bar, the settings page, the HUD with a toast, and the way home. Each screen
// is written as a PNG to $RINGSORT_SCREENSHOTS (else a folder in the temporary directory) for
// a look, and a few pixels of each are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/RgbaImage.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/ConfigAssets.h"
#include "app/GameComponents.h"
#include "frame/GameManager.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "screens/HintTextPanel.h"
#include "screens/HomePanel.h"
#include "screens/LeaderboardPanel.h"
#include "screens/LevelPanel.h"
#include "screens/MenuPanel.h"
#include "screens/SettingPanel.h"
#include "screens/ShopPanel.h"
#include "services/DevelopADMoudle.h"
#include "services/SDKFactory.h"
#include "tests/support/screens/GameSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// A variable that is missing or empty falls through to the temporary folder.
std::filesystem::path ShotFolder() {
  if (const char* dir = std::getenv("RINGSORT_SCREENSHOTS"); dir && *dir) return dir;
  return std::filesystem::temp_directory_path() / "ringsort-screens";
}

// Booting is a separate call instead of part of the constructor, because the stored level decides
// where the game starts and each test needs another one.
class ShippedScreens : public ::testing::Test {
 protected:
  // The overrides and the stored level come before LoadScene, which reads them while the scene
  // starts up.
  void Boot(int totalLevel) {
    SDKFactory::Instance().dataAnalyticsOverride = [](DataAnalyticsSDK) {
      return std::make_unique<RecordingAnalytics>();
    };
    SDKFactory::Instance().adOverride = [](ADSDK) { return std::make_unique<DevelopADMoudle>(); };
    RegisterGameComponents(engine::ComponentRegistry::Global());
    engine::PlayerStore::Install(engine::Database::kInMemory)
        .prefs()
        .SetInt("TotalLevelNum", totalLevel);
    platform_ = &engine::EngineSystems::InstallHeadless(540, 960);
    test_support::DefineShippedMaterials();
    engine::SceneManager::LoadScene("GameScene");
    Frames(3);
  }
  // The static game state would otherwise reach the next test as this one left it.
  ~ShippedScreens() override { GameManager::gameState = GameState::Ready; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::EngineSystems::Frame();
  }
  engine::Button& ButtonNamed(BaseUIManager& panel, const char* name) {
    // Finds the button by object name below one panel, so equal names on other panels do not get
    // in the way.
    engine::Button* b =
        SearchUtils::LFirstOrDefault<engine::Button>(&panel.transform(), name, true);
    // Throwing ends the test with the missing name in the message, where a null reference would
    // crash the whole run.
    if (!b)
      throw std::runtime_error(std::string("no button ") + name + " below " +
                               panel.gameObject().name());
    return *b;
  }
  // Writes the screen as `name`.png and reads it back.
  engine::RgbaImage Shot(const std::string& name) {
    // The picture must show the state after the last press, so two more frames are drawn first.
    Frames(2);
    const std::filesystem::path file = ShotFolder() / (name + ".png");
    EXPECT_TRUE(platform_->Screenshot(file.string())) << file;
    auto image = engine::RgbaImage::Load(file);
    EXPECT_TRUE(image.has_value()) << file;
    return image ? *image : engine::RgbaImage(1, 1);
  }
  // Roughly the colour given, in a screenshot pixel.
  static ::testing::AssertionResult Near(glm::u8vec4 got, glm::u8vec4 want, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(int(got[i]) - int(want[i])) > tolerance)
        return ::testing::AssertionFailure()
               << "pixel (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
               << ") is not near (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
               << ")";
    return ::testing::AssertionSuccess();
  }

  engine::Runtime runtime_;
  // Listens from the fixture's construction on, so errors logged during Boot() also fail the last
  // check of a test.
  test_support::LogTap log_;
  engine::Platform* platform_ = nullptr;
};

const glm::u8vec4 kHomeSky{0x8E, 0xD1, 0xFC, 255};
const glm::u8vec4 kPlayGreen{0x4C, 0xD9, 0x64, 255};
const glm::u8vec4 kShopBack{0xFF, 0xE3, 0xA3, 255};
const glm::u8vec4 kLeagueBack{0xC3, 0xB5, 0xFF, 255};

// One walk through the screens in which each step starts from the page the previous one left, so
// the order of the presses matters.
TEST_F(ShippedScreens, TheHomeScreenItsPagesAndTheHudAreWired) {
  Boot(5);
  auto& home = UIManager::GetPanel<HomePanel>();
  auto& menu = UIManager::GetPanel<MenuPanel>();
  auto& hud = UIManager::GetPanel<LevelPanel>();
  ASSERT_TRUE(home.isInit);
  ASSERT_EQ(menu.menuBtns.size(), 3u);
  ASSERT_NE(home.SelectLevel(), nullptr);
  // The play button has to show the stored level, not a text left in the scene.
  EXPECT_EQ(home.SelectLevel()->playBtn->levelText->text, "Level 5");

  engine::RgbaImage shot = Shot("home");
  // Positions count from the top left of the 540x960 picture. This pixel is looked at again once
  // the level is showing.
  EXPECT_TRUE(Near(shot.At(100, 420), kHomeSky)) << "the sky of the home screen";
  EXPECT_TRUE(Near(shot.At(390, 545), kPlayGreen)) << "the play button";

  menu.GetMenuBtn(MenuPanelBtnType::Shop)->m_Btn->Press();
  // Gives the page change time to finish; a picture taken earlier could show two pages mixed.
  Frames(20);
  shot = Shot("shop");
  EXPECT_TRUE(UIManager::GetPanel<ShopPanel>().ShowIng);
  EXPECT_TRUE(Near(shot.At(270, 600), kShopBack));

  menu.GetMenuBtn(MenuPanelBtnType::LeaderBoard)->m_Btn->Press();
  Frames(20);
  shot = Shot("leaderboard");
  EXPECT_TRUE(UIManager::GetPanel<LeaderboardPanel>().ShowIng);
  EXPECT_TRUE(Near(shot.At(270, 600), kLeagueBack));

  // Back to the home tab first, because the play button pressed further down belongs to that page.
  menu.GetMenuBtn(MenuPanelBtnType::Home)->m_Btn->Press();
  Frames(20);
  UIManager::Instance()->settingBtn->GetComponent<engine::Button>()->Press();
  auto& settings = UIManager::GetPanel<SettingPanel>();
  EXPECT_TRUE(settings.ShowIng);
  Frames(12);  // the fade in; the page takes no taps before it ends
  Shot("settings");
  ButtonNamed(settings, "CloseBtn").Press();
  // Checked without running a frame: the page counts as closed from the press on, even while it is
  // still fading out.
  EXPECT_FALSE(settings.ShowIng);

  ButtonNamed(home, "PlayBtn").Press();
  // The press starts the level within the call, so the state, the hidden home page and the HUD
  // text are all checked before another frame runs.
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_FALSE(home.ShowIng);
  EXPECT_EQ(hud.LevelBarPanel()->levelNumText->text, "Level 5");
  // The toast is put up for the picture only; no pixel of it is checked.
  UIManager::GetPanel<HintTextPanel>().ShowText("道具次数用光！");
  Frames(20);
  shot = Shot("level");
  // Means something because the same pixel was sky in the first picture; still finding sky would
  // mean that the home screen covers the level.
  EXPECT_FALSE(Near(shot.At(100, 420), kHomeSky)) << "the level, not the home screen";

  ButtonNamed(hud, "HomeBtn").Press();
  Frames(5);
  shot = Shot("home-over-level");
  EXPECT_TRUE(home.ShowIng);
  // The play button must be back at the very pixel where the first picture showed it.
  EXPECT_TRUE(Near(shot.At(390, 545), kPlayGreen));
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
}

// The counterpart to the walk from level 5: no home screen at the start and a leaderboard tab that
// does not open.
TEST_F(ShippedScreens, BelowTheUnlockLevelTheGameStartsInTheLevelAndShowsTheLockedLeague) {
  Boot(1);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_FALSE(UIManager::GetPanel<HomePanel>().ShowIng);
  Shot("level1");
  // The game began in the level, so the home button is what brings up the tab bar's screen for the
  // next press.
  ButtonNamed(UIManager::GetPanel<LevelPanel>(), "HomeBtn").Press();
  auto& menu = UIManager::GetPanel<MenuPanel>();
  menu.GetMenuBtn(MenuPanelBtnType::LeaderBoard)->m_Btn->Press();
  Frames(25);
  Shot("league-locked");
  // The press on the locked tab must not stick: after the wait the home tab is still, or again,
  // the current one.
  EXPECT_EQ(menu.CurrentMenuBtn(), menu.GetMenuBtn(MenuPanelBtnType::Home));
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
}

}  // namespace
