// A win is saved at once and whole: the level counters and the level's coins in one transaction
// of the store, before any panel opens. A game killed before the claim, the home button tapped
// before the panel, or a win decided behind the home screen keep the coins; the claim only flies
// them (the video claim pays as much again); a win whose save fails leaves nothing of it.
#include <string>
#include <vector>

#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/DataStorage.h"
#include "frame/GameEvents.h"
#include "frame/LevelWinSaveEvent.h"
#include "frame/NameCode.h"
#include "tests/app/LevelEndScene.h"

namespace {

using level_end_test::LevelEndScene;

engine::PrefStore& Saved() { return engine::PlayerStore::Current().prefs(); }

struct SavedWin {
  int total, parent, last;
  float coins;
};

SavedWin ReadSave() {
  return {Saved().GetInt(NameCode::PreTotalLevelNum, -1), Saved().GetInt(NameCode::PreCurrentParentLevelNum, -1),
          Saved().GetInt(NameCode::PreLastLevelNum, -1), Saved().GetFloat(NameCode::TotalMoney, -1.0f)};
}

TEST(WinSave, TheCountersAndTheCoinsAreSavedWithTheWinWhateverComesAfter) {
  struct Case {
    const char* name;
    // What happens between the win and the moment the save is looked at.
    void (*after)(LevelEndScene&);
  };
  const std::vector<Case> cases = {
      // A kill at any moment from here on finds this save.
      {"the moment of the win", [](LevelEndScene&) {}},
      {"the panel open, nothing tapped", [](LevelEndScene& s) { s.Seconds(1.6f); }},
      {"the home button before the panel",
       [](LevelEndScene& s) {
         s.Seconds(0.5f);
         LevelEndScene::ButtonBelow(UIManager::GetPanel<LevelPanel>(), "HomeBtn").Press();
         s.Seconds(2.0f);
         ASSERT_FALSE(s.Next().ShowIng);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelEndScene s({.totalLevel = 5, .templateIndex = 2, .coins = 3});
    s.Game().ChangeGameState(GameState::Completed);
    c.after(s);
    const SavedWin saved = ReadSave();
    EXPECT_EQ(saved.total, 6);
    EXPECT_EQ(saved.parent, 3);
    EXPECT_EQ(saved.last, 2);
    // Level 5 is Hard on the shipped path.
    EXPECT_FLOAT_EQ(saved.coins, 23.0f);
    EXPECT_FLOAT_EQ(s.Bank().Coin(), 23.0f);
    EXPECT_EQ(s.Next().rewardCount, 20);
    EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
  }
}

TEST(WinSave, AWinDecidedBehindTheHomeScreenKeepsItsCoinsAndShowsThemOnTheNextLevel) {
  LevelEndScene s({.totalLevel = 3, .coins = 10});
  LevelEndScene::ButtonBelow(UIManager::GetPanel<LevelPanel>(), "HomeBtn").Press();
  ASSERT_TRUE(HomePanel::HubIsUp());
  s.Game().ChangeGameState(GameState::Completed);
  s.Seconds(2.0f);
  EXPECT_FALSE(s.Next().ShowIng) << "no panel over the home screen";
  const float paid = 10.0f + static_cast<float>(s.Next().rewardCount);
  EXPECT_FLOAT_EQ(ReadSave().coins, paid);
  EXPECT_FLOAT_EQ(s.Bank().DisplayedCoin(), 10.0f) << "kept for a flight that never comes";
  UIManager::GetPanel<HomePanel>().LoadLevel();
  ASSERT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_FLOAT_EQ(s.Bank().DisplayedCoin(), paid) << "the next level shows what was paid";
  EXPECT_FLOAT_EQ(s.Bank().Coin(), paid);
}

TEST(WinSave, TheClaimFliesTheSavedCoinsAndOnlyTheVideoPaysMore) {
  for (int rate : {1, 2}) {
    SCOPED_TRACE(rate);
    LevelEndScene s({.totalLevel = 3, .coins = 4});
    s.ads->grantAtOnce = true;
    s.Win();
    ASSERT_TRUE(s.Next().ShowIng);
    const float reward = static_cast<float>(s.Next().rewardCount);
    EXPECT_FLOAT_EQ(s.Bank().Coin(), 4.0f + reward);
    EXPECT_FLOAT_EQ(s.Bank().DisplayedCoin(), 4.0f) << "the HUD waits for the coins to fly";
    LevelEndScene::ButtonBelow(s.Next(), rate == 1 ? "NextLevelBtn" : "NextLevelBtnAD").Press();
    const float paid = 4.0f + static_cast<float>(rate) * reward;
    EXPECT_FLOAT_EQ(s.Bank().Coin(), paid);
    EXPECT_FLOAT_EQ(ReadSave().coins, paid);
    EXPECT_LT(s.Bank().DisplayedCoin(), paid) << "the coins are in the air";
    s.Seconds(3.0f);
    EXPECT_FLOAT_EQ(s.Bank().Coin(), paid) << "paid once";
    EXPECT_FLOAT_EQ(s.Bank().DisplayedCoin(), paid);
    EXPECT_FLOAT_EQ(ReadSave().coins, paid);
  }
}

TEST(WinSave, EveryWriterOfTheWinWritesInsideItsTransactionAndAFailedWriteUndoesAllOfIt) {
  struct Case {
    const char* name;
    bool failWrite;
  };
  for (const Case c : {Case{"saved", false}, Case{"a write of the win fails", true}}) {
    SCOPED_TRACE(c.name);
    LevelEndScene s({.totalLevel = 3, .templateIndex = 1, .coins = 7});
    // Another writer of the win, as the album picture is.
    bool inside = false;
    int totalSeen = 0;
    engine::Unregister writer = engine::TypeEventSystem::Global().Register<LevelWinSaveEvent>(
        [&](const LevelWinSaveEvent& e) {
          inside = DataStorage::InTransaction();
          totalSeen = Saved().GetInt(NameCode::PreTotalLevelNum, 0);
          EXPECT_EQ(e.level, 3);
          if (c.failWrite) engine::PlayerStore::Current().database().NoteFailedWrite("the disk is full");
        });
    s.Game().ChangeGameState(GameState::Completed);
    writer.UnRegister();
    EXPECT_TRUE(inside);
    EXPECT_EQ(totalSeen, 4) << "reads inside see the counters moved on";
    const SavedWin saved = ReadSave();
    IGlobalModel& counters = GlobalModelMgr::Instance()->GlobalModel();
    if (c.failWrite) {
      EXPECT_EQ(saved.total, 3);
      EXPECT_EQ(saved.parent, 1);
      EXPECT_FLOAT_EQ(saved.coins, 7.0f);
      EXPECT_EQ(s.Total(), 3) << "memory follows the save back";
      EXPECT_EQ(counters.CurrentParentLevelNum().Value(), 1);
      EXPECT_FLOAT_EQ(s.Bank().Coin(), 7.0f);
      ASSERT_FALSE(s.log.Errors().empty());
      EXPECT_NE(s.log.Errors().front().find("win of level 3"), std::string::npos) << s.log.Errors().front();
    } else {
      EXPECT_EQ(saved.total, 4);
      EXPECT_EQ(saved.parent, 2);
      EXPECT_FLOAT_EQ(saved.coins, 7.0f + static_cast<float>(s.Next().rewardCount));
      EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
    }
    EXPECT_FALSE(DataStorage::InTransaction());
  }
}

}  // namespace
