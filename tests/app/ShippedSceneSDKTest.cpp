// The shipped game scene asks for the release modules and creates them before its first level
// starts; a test swaps them for its own through the factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "app/GameComponents.h"
#include "frame/LevelManager.h"
#include "services/DevelopADMoudle.h"
#include "services/SDKFactory.h"
#include "services/SDKManager.h"
#include "tests/support/screens/GameSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(ShippedSceneSDK, TheGameSceneAsksForTheReleaseModulesBeforeItsFirstLevel) {
  engine::Runtime runtime;
  engine::EngineSystems::InstallWithoutPlatform();
  // Records both kinds of request in one list, in order. Ad kinds are shifted by 100 to keep the
  // two enums apart: an ad kind of 2 is stored as 102.
  std::vector<int> asked;
  RecordingAnalytics* analytics = nullptr;
  SDKFactory::Instance().dataAnalyticsOverride = [&](DataAnalyticsSDK kind) {
    asked.push_back(static_cast<int>(kind));
    auto module = std::make_unique<RecordingAnalytics>();
    // Taken before ownership passes to the caller, so the pointer is good only while that module
    // lives. It stays null if the scene never asks.
    analytics = module.get();
    return module;
  };
  SDKFactory::Instance().adOverride = [&](ADSDK kind) {
    asked.push_back(100 + static_cast<int>(kind));
    return std::make_unique<DevelopADMoudle>();
  };

  RegisterGameComponents(engine::ComponentRegistry::Global());
  engine::PlayerStore::Install(engine::Database::kInMemory);
  test_support::DefineShippedMaterials();
  // Has to exist before the scene loads, since the lines searched below are logged during
  // start-up.
  test_support::LogTap log;
  engine::SceneManager::LoadScene("GameScene");
  runtime.RunFrames(3);

  // Comparing the whole list checks the kinds, their order and that each was asked for just once.
  EXPECT_EQ(asked, (std::vector<int>{static_cast<int>(DataAnalyticsSDK::Corvane), 100 + static_cast<int>(ADSDK::MaxAd)}));
  ASSERT_NE(analytics, nullptr);
  ASSERT_FALSE(analytics->calls.empty());
  // The start of level 1 is the first call this module received, so it existed by the time the
  // level began.
  EXPECT_EQ(analytics->calls[0].what, "started");
  EXPECT_EQ(analytics->calls[0].level, 1);
  for (const auto& [level, msg] : log.lines)
    EXPECT_EQ(msg.find("before the analytics module was created"), std::string::npos) << msg;
  EXPECT_TRUE(SDKManager::Instance().IsReady());
}

}  // namespace
