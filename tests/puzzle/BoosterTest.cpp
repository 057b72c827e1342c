// The booster bar over whole levels: allowances from each level's data, owned props, the
// purchase popup's coin and video paths, the fades, and the popup's ties to its booster and level.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/CoinManager.h"
#include "frame/DataStorage.h"
#include "tests/support/puzzle/RegisterFloors.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "frame/GameEnumNames.h"
#include "frame/SearchUtils.h"
#include "frame/FuncManager.h"
#include "frame/LevelManager.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/FuncBtn_AddSlot.h"
#include "puzzle/FuncBtn_ClearSlot.h"
#include "puzzle/FuncBtn_Pliers.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/SecondLvFuncPanel.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "services/ADInterface.h"
#include "services/DevelopADMoudle.h"
#include "services/SDKFactory.h"
#include "services/SDKManager.h"
#include "tests/support/puzzle/LevelHarness.h"
#include "tests/support/TestSupport.h"

namespace {

using puzzle_test::LevelHarness;

// An ad module whose videos end when the test says so.
class HeldAds : public ADInterface {
 public:
  // Tests change this between taps to see how the popup behaves with and without a video on offer.
  bool ready = true;
  std::vector<std::string> placements;
  std::deque<RewardCallback> waiting;
  bool IsRewardedAdReady() override { return ready; }
  // Keeps the callback instead of calling it, so a test can press buttons or end the level while
  // the video is still running.
  void ShowRewardVideo(RewardCallback callBack, const std::string& placement) override {
    placements.push_back(placement);
    waiting.push_back(std::move(callBack));
  }
  void End(bool rewarded) {
    ASSERT_FALSE(waiting.empty()) << "no video is playing";
    RewardCallback cb = std::move(waiting.front());
    // The callback leaves the queue before it runs, so one that starts another video finds the
    // queue already up to date. The oldest video ends first.
    waiting.pop_front();
    cb(rewarded);
  }
};

// Allowances of one level; a kind left out has no entry in the level data.
using Allowances = std::map<ButtonType, int>;

// Builds a playable level document with the given allowances. A kind left out gets no entry at
// all, which is not the same as 0 (used up from the start) or -1 (unlimited).
engine::Json LevelWith(const Allowances& allowances) {
  engine::Json doc = puzzle_test::FixtureLevel(6, 3, 2, 1);
  engine::Json list = engine::Json::array();
  for (const auto& [type, count] : allowances)
    list.push_back({{"ButtonType", GameEnumNames::NameOf(type)}, {"UsedCount", count}});
  // Replaces the whole list, so allowances from the base level do not mix with those of the test.
  doc["components"][0]["LevelData"]["funcBtnUsedCounts"] = list;
  return doc;
}

class BoosterTest : public ::testing::Test {
 protected:
  // The harness starts on a level of its own before the booster bar exists; the bar is built
  // afterwards and wired when Level loads the next one.
  BoosterTest() : h(LevelWith({{ButtonType::AddSlot, 1}})) {
    auto ads = std::make_unique<HeldAds>();
    // The raw pointer is taken before the module is moved into the SDK manager, which owns it from
    // then on. The local variable hides the member of the same name, hence this->.
    this->ads = ads.get();
    SDKManager::Instance().adModule = std::move(ads);
    coins = h.game.scene->CreateObject("CoinManager")->AddComponent<CoinManager>();
    BuildBar();
  }
  ~BoosterTest() override {
    // The SDK manager outlives the test, so the module is taken out here; otherwise the next test
    // would start with this one's ads. The ads pointer is dead after this line.
    SDKManager::Instance().adModule.reset();
    for (const auto& file : files_) std::filesystem::remove(file);
  }

