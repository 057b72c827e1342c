// What the game reads back from the store is checked: a value out of its range is logged, put
// right and written back. Values kept in memory beside the store follow a rolled-back
// transaction back to what the save holds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/StoreError.h"
#include "frame/CoinCon.h"
#include "frame/DataStorage.h"
#include "frame/NameCode.h"
#include "frame/_GlobalModel.h"

namespace {

constexpr int kTop = GlobalModel::kMaxLevelNum;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Gives each test a fresh in-memory store and fresh models, so no key or cached value passes from
// one test to the next.
class StoredValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is installed before the models are reset and used, because the models take their
    // starting values from it.
    engine::PlayerStore::Install(engine::Database::kInMemory);
    rt.ActivateScene(rt.CreateScene("GameScene"));
    _GlobalModel::Reset();
    CoinCon::Reset();
    previous = engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
      // Lower levels are ignored, so an empty list means that no value had to be corrected.
      if (level >= engine::LogLevel::Warning) warnings.push_back(text);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be removed before the fixture goes away.
    engine::Log::SetSink(std::move(previous));
    _GlobalModel::Reset();
    CoinCon::Reset();
  }
  static engine::PrefStore& Prefs() { return engine::PlayerStore::Current().prefs(); }
  // Looked up at each call instead of being kept, since a reset in between means the model has to
  // be fetched again.
  static IGlobalModel& Counters() { return *_GlobalModel::Interface().GetModel<IGlobalModel>(); }
  static ICoinModel& Coins() { return *CoinCon::Interface().GetModel<ICoinModel>(); }

  engine::Runtime rt;
  engine::Log::Sink previous;
  std::vector<std::string> warnings;
};

// One row of stored counters and the values the model must show and write back after reading them.
struct CounterCase {
  const char* name;
  int parent, child, last, total;
  int wantParent, wantChild, wantLast, wantTotal;
};

TEST_F(StoredValuesTest, LevelCountersArePutRightLoggedAndWrittenBack) {
  const std::vector<CounterCase> cases = {
      {"in range", 3, 1, 2, 7, 3, 1, 2, 7},
      {"a negative total", 1, 1, 1, -7, 1, 1, 1, 1},
      {"zeros", 0, 0, 0, 0, 1, 1, 1, 1},
      {"a counter at the top of the int range", kIntMax, 1, 1, kIntMax, kTop, 1, 1, kTop},
      {"a template index one past the total (a torn win)", 5, 1, 4, 4, 5, 1, 4, 5},
      {"a template index far past the total", 90, 1, 4, 6, 6, 1, 4, 6},
  };
  // The total and the template index are corrected together. With index 5 and total 4 the gap is
  // one, so the total rises to 5. With index 90 and total 6 the gap is larger, so the index drops
  // to 6 and the total stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: reset, then store the raw values, then fetch the model. The correction
    // happens when the model reads the store, so values written after the fetch would not go
    // through it.
    _GlobalModel::Reset();
    warnings.clear();
    Prefs().SetInt(NameCode::PreCurrentParentLevelNum, c.parent);
    Prefs().SetInt(NameCode::PreCurrentChildLevelNum, c.child);
    Prefs().SetInt(NameCode::PreLastLevelNum, c.last);
    Prefs().SetInt(NameCode::PreTotalLevelNum, c.total);
    IGlobalModel& m = Counters();
    EXPECT_EQ(m.CurrentParentLevelNum().Value(), c.wantParent);
    EXPECT_EQ(m.CurrentChildLevelNum().Value(), c.wantChild);
    EXPECT_EQ(m.LastLevelNum().Value(), c.wantLast);
    EXPECT_EQ(m.TotalLevelNum().Value(), c.wantTotal);
    EXPECT_EQ(Prefs().GetInt(NameCode::PreCurrentParentLevelNum, 0), c.wantParent);
    EXPECT_EQ(Prefs().GetInt(NameCode::PreTotalLevelNum, 0), c.wantTotal);
    EXPECT_EQ(Prefs().GetInt(NameCode::PreLastLevelNum, 0), c.wantLast);
    // A row whose wanted values equal the stored ones must stay silent, so a warning on good data
    // fails as well as a missing one on bad data.
    const bool putRight = c.parent != c.wantParent || c.child != c.wantChild || c.last != c.wantLast ||
                          c.total != c.wantTotal;
    EXPECT_EQ(!warnings.empty(), putRight);
  }
}

