// The release analytics module over our publisher stand-in: one JSON line per event in the
// data folder, the level events of a real game flow with the total level number, a capped
// file, and a game that never hears of a failed write.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "services/CorvaneModule.h"
#include "services/PublisherAnalytics.h"
#include "services/SDKManager.h"
#include "tests/services/SDKTestSupport.h"
#include "tests/support/frame/FrameSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using sdk_test::Events;
using sdk_test::TempDir;

class AnalyticsFile : public ::testing::Test {
 protected:
  // Once the test's runtime stands: the writer belongs to it.
  void WriteToTheTestFolder() { PublisherAnalytics::Instance().SetDirectory(dir.path()); }
  std::filesystem::path File() const { return dir.path() / PublisherAnalytics::kFileName; }
  TempDir dir;
};

TEST_F(AnalyticsFile, ALevelWonThenLostAndRestartedWritesItsEventsWithTheTotalLevelNumber) {
  FrameSceneFixture f;
  WriteToTheTestFolder();
  SDKManager::Instance().Init(DataAnalyticsSDK::Corvane, ADSDK::None, nullptr);
  f.Start();
  GlobalModelMgr::Instance()->GlobalModel().TotalLevelNum().SetValue(7);
  ASSERT_TRUE(f.levelManager->LoadLevel());
  f.gameManager->ChangeGameState(GameState::Completed);  // the counters move on to 8
  f.gameManager->ChangeGameState(GameState::Fail);       // a loss on level 8
  f.levelManager->RestartLevel();                        // played again

  const std::vector<engine::Json> events = Events(File());
  std::vector<std::pair<std::string, engine::Json>> got;
  for (const auto& e : events) got.emplace_back(e.at("event").get<std::string>(), e.at("level"));
  const std::vector<std::pair<std::string, engine::Json>> want = {{"game_start", nullptr},
                                                                  {"level_start", 7},
                                                                  {"level_complete", 7},
                                                                  {"level_fail", 8},
                                                                  {"level_start", 8}};
  EXPECT_EQ(got, want);
  for (const auto& e : events) {
    EXPECT_EQ(e.at("session"), PublisherAnalytics::Instance().session());
    EXPECT_FALSE(e.at("time").get<std::string>().empty());
    EXPECT_TRUE(e.contains("placement"));
  }
  EXPECT_EQ(events[3].at("extra").at("missionType"), "Level");
  EXPECT_EQ(events[3].at("extra").at("missionName"), "Level");
}

TEST_F(AnalyticsFile, TheFileIsCappedAndKeepsTheNewestLines) {
  engine::Runtime runtime;
  WriteToTheTestFolder();
  PublisherAnalytics& sdk = PublisherAnalytics::Instance();
  sdk.maxBytes = 600;
  for (int i = 1; i <= 30; ++i) sdk.Send("level_start", i);
  const auto current = Events(File());
  const auto older = Events(dir.path() / "analytics.1.ndjson");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_LE(std::filesystem::file_size(File()), 600u);
  EXPECT_EQ(current.back().at("level"), 30);
  // The two files hold the newest lines without a gap.
  EXPECT_EQ(older.back().at("level").get<int>() + 1, current.front().at("level").get<int>());
}

TEST_F(AnalyticsFile, OutsideTextStaysInsideItsField) {
  engine::Runtime runtime;
  WriteToTheTestFolder();
  const std::string placement = "bad\"}\n{\"event\":\"x\xff";
  PublisherAnalytics::Instance().Send("rewarded_video_shown", 2, placement);
  const auto events = Events(File());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("event"), "rewarded_video_shown");
  EXPECT_EQ(events[0].at("placement").get<std::string>().substr(0, 9), "bad\"}\n{\"e");
}