  // The bar as the game scene lays it out: AddSlot, ClearSlot, Pliers, the hint backdrop and
  // the popup, wired afresh at the next level's set-up.
  void BuildBar() {
    engine::Scene& scene = *h.game.scene;
    bar = h.game.funcBtnPanel;
    auto child = [&](const char* name, engine::GameObject* parent) {
      return scene.CreateObject(name, &parent->transform());
    };
    // A generic lambda whose type parameter cannot be deduced from its argument, which is why the
    // calls below name operator() with the type.
    auto button = [&]<class Kind>(const char* name) {
      engine::GameObject* go = child(name, &bar->gameObject());
      go->AddComponent<engine::Image>();
      go->AddComponent<engine::Button>();
      Kind* kind = go->AddComponent<Kind>();
      // The tests reach these children through fields of the button that nothing here assigns.
      // They are connected at level set-up, so names and component types have to stay as they are.
      child("NoPropImg", go)->AddComponent<engine::Image>();
      engine::GameObject* props = child("PropCountText", go);
      props->AddComponent<engine::Text>();
      // Starts hidden, as for a player who owns no props; set-up shows it when the stored stock is
      // above zero.
      props->SetActive(false);
      child("CanUsedCountText", go)->AddComponent<engine::Text>();
      return kind;
    };
    addSlot = button.operator()<FuncBtn_AddSlot>("AddSlotBtn");
    clearSlot = button.operator()<FuncBtn_ClearSlot>("ClearSlotBtn");
    pliers = button.operator()<FuncBtn_Pliers>("PliersBtn");
    child("HintTextBackImg", &bar->gameObject())->AddComponent<engine::Image>();

    engine::GameObject* popupGo = child("SecondLvFuncPanel", &bar->gameObject());
    // Switched off before the component is added, so the popup starts out closed.
    popupGo->SetActive(false);
    popup = popupGo->AddComponent<SecondLvFuncPanel>();
    engine::GameObject* back = child("Back", popupGo);
    back->AddComponent<engine::CanvasGroup>();
    back->AddComponent<engine::Image>();
    engine::GameObject* main = child("Main", popupGo);
    main->AddComponent<engine::CanvasGroup>();
    child("FuncTypeIcon", main)->AddComponent<engine::Image>();
    child("TitleText", main)->AddComponent<engine::Text>();
    child("DescribeText", main)->AddComponent<engine::Text>();
    for (const char* name : {"ShareBtn", "AdBtn", "CloseBtn"}) {
      engine::GameObject* go = child(name, main);
      go->AddComponent<engine::Image>();
      go->AddComponent<engine::Button>();
    }
    // Title, icon and text that the popup shows for a kind. The tests open it for these two.
    bar->funcBtnMesses = {{ButtonType::AddSlot, "Add Slot", "ui/icon_addslot.svg", "One more slot."},
                          {ButtonType::ClearSlot, "Clear Slots", "ui/icon_clearslot.svg", "Empties the slots."}};
    // Makes the next level set-up wire the bar again. Without it the buttons added above might be
    // taken as already connected.
    bar->isInit = false;
  }

