// The rescue panel of the shipped scene: which rescue a loss offers, paying for it with coins
// or a video, a video that ends without its reward, and the pages.
#include "engine/arch/TypeEventSystem.h"
#include "engine/ui/Text.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/NameCode.h"
#include "puzzle/SlotMgr.h"
#include "tests/app/LevelEndScene.h"

namespace {

using level_end_test::Boot;
using level_end_test::LevelEndScene;

// Loses the shipped level through LevelEndScene and follows the rescue panel from its offer to
// payment, refusal or second page. The offer depends on what holds when the level is lost, so
// locked places, booster allowances and coins are set before Lose(). The coin button settles
// within the press, while a video stays pending until Answer(). A paid rescue closes the panel and
// returns the state to Playing; a refused one leaves panel, coins and boosters as they were. The
// helper reads the object's own switch and treats an empty reference as inactive.
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

TEST(RescueOffer, IsTheFirstRescueThatApplies) {
  struct Case {
    const char* what;
    bool lockedPlace;
    int addSlot;    // allowance; -1 unlimited
    int clearSlot;
    // No value means that no rescue applies, and the panel then opens on its second page.
    std::optional<RestartType> offered;
  };
  // The rows follow the order of preference: locked place, AddSlot, ClearSlot. With places open,
  // AddSlot at 0 and ClearSlot at 2, the first two are passed over and ClearSlots is offered.
  const Case cases[] = {
      {"a locked place comes before boosters with uses", true, 3, 3, RestartType::AddReceiveObj},
      {"a locked place with no booster uses", true, 0, 0, RestartType::AddReceiveObj},
      {"an unlimited AddSlot", false, -1, 2, RestartType::AddSlots},
      {"AddSlot with a use left", false, 1, 0, RestartType::AddSlots},
      {"AddSlot used up, ClearSlot left", false, 0, 2, RestartType::ClearSlots},
      {"an unlimited ClearSlot", false, 0, -1, RestartType::ClearSlots},
      {"nothing left", false, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    LevelEndScene s;
    ASSERT_NE(s.Bottles(), nullptr);
    ASSERT_TRUE(s.Bottles()->HasLockReceiveObj()) << "level 1 starts with a locked place";
    // The level starts with a locked place, which would win over the boosters, so the booster rows
    // have to open it first.
    if (!c.lockedPlace) s.OpenEveryBottlePlace();
    s.SetAllowance(ButtonType::AddSlot, c.addSlot);
    s.SetAllowance(ButtonType::ClearSlot, c.clearSlot);
    s.Lose();
    RestartPanel& p = s.Rescue();
    ASSERT_TRUE(p.ShowIng) << c.what;
    // Asked again after the panel has opened, the choice must agree with the one the panel is
    // showing.
    EXPECT_EQ(p.ChooseRestartType(), c.offered) << c.what;
    EXPECT_EQ(Active(p.firstPanel), c.offered.has_value()) << c.what;
    EXPECT_EQ(Active(p.secondPanel), !c.offered.has_value()) << c.what;
    // The optional is read only inside this branch; the row with no offer has no text or icon to
    // compare.
    if (c.offered) {
      EXPECT_EQ(p.currentRestartType, *c.offered) << c.what;
      EXPECT_EQ(p.describeText->text, p.FindRestartMess(*c.offered)->DescribeText) << c.what;
      EXPECT_EQ(p.restartTypeIcon->sprite, p.FindRestartMess(*c.offered)->Icon) << c.what;
    }
    EXPECT_EQ(s.analytics->Count("LevelFail"), 1) << "the loss is reported once: " << c.what;
    EXPECT_TRUE(s.log.Errors().empty()) << c.what << ": " << s.log.Errors().front();
  }
}

TEST(RescueOffer, AKindWithoutALookOpensOnTheSecondPage) {
  LevelEndScene s;
  // The locked place still makes a rescue apply, but with no text and icon to show for it the
  // panel skips the first page.
  s.Rescue().restartMesses.clear();
  s.Lose();
  EXPECT_FALSE(Active(s.Rescue().firstPanel));
  EXPECT_TRUE(Active(s.Rescue().secondPanel));
}

TEST(CoinRescue, WithExactlyFiftyCoinsOpensThePlaceLeavesZeroAndResumesPlay) {
  LevelEndScene s({.coins = 50});
  // Given only so that the check further down can prove that opening a place leaves the booster at
  // 2.
  s.SetAllowance(ButtonType::AddSlot, 2);
  s.Lose();
  RestartPanel& p = s.Rescue();
  ASSERT_EQ(p.currentRestartType, RestartType::AddReceiveObj);
  // The price is inclusive: exactly 50 coins keep the button on, and 49 switch it off in the next
  // test.
  ASSERT_TRUE(p.shareBtn_FirPanel->interactable());
  s.Shot("rescue-panel");
  // Counted before the press, because paying adds the opened place to this list.
  const size_t open = s.Bottles()->currentReceiveObjPosList.size();
  LevelEndScene::ButtonBelow(p, "FirstPanel/ShareBtn").Press();
  EXPECT_FLOAT_EQ(s.Bank().Coin(), 0.0f);
  EXPECT_FALSE(p.ShowIng);
  EXPECT_FALSE(p.gameObject().activeSelf());
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(s.Bottles()->currentReceiveObjPosList.size(), open + 1);
  EXPECT_FALSE(s.Bottles()->HasLockReceiveObj());
  EXPECT_EQ(s.UsesLeft(ButtonType::AddSlot), 2) << "opening a place spends no booster";
  EXPECT_TRUE(UIManager::GetPanel<FuncBtnPanel>().btnsEnabled);
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

TEST(CoinRescue, BelowFiftyTheCoinButtonIsOffAndAfterADropItsTapDoesNothing) {
  {
    // The inner block ends the first scene before the second boots, since both use the same global
    // managers.
    LevelEndScene s({.coins = 49});
    s.Lose();
    EXPECT_FALSE(s.Rescue().shareBtn_FirPanel->interactable());
  }
  LevelEndScene s({.coins = 60});
  s.Lose();
  ASSERT_TRUE(s.Rescue().shareBtn_FirPanel->interactable());
  // The button was on at 60 coins. After the drop, a tap must neither take 40 coins below zero nor
  // resume play.
  s.Bank().SetCoin(40.0f);
  LevelEndScene::ButtonBelow(s.Rescue(), "FirstPanel/ShareBtn").Press();
  EXPECT_FLOAT_EQ(s.Bank().Coin(), 40.0f);
  EXPECT_TRUE(s.Rescue().ShowIng);
  EXPECT_EQ(GameManager::gameState, GameState::Fail);
}

// The price and the rescue are one transaction: a write that fails while the rescue is applied
// hands the coins back, in memory and in the save, and says so.
TEST(CoinRescue, ARescueWhoseSaveFailsHandsTheCoinsBack) {
  LevelEndScene s({.coins = 60});
  s.Lose();
  ASSERT_TRUE(s.Rescue().shareBtn_FirPanel->interactable());
  // The listener runs while the rescue is being applied, at the change to Playing, so the failed
  // write lands after the price is taken and before the transaction ends.
  engine::Unregister failing = engine::TypeEventSystem::Global().Register<GameStateChangeEvent>(
      [](const GameStateChangeEvent& e) {
        if (e.state == GameState::Playing)
          engine::PlayerStore::Current().database().NoteFailedWrite("the disk is full");
      });
  LevelEndScene::ButtonBelow(s.Rescue(), "FirstPanel/ShareBtn").Press();
  // The event system is global, so the listener is removed before it can report failures for later
  // changes of state.
  failing.UnRegister();
  // Without the return, 10 coins would be left of 60. The balance in memory and the stored value
  // are read separately, because either could keep the lower amount.
  EXPECT_FLOAT_EQ(s.Bank().Coin(), 60.0f);
  EXPECT_FLOAT_EQ(engine::PlayerStore::Current().prefs().GetFloat(NameCode::TotalMoney, 0.0f), 60.0f);
  ASSERT_FALSE(s.log.Errors().empty());
  EXPECT_NE(s.log.Errors().front().find("the disk is full"), std::string::npos) << s.log.Errors().front();
}

TEST(VideoRescue, AddsASlotSpendsAUseAndNamesTheKindInThePlacement) {
  LevelEndScene s;
  // With no locked place left, the two AddSlot uses decide the offer.
  s.OpenEveryBottlePlace();
  s.SetAllowance(ButtonType::AddSlot, 2);
  s.Lose();
  ASSERT_EQ(s.Rescue().currentRestartType, RestartType::AddSlots);
  const size_t slots = s.Level()->SlotMgr()->TotalSlotList().size();
  LevelEndScene::ButtonBelow(s.Rescue(), "FirstPanel/AdBtn").Press();
  s.ads->Answer(true);
  // The whole list is compared, so this also proves that one tap made a single request, ending in
  // the name of the offered kind.
  EXPECT_EQ(s.ads->placements, std::vector<std::string>{"PelmoreGamesboostAddSlots"});
  EXPECT_EQ(s.Level()->SlotMgr()->TotalSlotList().size(), slots + 1);
  // Unlike opening a place, adding a slot uses up an allowance, from 2 to 1.
  EXPECT_EQ(s.UsesLeft(ButtonType::AddSlot), 1);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_FALSE(s.Rescue().ShowIng);
}

TEST(VideoRescue, AVideoEndedWithoutItsRewardGivesThePageBack) {
  LevelEndScene s({.coins = 80});
  s.OpenEveryBottlePlace();
  // AddSlot is used up so that the offer falls through to ClearSlots, whose single use makes any
  // spending visible.
  s.SetAllowance(ButtonType::AddSlot, 0);
  s.SetAllowance(ButtonType::ClearSlot, 1);
  s.Lose();
  RestartPanel& p = s.Rescue();
  ASSERT_EQ(p.currentRestartType, RestartType::ClearSlots);
  LevelEndScene::ButtonBelow(p, "FirstPanel/AdBtn").Press();
  EXPECT_EQ(s.ads->placements, std::vector<std::string>{"PelmoreGamesboostClearSlots"});
  // Payment and closing are locked until the answer; otherwise the player could pay coins and then
  // receive the video's rescue too.
  EXPECT_FALSE(p.adBtn->interactable()) << "no second request while one runs";
  EXPECT_FALSE(p.shareBtn_FirPanel->interactable()) << "no coin payment while the video runs";
  EXPECT_FALSE(p.closeBtn->interactable());

  s.ads->Answer(false);
  EXPECT_TRUE(p.adBtn->interactable());
  EXPECT_TRUE(p.shareBtn_FirPanel->interactable());
  EXPECT_TRUE(p.closeBtn->interactable());
  EXPECT_TRUE(p.ShowIng);
  EXPECT_EQ(GameManager::gameState, GameState::Fail);
  EXPECT_EQ(s.UsesLeft(ButtonType::ClearSlot), 1) << "nothing spent";
  EXPECT_FLOAT_EQ(s.Bank().Coin(), 80.0f);

  // The player may still pay with coins.
  LevelEndScene::ButtonBelow(p, "FirstPanel/ShareBtn").Press();
  // 80 less 50 leaves 30, and the ClearSlot use is spent now, since the booster is used up
  // whichever way it is paid for.
  EXPECT_FLOAT_EQ(s.Bank().Coin(), 30.0f);
  EXPECT_EQ(s.UsesLeft(ButtonType::ClearSlot), 0);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
}

TEST(RescuePages, CloseMovesToTheSecondPageAndShowsTheGiftTextByThePreference) {
  LevelEndScene s;
  s.Lose();
  RestartPanel& p = s.Rescue();
  ASSERT_TRUE(Active(p.firstPanel));
  EXPECT_TRUE(p.canGetProp) << "the preference is absent";
  // Hidden by hand first, so that finding it active afterwards proves the close button showed it.
  p.getPropText->SetActive(false);
  LevelEndScene::ButtonBelow(p, "FirstPanel/CloseBtn").Press();
  EXPECT_FALSE(Active(p.firstPanel));
  EXPECT_TRUE(Active(p.secondPanel));
  EXPECT_TRUE(Active(p.getPropText));
  EXPECT_TRUE(p.ShowIng);
  s.Shot("rescue-second-page");
  p.canGetProp = false;
  // Called directly because the first page and its button are already hidden. The text must be
  // switched off as well as on, so a second pass does not keep the earlier state.
  p.OnCloseBtnClick();
  EXPECT_FALSE(Active(p.getPropText));
}

}  // namespace
