// The persistence facade's key rule and the cooldown clock.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/DataStorage.h"
#include "frame/TimelimitedRefresh.h"

namespace {

// Gives each test an in-memory store, an active scene named GameScene and a clock that stands
// still until the test moves it.
class DataStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerStore::Install(engine::Database::kInMemory);
    rt.ActivateScene(rt.CreateScene("GameScene"));
    // The source reads now on each call, so a line such as now += 100 moves the clock for the code
    // under test. It captures the fixture, so TearDown must reset the source before the fixture is
    // destroyed.
    engine::Clock::SetSource([this] { return now; });
  }
  void TearDown() override { engine::Clock::ResetSource(); }
  engine::Runtime rt;
  engine::DateTime now = engine::DateTime::FromUtc(2026, 3, 28, 12, 0, 0);
};

TEST_F(DataStorageTest, TheKeyRulePrefixesTheSceneNameOnlyWhenNotShared) {
  EXPECT_EQ(DataStorage::GetInt("TotalLevelNum", 1, true), 1) << "fresh install";
  DataStorage::SaveInt("TotalLevelNum", 7, true);
  EXPECT_EQ(DataStorage::GetInt("TotalLevelNum", 1, true), 7);
  DataStorage::SaveInt("Coins", 3, false);
  auto& prefs = engine::PlayerStore::Current().prefs();
  // A key that is not shared is the scene name and the key joined with no separator: GameScene and
  // Coins give GameSceneCoins.
  EXPECT_EQ(prefs.GetInt("GameSceneCoins", -1), 3);
  EXPECT_FALSE(prefs.HasKey("Coins"));
  // HasData takes the full stored key and adds no prefix, while DeleteData below takes the bare
  // key and the shared flag.
  EXPECT_TRUE(DataStorage::HasData("GameSceneCoins"));
  DataStorage::DeleteData("Coins", false);
  EXPECT_FALSE(DataStorage::HasData("GameSceneCoins"));
  DataStorage::SaveFloat("TotalMoney", 12.5f, true);
  EXPECT_FLOAT_EQ(DataStorage::GetFloat("TotalMoney", 0, true), 12.5f);
  EXPECT_EQ(DataStorage::GetString("PlayerName", "Guest", true), "Guest");
}

TEST_F(DataStorageTest, SaveFileValuesRoundTripUnderTheKeyRule) {
  DataStorage::SaveData_File<bool>("Flag", true, true);
  DataStorage::SaveData_File<int>("Count", 4, false);
  DataStorage::SaveData_File<engine::DateTime>("When", now, true);
  EXPECT_TRUE(DataStorage::GetData_File<bool>("Flag", false, true));
  EXPECT_EQ(DataStorage::GetData_File<int>("Count", 0, false), 4);
  EXPECT_TRUE(DataStorage::HasData_File("GameSceneCount"));
  EXPECT_EQ(DataStorage::GetData_File<engine::DateTime>("When", {}, true), now);
  DataStorage::DeleteData_File("Flag", true);
  EXPECT_FALSE(DataStorage::GetData_File<bool>("Flag", false, true));
}

TEST_F(DataStorageTest, SetActiveFollowsTheStoredFlag) {
  auto* go = rt.activeScene()->CreateObject("Door");
  int ran = 0;
  DataStorage::SetActive(go, "Unlock", [&] { ++ran; });
  EXPECT_FALSE(go->activeSelf());
  // The flag's key is the given prefix followed by the object's name, Unlock and Door, stored as
  // shared. Without it the object is switched off and the callback is not run.
  DataStorage::SaveInt("UnlockDoor", 1, true);
  DataStorage::SetActive(go, "Unlock", [&] { ++ran; });
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(ran, 1);
}

TEST_F(DataStorageTest, CooldownsCountElapsedRealTime) {
  auto& clock = TimelimitedRefresh::Instance();
  EXPECT_DOUBLE_EQ(clock.CheckTimelimitedRefresh("Heart", 300), 300) << "an absent key reads as now";
  clock.SaveLastTime("Heart");
  now += 100;
  EXPECT_NEAR(clock.CheckTimelimitedRefresh("Heart", 300), 200, 1e-6);
  now += 300;
  // 400 s have passed since the save, so 300 - 400 gives -100: the remaining time is not clamped
  // at zero.
  EXPECT_NEAR(clock.CheckTimelimitedRefresh("Heart", 300), -100, 1e-6);
}

TEST_F(DataStorageTest, ACooldownIgnoresATimeZoneChange) {
  auto& clock = TimelimitedRefresh::Instance();
  const char* old = std::getenv("TZ");
  // Copied at once, because setenv may invalidate the text getenv returned. Afterwards old serves
  // only to tell whether TZ was set.
  std::string saved = old ? old : "";
  setenv("TZ", "America/New_York", 1);
  tzset();
  clock.SaveLastTime("League");
  now += 3600;
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  // One hour of two has passed. The two zones are 13 hours apart on this date, so a stored local
  // wall time would miss by 46800 s.
  EXPECT_NEAR(clock.CheckTimelimitedRefresh("League", 7200), 3600, 1e-6);
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(DataStorageTest, DailyRefreshTurnsAfterTheNextLocalMidnightPlusADay) {
  // With the zone at UTC, local midnight coincides with the FromUtc times below.
  setenv("TZ", "UTC", 1);
  tzset();
  auto& clock = TimelimitedRefresh::Instance();
  struct Case {
    int hour, minute;
    double turnsAfterSeconds;
  };
  // Saved at 23:59 it turns just after the following midnight; saved at 00:01, almost a day later.
  for (Case c : {Case{23, 59, 60.0}, Case{0, 1, 24 * 3600.0 - 60}}) {
    now = engine::DateTime::FromUtc(2026, 5, 10, c.hour, c.minute, 0);
    clock.SaveLastTime("Daily");
    // Looks one second before the turn and one second after it, leaving the exact instant open.
    // For 23:59 these are 23:59:59 and 00:00:01.
    now += c.turnsAfterSeconds - 1;
    EXPECT_FALSE(clock.CheckDailyRefresh("Daily")) << c.hour << ":" << c.minute;
    now += 2;
    EXPECT_TRUE(clock.CheckDailyRefresh("Daily")) << c.hour << ":" << c.minute;
  }
  unsetenv("TZ");
  tzset();
}

}  // namespace