  // Loads a level with these allowances (the level set-up gives them to the bar) and plays it.
  void Level(const Allowances& allowances) {
    // Static, so the number keeps rising across tests. Together with the process id it gives each
    // level file its own name, even when several test processes run at once.
    static std::atomic<int> counter{0};
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("booster-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".json");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before LoadLevel reads it.
    std::ofstream(file) << LevelWith(allowances).dump(1);
    files_.push_back(file);
    // A list with a single file makes LoadLevel pick exactly this level.
    h.game.levelManager->levelList = {file.string()};
    // A failed assertion returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(h.game.levelManager->LoadLevel());
    h.Play();
    h.Frames(20);
  }

  // Looks the button up by its object name under the popup, so the valid names are those given in
  // BuildBar.
  engine::Button& PopupBtn(const char* name) {
    return *SearchUtils::LFirstOrDefault<engine::Button>(&popup->transform(), name, true);
  }
  // Taps a booster and lets the popup's fade end, so it takes input.
  void Tap(FuncBtnBase* btn) {
    btn->m_Btn->Press();
    h.Frames(12);
  }
  size_t SlotCount() { return h.Slots().TotalSlotList().size(); }
  bool Interactable(FuncBtnBase* btn) { return btn->m_Btn->interactable(); }
  // The counter is visible for counted boosters and hidden for unlimited ones.
  bool CounterShown(FuncBtnBase* btn) { return btn->canUsedCountText->gameObject().activeSelf(); }

  LevelHarness h;
  HeldAds* ads = nullptr;
  CoinManager* coins = nullptr;
  FuncBtnPanel* bar = nullptr;
  FuncBtnBase* addSlot = nullptr;
  FuncBtnBase* clearSlot = nullptr;
  FuncBtnBase* pliers = nullptr;
  SecondLvFuncPanel* popup = nullptr;

 private:
  // Level files to delete once the test is over, whether it passed or not.
  std::vector<std::filesystem::path> files_;
};

// What one level's set-up leaves on the AddSlot and ClearSlot buttons, level after level.
TEST_F(BoosterTest, EachLevelGivesItsAllowancesAndALevelWithoutAnEntryKeepsThePrevious) {
  struct Row {
    Allowances allowances;
    const char* addCounter;  // null: hidden (unlimited)
    bool addOn;
    const char* clearCounter;
    bool clearOn;
  };
  // Reads as allowance to display: 2 gives "0/2" and an active button, 0 gives "0/0" and a
  // disabled one, -1 hides the counter and leaves the button on.
  const Row rows[] = {
      {{{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, -1}, {ButtonType::Pliers, 1}}, "0/2", true, nullptr, true},
      {{{ButtonType::AddSlot, 3}, {ButtonType::ClearSlot, 0}, {ButtonType::Pliers, 1}}, "0/3", true, "0/0", false},
      {{{ButtonType::AddSlot, -1}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}}, nullptr, true, "0/1", true},
      // No ClearSlot entry: the set-up stops there, ClearSlot keeps the level before's "0/1".
      {{{ButtonType::AddSlot, 0}, {ButtonType::Pliers, 1}}, "0/0", false, "0/1", true},
  };
  // The rows run in one session and in this order. The last one depends on the row before, whose
  // ClearSlot counter it expects to find unchanged.
  for (const Row& row : rows) {
    Level(row.allowances);
    SCOPED_TRACE(row.addCounter ? row.addCounter : "unlimited");
    // The bar is set up again for each level and must still list three boosters, with none
    // registered twice.
    ASSERT_EQ(bar->funcBtnBases.size(), 3u);
    EXPECT_EQ(CounterShown(addSlot), row.addCounter != nullptr);
    if (row.addCounter) {
      EXPECT_EQ(addSlot->canUsedCountText->text, row.addCounter);
    }
    EXPECT_EQ(Interactable(addSlot), row.addOn);
    EXPECT_EQ(addSlot->HasUsedCount(), row.addOn);
    EXPECT_EQ(CounterShown(clearSlot), row.clearCounter != nullptr);
    if (row.clearCounter) {
      EXPECT_EQ(clearSlot->canUsedCountText->text, row.clearCounter);
    }
    EXPECT_EQ(Interactable(clearSlot), row.clearOn);
  }
}

TEST_F(BoosterTest, AllowanceTwoIsUsedUpByTwoCoinPurchases) {
  Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}});
  // Enough for two purchases at 50 each, with 20 left over, so the second one is not refused for
  // lack of coins.
  coins->SetCoin(120);
  const size_t slots = SlotCount();
  for (int bought = 1; bought <= 2; ++bought) {
    Tap(addSlot);
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->titleText->text, "Add Slot");
    EXPECT_EQ(popup->funcTypeIcon->sprite, "ui/icon_addslot.svg");
    // This button is the coin path: it takes 50 coins and applies the booster at once, without a
    // video.
    PopupBtn("ShareBtn").Press();
    // The balance goes from 120 to 70 and then to 20.
    EXPECT_EQ(coins->Coin(), 120.0f - 50.0f * static_cast<float>(bought));
    EXPECT_EQ(SlotCount(), slots + static_cast<size_t>(bought));
    EXPECT_EQ(addSlot->canUsedCountText->text, std::to_string(bought) + "/2");
    h.Frames(12);
    EXPECT_FALSE(popup->isOpen()) << "the popup closes after a purchase";
  }
  EXPECT_FALSE(Interactable(addSlot));
  EXPECT_FALSE(bar->GetFuncBtn(ButtonType::AddSlot)->HasUsedCount()) << "a rescue no longer offers it";
  // A tap that reaches it anyway opens nothing.
  addSlot->OnClickBtn();
  h.Frames(12);
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(SlotCount(), slots + 2);
  // The bar's own switch-on lets a used-up button stay off.
  bar->EnableAllBtn(true);
  // The allowance stands at "2/2", so switching the whole bar on must skip this button while
  // ClearSlot, still unused, comes on.
  EXPECT_FALSE(Interactable(addSlot));
  EXPECT_TRUE(Interactable(clearSlot));
}