TEST_F(StoredValuesTest, TheCoinBalanceIsNeverNegativeOrEndless) {
  struct Case {
    float stored, want;
  };
  // The cases cover a normal balance, a negative one, both infinities, and 3e30, which is finite
  // but still above the top.
  for (const Case& c : {Case{12.5f, 12.5f}, Case{-500.0f, 0.0f}, Case{kInf, CoinModel::kMaxCoin},
                        Case{-kInf, 0.0f}, Case{3e30f, CoinModel::kMaxCoin}}) {
    SCOPED_TRACE(c.stored);
    CoinCon::Reset();
    warnings.clear();
    Prefs().SetFloat(NameCode::TotalMoney, c.stored);
    EXPECT_EQ(Coins().Coin().Value(), c.want);
    // The fallback of -1 differs from each wanted balance, so a missing key cannot pass for a
    // value written back.
    EXPECT_EQ(Prefs().GetFloat(NameCode::TotalMoney, -1.0f), c.want);
    // A correction logs exactly one warning; 12.5 is in range and logs none.
    EXPECT_EQ(warnings.size(), c.stored == c.want ? 0u : 1u);
    if (!warnings.empty()) {
      EXPECT_NE(warnings[0].find("TotalMoney"), std::string::npos) << warnings[0];
    }
  }
}

TEST_F(StoredValuesTest, AnAbsentValueIsTheDefaultAndNothingIsWritten) {
  // The arguments are the default and then the lowest and highest value allowed. With no stored
  // value the default comes back, and reading must not create the key.
  EXPECT_EQ(DataStorage::GetIntInRange("AddSlotPropCount", 0, 0, 99, true), 0);
  EXPECT_EQ(DataStorage::GetData_FileInRange(NameCode::ShowDragGuide, 0, 0, 3, true), 0);
  EXPECT_FALSE(Prefs().HasKey("AddSlotPropCount"));
  EXPECT_FALSE(DataStorage::HasData_File(NameCode::ShowDragGuide));
  EXPECT_TRUE(warnings.empty());
  DataStorage::SaveData_File<int>(NameCode::ShowDragGuide, 40, true);
  // 40 lies above the top of 3. The ranged read returns 3, and the plain read after it also gives
  // 3, which shows that the store itself was changed.
  EXPECT_EQ(DataStorage::GetData_FileInRange(NameCode::ShowDragGuide, 0, 0, 3, true), 3);
  EXPECT_EQ(DataStorage::GetData_File<int>(NameCode::ShowDragGuide, 0, true), 3);
}

TEST_F(StoredValuesTest, ARolledBackTransactionPutsTheModelsBackWithTheSave) {
  IGlobalModel& m = Counters();
  ICoinModel& coins = Coins();
  // Saved before the transaction starts, so this is the balance that the rollback has to bring
  // back.
  coins.Coin().SetValue(30.0f);
  // The lambda itself ends normally, because the bad write is caught inside. The exception
  // therefore has to come from Transaction when it closes the group.
  EXPECT_THROW(DataStorage::Transaction([&] {
                 m.LastLevelNum().SetValue(1);
                 m.CurrentParentLevelNum().SetValue(2);
                 m.TotalLevelNum().SetValue(2);
                 coins.Coin().SetValue(39.0f);
                 EXPECT_TRUE(DataStorage::InTransaction());
                 EXPECT_EQ(Prefs().GetInt(NameCode::PreTotalLevelNum, 0), 2) << "reads inside see the writes";
                 // A failing write is swallowed by the handler that made it, and still spoils the group.
                 coins.Coin().SetValue(std::nanf(""));
               }),
               engine::StoreError);
  EXPECT_FALSE(DataStorage::InTransaction());
  // Back to the default of 1, since no counter was saved before the group; the balance goes back
  // to its saved 30, not to zero.
  EXPECT_EQ(m.CurrentParentLevelNum().Value(), 1);
  EXPECT_EQ(m.TotalLevelNum().Value(), 1);
  EXPECT_EQ(coins.Coin().Value(), 30.0f);
  // These keys were first written inside the group, so the rollback removes them instead of
  // leaving a default behind.
  EXPECT_FALSE(Prefs().HasKey(NameCode::PreTotalLevelNum));
  EXPECT_FALSE(Prefs().HasKey(NameCode::PreCurrentParentLevelNum));
  EXPECT_EQ(Prefs().GetFloat(NameCode::TotalMoney, 0.0f), 30.0f);

  // A change after the rollback is saved again.
  m.TotalLevelNum().SetValue(3);
  // Reading the store and not the model shows that the model still saves its changes after a
  // rollback.
  EXPECT_EQ(Prefs().GetInt(NameCode::PreTotalLevelNum, 0), 3);
}

}  // namespace