TEST_F(AnalyticsFile, AFailedWriteNeverReachesTheGameAndIsLoggedOnce) {
  engine::Runtime runtime;
  WriteToTheTestFolder();
  std::ofstream(dir.path() / "plain").put('x');
  PublisherAnalytics& sdk = PublisherAnalytics::Instance();
  sdk.SetDirectory(dir.path() / "plain" / "sub");  // below a file: no folder can be made
  test_support::LogTap log;
  const int dropped = sdk.droppedCount();
  CorvaneModule module;
  int ready = 0;
  EXPECT_NO_THROW(module.Init([&] { ++ready; }));
  EXPECT_NO_THROW(module.NotifyLevelStarted(1, nullptr));
  EXPECT_NO_THROW(module.LevelFail(1, "Level", "Level", ""));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(sdk.droppedCount(), dropped + 3);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("plain"), std::string::npos) << log.Errors()[0];
}

TEST_F(AnalyticsFile, WithTheSaveInMemoryNothingIsWrittenAndNothingFails) {
  engine::Runtime runtime;
  engine::PlayerStore::Install(engine::Database::kInMemory);
  test_support::LogTap log;
  PublisherAnalytics::Instance().Send("game_start", std::nullopt);
  EXPECT_TRUE(PublisherAnalytics::Instance().FilePath().empty());
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AnalyticsFile, TheWrittenSaveFolderIsTheDefault) {
  engine::Runtime runtime;
  engine::PlayerStore::Install(dir.path() / "player.db");
  PublisherAnalytics::Instance().Send("game_start", std::nullopt);
  EXPECT_EQ(Events(File()).size(), 1u);
}

// Mended: the start counter of a mission type lives under its own prefix, so a mission type
// that happens to be the name of another preference leaves that preference alone.
TEST_F(AnalyticsFile, TheStartCountOfAMissionTypeIsKeptApartFromOtherPreferences) {
  engine::Runtime runtime;
  WriteToTheTestFolder();
  engine::PrefStore& prefs = engine::PlayerStore::Install(engine::Database::kInMemory).prefs();
  prefs.SetInt("TotalLevelNum", 12);
  CorvaneModule module;
  module.NotifyLevelStarted(1, "TotalLevelNum", 5);
  module.NotifyLevelStarted(1, "TotalLevelNum", 5);
  EXPECT_EQ(prefs.GetInt("TotalLevelNum", -1), 12);
  EXPECT_EQ(prefs.GetInt(CorvaneModule::MissionCountKey("TotalLevelNum"), -1), 7);
  const auto events = Events(File());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("extra").at("missionName"), "6");
  EXPECT_EQ(events[1].at("extra").at("missionName"), "7");
}

// A start count read back out of range (edited, or at the top of the int range) is put right
// before it is counted on, never overflowing.
TEST_F(AnalyticsFile, AStartCountOutOfRangeIsPutRightBeforeItCountsOn) {
  struct Case {
    int stored;
    const char* next;
  };
  for (const Case c : {Case{-40, "1"}, Case{std::numeric_limits<int>::max(), "1000000000"}}) {
    SCOPED_TRACE(c.stored);
    engine::Runtime runtime;
    WriteToTheTestFolder();
    engine::PrefStore& prefs = engine::PlayerStore::Install(engine::Database::kInMemory).prefs();
    const std::string key = CorvaneModule::MissionCountKey("Level");
    prefs.SetInt(key, c.stored);
    CorvaneModule module;
    module.NotifyLevelStarted(1, "Level", 0);
    const auto events = Events(File());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().at("extra").at("missionName"), c.next);
    EXPECT_EQ(std::to_string(prefs.GetInt(key, -1)), c.next);
  }
}

TEST_F(AnalyticsFile, TheRewardedVideoShownEventCarriesPlacementAndLevel) {
  engine::Runtime runtime;
  WriteToTheTestFolder();
  test_support::LogTap log;
  CorvaneModule module;
  module.RewardVideoShow("PelmoreGamesbox_unlock", 4);
  module.RewardVideoShow("PelmoreGamesrevive", std::nullopt);
  const auto events = Events(File());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("placement"), "PelmoreGamesbox_unlock");
  EXPECT_EQ(events[0].at("level"), 4);
  EXPECT_EQ(events[0].at("extra").at("network"), "unknown");
  EXPECT_TRUE(events[1].at("level").is_null());
  bool logged = false;
  for (const auto& [level, msg] : log.lines) logged |= msg == "CorvaneModule:RewardVideoShow:PelmoreGamesrevive,level:";
  EXPECT_TRUE(logged);
}

}  // namespace