TEST_F(BoosterTest, UnlimitedClearSlotNeverTurnsOffThenALaterLevelCountsAgain) {
  Level({{ButtonType::AddSlot, 1}, {ButtonType::ClearSlot, -1}, {ButtonType::Pliers, 1}});
  // Three uses in one level are more than a small allowance would permit, so an effect that was
  // still being counted would show.
  for (int round = 0; round < 3; ++round) {
    // Puts a band into a slot first, so that each round has something to clear.
    ASSERT_TRUE(h.ToSlot(h.NewCopy(ColorType::Gray)));
    Tap(clearSlot);
    PopupBtn("AdBtn").Press();
    ads->End(true);
    EXPECT_EQ(ads->placements.back(), "PelmoreGamesboosterClearSlot");
    // The slots are emptied by moving their bands to the buffer, not by deleting them, as the next
    // check shows.
    for (Ring* held : h.SlotContents()) EXPECT_EQ(held, nullptr) << "round " << round;
    EXPECT_FALSE(h.Buffer().rings.empty());
    EXPECT_TRUE(Interactable(clearSlot));
    EXPECT_FALSE(CounterShown(clearSlot));
    h.Frames(12);
  }
  // Moving from unlimited to counted must bring the counter back and start it at 0; the three uses
  // before are not carried over.
  Level({{ButtonType::AddSlot, 1}, {ButtonType::ClearSlot, 3}, {ButtonType::Pliers, 1}});
  EXPECT_TRUE(CounterShown(clearSlot));
  EXPECT_EQ(clearSlot->canUsedCountText->text, "0/3");
  // Counts one use directly, without the effect, to show that the counter works again.
  clearSlot->UpdateCurrentUsedCount();
  EXPECT_EQ(clearSlot->canUsedCountText->text, "1/3");
}

TEST_F(BoosterTest, AnOwnedPropIsSpentWithoutThePopupAndSavedAtOnce) {
  // Saved before the level loads, because the stock is read during set-up.
  DataStorage::SaveInt("AddSlotPropCount", 2, true);
  Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}});
  // Enough coins to buy the booster, so an unchanged balance later proves that the prop paid for
  // it.
  coins->SetCoin(100);
  ASSERT_EQ(addSlot->propCount, 2);
  EXPECT_TRUE(addSlot->propCountText->gameObject().activeSelf());
  EXPECT_EQ(addSlot->propCountText->text, "2");
  EXPECT_FALSE(addSlot->noPropImage->gameObject().activeSelf());
  const size_t slots = SlotCount();

  Tap(addSlot);
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(SlotCount(), slots + 1);
  EXPECT_EQ(addSlot->canUsedCountText->text, "1/2") << "a prop spent counts a use";
  // Read from storage and not from the button, so a stock that was lowered in memory but not yet
  // saved would fail.
  EXPECT_EQ(DataStorage::GetInt("AddSlotPropCount", -1, true), 1);
  EXPECT_EQ(coins->Coin(), 100.0f);

  // The second use empties the stock and fills the allowance of 2. The button goes off because of
  // the allowance; without props alone it would still open the popup.
  Tap(addSlot);
  EXPECT_EQ(DataStorage::GetInt("AddSlotPropCount", -1, true), 0);
  EXPECT_TRUE(addSlot->noPropImage->gameObject().activeSelf());
  EXPECT_FALSE(addSlot->propCountText->gameObject().activeSelf());
  EXPECT_FALSE(Interactable(addSlot));
  // Other kinds keep their own store.
  EXPECT_EQ(DataStorage::GetInt("ClearSlotPropCount", -1, true), 0);
}

