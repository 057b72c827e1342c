// The booster bar and its purchase popup in the shipped game scene, driven through the real
// pointer and drawn headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/RgbaImage.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FuncManager.h"
#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/UIManager.h"
#include "puzzle/FuncBtnBase.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/SecondLvFuncPanel.h"
#include "puzzle/SlotMgr.h"
#include "services/CoinManager.h"
#include "services/DevelopADMoudle.h"
#include "services/SDKFactory.h"
#include "tests/support/TestSupport.h"
#include "tests/support/services/RecordingAnalytics.h"

namespace {

// The bar and popup as the shipped game scene lays them out, driven through the real pointer
// and drawn headless (PNGs in $RINGSORT_SCREENSHOTS, else a temporary folder).
class ShippedBoosterBar : public ::testing::Test {
 protected:
  // The factory overrides, the registered components and the stored level must be in place before
  // LoadScene, because the scene asks for its modules and starts its level from them.
  ShippedBoosterBar() {
    SDKFactory::Instance().dataAnalyticsOverride = [](DataAnalyticsSDK) {
      return std::make_unique<RecordingAnalytics>();
    };
    SDKFactory::Instance().adOverride = [](ADSDK) { return std::make_unique<DevelopADMoudle>(); };
    RegisterGameComponents(engine::ComponentRegistry::Global());
    // With level 1 stored the scene goes straight into play, so the bar can be tapped without
    // passing through the home screen.
    engine::PlayerStore::Install(engine::Database::kInMemory).prefs().SetInt("TotalLevelNum", 1);
    platform_ = &engine::EngineSystems::InstallHeadless(540, 960);
    test_support::DefineShippedMaterials();
    engine::SceneManager::LoadScene("GameScene");
    Frames(30);
  }
  // The game state is static and outlives the fixture; left at Playing it would carry over into
  // the next test.
  ~ShippedBoosterBar() override { GameManager::gameState = GameState::Ready; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::EngineSystems::Frame();
  }
  // A tap through the platform's pointer on the middle of a UI object (an overlay canvas's
  // world units are screen pixels).
  void TapUi(engine::Component& target) {
    // The point is taken once, so the release lands where the press did even if the press moves or
    // hides the target.
    const glm::vec2 at(target.transform().position());
    engine::Input::QueuePointer({engine::PointerPhase::Down, at});
    Frames(1);
    engine::Input::QueuePointer({engine::PointerPhase::Up, at});
    Frames(1);
  }
  engine::RgbaImage Shot(const std::string& name) {
    // Lets the latest changes reach the drawn frame before it is captured.
    Frames(2);
    const char* dir = std::getenv("RINGSORT_SCREENSHOTS");
    const std::filesystem::path folder =
        dir && *dir ? std::filesystem::path(dir)
                    : std::filesystem::temp_directory_path() / "ringsort-screens";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(platform_->Screenshot(file.string())) << file;
    auto image = engine::RgbaImage::Load(file);
    EXPECT_TRUE(image.has_value()) << file;
    // A function that returns a value cannot use ASSERT, so a failed load is recorded above and a
    // one-pixel picture stands in for it.
    return image ? *image : engine::RgbaImage(1, 1);
  }
  // Compares red, green and blue and leaves alpha out. With a tolerance of 14 a wanted 0x4C (76)
  // accepts 62 to 90.
  static bool Near(glm::u8vec4 got, glm::u8vec4 want, int tolerance = 14) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(int(got[i]) - int(want[i])) > tolerance) return false;
    return true;
  }
  // The window pixel (origin top-left) at the middle of a UI object.
  static glm::ivec2 Pixel(engine::Component& target, float window_height = 960.0f) {
    // World y runs upwards and picture rows downwards, so y = 100 in a window 960 high becomes row
    // 860.
    const glm::vec3 p = target.transform().position();
    return {static_cast<int>(p.x), static_cast<int>(window_height - p.y)};
  }

  engine::Runtime runtime_;
  // Constructed before the constructor's body runs, so errors logged while the scene loads count
  // in the test's final check too.
  test_support::LogTap log_;
  engine::Platform* platform_ = nullptr;
};