// A stored stock below nothing or past the top is put right when the level reads it.
TEST_F(BoosterTest, AStoredPropStockOutOfRangeIsPutRightAndWrittenBack) {
  struct Case {
    int stored, want;
  };
  // A stock below zero becomes 0, one past the top becomes the maximum, and 4 is kept.
  for (const Case c : {Case{-3, 0}, Case{std::numeric_limits<int>::max(), FuncBtnBase::kMaxPropCount}, Case{4, 4}}) {
    SCOPED_TRACE(c.stored);
    DataStorage::SaveInt("AddSlotPropCount", c.stored, true);
    Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}});
    EXPECT_EQ(addSlot->propCount, c.want);
    // The fallback of -100 matches none of the wanted values, so a missing key cannot pass.
    EXPECT_EQ(DataStorage::GetInt("AddSlotPropCount", -100, true), c.want);
    EXPECT_EQ(addSlot->propCountText->gameObject().activeSelf(), c.want > 0);
  }
}

TEST_F(BoosterTest, FortyNineCoinsLeaveOnlyTheVideoWhenOneIsReady) {
  Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}});
  // One coin short of the price of 50.
  coins->SetCoin(49);
  // The popup is opened anew in each pass, so the video button has to reflect the state of the ads
  // at that moment.
  for (bool ready : {true, false}) {
    ads->ready = ready;
    Tap(addSlot);
    ASSERT_TRUE(popup->isOpen());
    EXPECT_FALSE(popup->shareBtn->interactable());
    EXPECT_EQ(popup->adBtn->interactable(), ready);
    // Calls the handler directly, past the disabled button, so the handler must check the balance
    // itself.
    popup->OnShareBtnClick();  // even if a tap got through
    EXPECT_EQ(coins->Coin(), 49.0f);
    EXPECT_EQ(addSlot->canUsedCountText->text, "0/2");
    PopupBtn("CloseBtn").Press();
    h.Frames(12);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(addSlot->canUsedCountText->text, "0/2") << "closing counts nothing";
  }
}

TEST_F(BoosterTest, AClosedVideoCountsNothingAndThePayingButtonsWaitForIt) {
  Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}});
  coins->SetCoin(80);
  const size_t slots = SlotCount();
  Tap(addSlot);
  // The video stays open until End is called, and the popup has to hold its state for that time.
  PopupBtn("AdBtn").Press();
  ASSERT_EQ(ads->placements, std::vector<std::string>{"PelmoreGamesboosterAddSlot"});
  EXPECT_TRUE(popup->requestRunning());
  EXPECT_FALSE(popup->shareBtn->interactable()) << "no second payment while the video runs";
  EXPECT_FALSE(popup->adBtn->interactable());
  // Ends without a reward: the request is over, so both buttons come back and the popup stays open
  // for another try.
  ads->End(false);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_TRUE(popup->shareBtn->interactable());
  EXPECT_TRUE(popup->adBtn->interactable());
  EXPECT_EQ(SlotCount(), slots);
  EXPECT_EQ(addSlot->canUsedCountText->text, "0/2");
  EXPECT_EQ(coins->Coin(), 80.0f);
  // The next try is granted.
  PopupBtn("AdBtn").Press();
  ads->End(true);
  EXPECT_EQ(SlotCount(), slots + 1);
  EXPECT_EQ(addSlot->canUsedCountText->text, "1/2");
  // The balance is still 80, since a video pays for the booster in place of coins.
  EXPECT_EQ(coins->Coin(), 80.0f);
}

TEST_F(BoosterTest, AVideoRewardGoesToTheBoosterThatAskedForIt) {
  Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 2}, {ButtonType::Pliers, 1}});
  const size_t slots = SlotCount();
  Tap(addSlot);
  PopupBtn("AdBtn").Press();
  // Closing the popup does not cancel the video; its callback is still waiting when the ClearSlot
  // offer opens.
  PopupBtn("CloseBtn").Press();
  h.Frames(12);
  Tap(clearSlot);
  ASSERT_TRUE(popup->isOpen());
  // The reward arrives while the popup shows another booster. It must go to AddSlot, which asked
  // for it, and not to the kind now on screen.
  ads->End(true);
  EXPECT_EQ(SlotCount(), slots + 1);
  EXPECT_EQ(addSlot->canUsedCountText->text, "1/2");
  EXPECT_EQ(clearSlot->canUsedCountText->text, "0/2");
  EXPECT_TRUE(popup->isOpen()) << "the ClearSlot offer is still on screen";
  EXPECT_EQ(popup->titleText->text, "Clear Slots");
  // No video runs any more: the offer on screen can be paid for.
  EXPECT_TRUE(PopupBtn("AdBtn").interactable());
}

TEST_F(BoosterTest, ThePopupClosesAtTheEndOfTheLevelAndALateRewardIsDropped) {
  for (GameState end : {GameState::Fail, GameState::Completed}) {
    Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}});
    const size_t slots = SlotCount();
    Tap(addSlot);
    PopupBtn("AdBtn").Press();
    // Ends the level while the video is still running, so the popup must close without waiting for
    // the answer.
    h.game.gameManager->ChangeGameState(end);
    h.Frames(15);
    EXPECT_FALSE(popup->isOpen()) << static_cast<int>(end);
    ads->End(true);
    // The reward belonged to a level that is over, so neither a slot nor a use may be added.
    EXPECT_EQ(SlotCount(), slots);
    EXPECT_EQ(addSlot->canUsedCountText->text, "0/2");
    // Lets these run out before the next pass loads a new level, so nothing delayed from this
    // ending reaches it.
    h.Seconds(2.0f);  // the end panels' delays
  }
}

TEST_F(BoosterTest, BarFadesAndShowCancelsAnEarlierHide) {
  Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 1}});
  engine::Image* face = addSlot->GetComponent<engine::Image>();
  ASSERT_FLOAT_EQ(face->color.a, 1.0f);
  bar->Hide(0.2f);
  // Input is cut off at the start of the fade, not at its end, so a tap on a fading button does
  // nothing.
  EXPECT_FALSE(Interactable(addSlot));
  // Six frames fall inside the 0.2 second fade, which catches the alpha between its two ends.
  h.Frames(6);
  EXPECT_GT(face->color.a, 0.0f);
  EXPECT_LT(face->color.a, 1.0f);
  bar->Show(0.2f);
  // Longer than both fades, so a deactivation still pending from the hide would have struck by
  // now.
  h.Seconds(0.5f);
  EXPECT_TRUE(bar->gameObject().activeSelf()) << "the hide's deactivation was cancelled";
  EXPECT_TRUE(addSlot->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(face->color.a, 1.0f);
  EXPECT_FLOAT_EQ(addSlot->canUsedCountText->color.a, 1.0f);

  bar->Hide(0.2f);
  // Left alone this time, the hide runs to its end, where the button and the whole bar are
  // switched off.
  h.Seconds(0.3f);
  EXPECT_FALSE(addSlot->gameObject().activeSelf());
  EXPECT_FALSE(bar->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(face->color.a, 0.0f);
}

TEST_F(BoosterTest, ThePliersStayHiddenAndOffInABandLevel) {
  // The allowance of 3 is above zero, so the pliers are not off for lack of uses.
  Level({{ButtonType::AddSlot, 2}, {ButtonType::ClearSlot, 1}, {ButtonType::Pliers, 3}});
  EXPECT_FALSE(pliers->gameObject().activeSelf());
  EXPECT_FALSE(Interactable(pliers));
  // Neither fading the bar in nor switching its buttons on may bring the pliers back.
  bar->Show(0.2f);
  bar->EnableAllBtn(true);
  EXPECT_FALSE(pliers->gameObject().activeSelf());
  EXPECT_FALSE(Interactable(pliers));
  // Reached anyway, the effect spends nothing.
  pliers->ClickBtnCompletedCallback();
  // Calling the effect directly must leave the counter at 0 of 3.
  EXPECT_EQ(pliers->canUsedCountText->text, "0/3");
}

}  // namespace