// Buys one booster with coins and then another with a video; the coins left by the first purchase
// decide which button the second one can use.
TEST_F(ShippedBoosterBar, LevelOneShowsTwoBoostersAndTheCoinPurchaseWorksThroughThePointer) {
  ASSERT_EQ(GameManager::gameState, GameState::Playing);
  auto& bar = UIManager::GetPanel<FuncBtnPanel>();
  ASSERT_TRUE(bar.isInit);
  ASSERT_EQ(bar.funcBtnBases.size(), 3u);
  FuncBtnBase* add = bar.GetFuncBtn(ButtonType::AddSlot);
  FuncBtnBase* clear = bar.GetFuncBtn(ButtonType::ClearSlot);
  FuncBtnBase* pliers = bar.GetFuncBtn(ButtonType::Pliers);
  ASSERT_TRUE(add && clear && pliers && bar.secondLvFuncPanel);
  EXPECT_FALSE(pliers->gameObject().activeInHierarchy()) << "no chains in a band level";
  EXPECT_EQ(add->canUsedCountText->text, "0/1");
  EXPECT_TRUE(add->noPropImage->gameObject().activeInHierarchy());

  engine::RgbaImage shot = Shot("booster-bar");
  // In picture pixels, so this is 40 to the left of the button's middle and 10 above it.
  const glm::ivec2 face = Pixel(*add->m_Btn) + glm::ivec2(-40, -10);
  EXPECT_TRUE(Near(shot.At(face.x, face.y), {0x4C, 0xD9, 0x64, 255}))
      << "the AddSlot face is drawn";

  // Enough for one purchase but not for two: the price of 50 leaves 10.
  CoinManager::Instance()->SetCoin(60);
  auto* level =
      dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage());
  // Counted before the purchase, which must add exactly one slot.
  const size_t slots = level->SlotMgr()->TotalSlotList().size();
  TapUi(*add->m_Btn);
  Frames(15);
  // Both boosters share this popup, so the reference stays in use for the second purchase and the
  // title tells which booster it is showing.
  SecondLvFuncPanel& popup = *bar.secondLvFuncPanel;
  ASSERT_TRUE(popup.isOpen());
  EXPECT_EQ(popup.titleText->text, "Add Slot");
  EXPECT_TRUE(popup.shareBtn->interactable());
  shot = Shot("booster-popup");
  const glm::ivec2 corner{20, 20};
  // Only rules out the bare background colour at full brightness; how dark the dimming is stays
  // open.
  EXPECT_FALSE(Near(shot.At(corner.x, corner.y), {0xF6, 0xD9, 0xA8, 255}))
      << "the background is dimmed";

  TapUi(*popup.shareBtn);
  Frames(15);
  EXPECT_FALSE(popup.isOpen());
  EXPECT_EQ(CoinManager::Instance()->Coin(), 10.0f);
  EXPECT_EQ(level->SlotMgr()->TotalSlotList().size(), slots + 1);
  // One use of one is spent, so the button goes dead and the booster cannot be bought twice in
  // this level.
  EXPECT_EQ(add->canUsedCountText->text, "1/1");
  EXPECT_FALSE(add->m_Btn->interactable());
  Shot("booster-bar-used");

  // 10 coins left: the video, which the development ad module grants before it returns.
  TapUi(*clear->m_Btn);
  Frames(15);
  ASSERT_TRUE(popup.isOpen());
  EXPECT_EQ(popup.titleText->text, "Clear Slots");
  // This is the button that paid with coins above. At 10 coins it is disabled, and the video is
  // the way left.
  EXPECT_FALSE(popup.shareBtn->interactable());
  ASSERT_TRUE(popup.adBtn->interactable());
  TapUi(*popup.adBtn);
  Frames(15);
  EXPECT_FALSE(popup.isOpen());
  // A request still marked as running after the grant would mean that the popup never finished it.
  EXPECT_FALSE(popup.requestRunning());
  EXPECT_EQ(clear->canUsedCountText->text, "1/1");
  // The booster was paid for with the video, so the balance must not move.
  EXPECT_EQ(CoinManager::Instance()->Coin(), 10.0f);
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
}

}  // namespace
