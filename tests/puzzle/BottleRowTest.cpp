// The bottle row: layout, the colour queue, the match rule, unlock and removal of places.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frame/NameCode.h"
#include "services/DevelopADMoudle.h"
#include "services/SDKManager.h"
#include "tests/puzzle/BottleRowFixture.h"

using puzzle_test::BottleRow;
using C = ColorType;

namespace {

struct LayoutCase {
  int bottles, open;
  // Expected x of the places from left to right; its length is also the expected number of places.
  std::vector<float> xs;
};

class BottleRowLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BottleRowLayout, PlacesStandCentredAndTheLeftOnesAreOpen) {
  const LayoutCase& c = GetParam();
  // Eight colours are more than a case has open places, so each open place gets its bottle. All
  // are Red, so the later ones have to repeat a colour already on show.
  BottleRow r(c.bottles, c.open, std::vector<C>(8, C::Red));
  ASSERT_EQ(r.row->totalReceiveObjPosList.size(), c.xs.size());
  for (size_t i = 0; i < c.xs.size(); ++i) {
    ReceiveObjPos* place = r.row->totalReceiveObjPosList[i];
    // Places stand 3.5 apart around zero: with four of them the first is at (0 - 1.5) * 3.5 =
    // -5.25.
    EXPECT_NEAR(place->transform().localPosition().x, c.xs[i], 1e-5f) << i;
    // Index counts from 1, while the list counts from 0.
    EXPECT_EQ(place->Index, static_cast<int>(i) + 1);
    const bool open = static_cast<int>(i) < c.open;
    EXPECT_EQ(r.row->IsOpen(place), open) << i;
    EXPECT_EQ(static_cast<bool>(place->CurrentReceiveObj), open) << i;
    // Must hold before the next line reads through it; open places have a lock canvas too, just
    // switched off.
    ASSERT_TRUE(place->lockCanvas);
    EXPECT_EQ(place->lockCanvas->gameObject().activeSelf(), !open) << i;
    if (open) {
      EXPECT_TRUE(place->CurrentReceiveObj->CanReceive());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, BottleRowLayout,
                         ::testing::Values(LayoutCase{5, 3, {-7, -3.5f, 0, 3.5f, 7}},
                                           LayoutCase{4, 2, {-5.25f, -1.75f, 1.75f, 5.25f}},
                                           LayoutCase{1, 1, {0}}));

TEST(BottleRowQueue, OpenPlacesAvoidColoursOnShowAndReplacementsToo) {
  // The first place takes Red. The second passes over the other Red, which is on show by then, and
  // takes Blue, so Red and Green stay queued.
  BottleRow r(2, 2, {C::Red, C::Red, C::Blue, C::Green});
  EXPECT_EQ(r.Bottle(0)->ColorType(), C::Red);
  EXPECT_EQ(r.Bottle(1)->ColorType(), C::Blue);
  EXPECT_EQ(r.row->colorList, (std::vector<C>{C::Red, C::Green}));
  ReceiveLinkObj* red = r.Bottle(0);
  for (int i = 0; i < 3; ++i) BottleRow::Land(*red);
  r.Seconds(0.75f);
  ReceiveLinkObj* next = r.Bottle(0);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, red);
  // The broken Red no longer counts as on show, so the queued Red at the head may follow it.
  EXPECT_EQ(next->ColorType(), C::Red);
  EXPECT_EQ(r.row->colorList, std::vector<C>{C::Green});
}

struct PickCase {
  std::vector<C> queueAfterInit;  // what the queue holds when the next colour is asked
  // The colour expected back, and below it the queue expected once that one entry is taken out.
  C pick;
  std::vector<C> left;
};

class BottleRowPick : public ::testing::TestWithParam<PickCase> {};

// Two open places show Red and Blue.
TEST_P(BottleRowPick, FirstColourNotOnShowElseTheHead) {
  BottleRow r(3, 2, {C::Red, C::Blue});
  // Set-up has used up both colours, so the case's queue goes in directly.
  r.row->colorList = GetParam().queueAfterInit;
  EXPECT_EQ(r.row->GetColorType(), GetParam().pick);
  EXPECT_EQ(r.row->colorList, GetParam().left);
}

// In the first case Red and Blue are passed over and the first Green leaves from the middle. In
// the second every colour is on show, so the head Blue goes and the later Blue stays. The third
// empties the queue.
INSTANTIATE_TEST_SUITE_P(Queue, BottleRowPick,
                         ::testing::Values(PickCase{{C::Red, C::Blue, C::Green, C::Green}, C::Green, {C::Red, C::Blue, C::Green}},
                                           PickCase{{C::Blue, C::Red, C::Blue}, C::Blue, {C::Red, C::Blue}},
                                           PickCase{{C::Red}, C::Red, {}}));

TEST(BottleRowQueue, AnEmptyQueueAtSetUpMakesNoPlaces) {
  // Opened before the row, because the error is logged during set-up.
  puzzle_test::LogTap log;
  BottleRow r(3, 2, {});
  EXPECT_TRUE(r.row->totalReceiveObjPosList.empty());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"颜色集合数量为0"});
}

TEST(BottleRowQueue, AnOpenPlaceWithoutAColourStaysOpenAndEmpty) {
  puzzle_test::LogTap log;
  // Two places open with one colour between them: the first takes Red and the second finds the
  // queue empty.
  BottleRow r(3, 2, {C::Red});
  EXPECT_TRUE(r.row->IsOpen(r.row->totalReceiveObjPosList[1]));
  EXPECT_FALSE(r.row->totalReceiveObjPosList[1]->CurrentReceiveObj);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"初始化接收位置获得颜色为空！"});
}

TEST(BottleRowQueue, EmptyQueueGivesNothing) {
  BottleRow r(1, 1, {C::Red});
  // Set-up took the single Red. Both pickers then return an empty optional, which callers must
  // check before using the colour.
  EXPECT_FALSE(r.row->GetColorType().has_value());
  EXPECT_FALSE(r.row->GetColorTypeToSlot().has_value());
}

struct SlotPickCase {
  // Colours of the waiting copies in slot order, then the queue. A colour has to be in both to win
  // by count.
  std::vector<C> inSlots, queue;
  C pick;
};

class BottleRowSlotPick : public ::testing::TestWithParam<SlotPickCase> {};

TEST_P(BottleRowSlotPick, MostWaitingColourThatIsQueuedTiesInSlotOrder) {
  // Yellow goes to the one open bottle, which leaves the queue empty and keeps the case's other
  // colours off show.
  BottleRow r(2, 1, {C::Yellow});
  // The fixture opens five slots, which the largest case fills exactly.
  for (C c : GetParam().inSlots) r.InSlot(c);
  r.row->colorList = GetParam().queue;
  EXPECT_EQ(r.row->GetColorTypeToSlot(), GetParam().pick);
}

// In the first two cases Blue and Green tie at two, and the colour met first in the slots wins
// over the queue's order. In the third, Red has two copies but is not queued, so Blue wins with
// one. In the fourth no waiting colour is queued, so the pick falls back to the first queued
// colour not on show, Green.
INSTANTIATE_TEST_SUITE_P(
    Unlock, BottleRowSlotPick,
    ::testing::Values(SlotPickCase{{C::Blue, C::Green, C::Blue, C::Green, C::Red}, {C::Green, C::Blue}, C::Blue},
                      SlotPickCase{{C::Green, C::Blue, C::Blue, C::Green, C::Red}, {C::Blue, C::Green}, C::Green},
                      SlotPickCase{{C::Red, C::Red, C::Blue}, {C::Blue, C::Green}, C::Blue},
                      SlotPickCase{{C::Red}, {C::Green, C::Blue}, C::Green},
                      // Nothing waiting: the replacement rule (Yellow is on show).
                      SlotPickCase{{}, {C::Yellow, C::Blue}, C::Blue}));

TEST(BottleRowMatch, FewestFreeSeatsAmongReceivingBottlesOfTheColour) {
  BottleRow r(3, 3, {C::Red, C::Red, C::Red});
  ReceiveLinkObj* a = r.Bottle(0);
  ReceiveLinkObj* b = r.Bottle(1);
  ReceiveLinkObj* c = r.Bottle(2);
  EXPECT_EQ(r.row->CheckHasMatchReceiveObj(C::Red), a);  // ties: open-place order
  // Taking a position uses up a seat: a has two left, b one and c three, so b is the closest to
  // full.
  a->GetRingPos();
  b->GetRingPos();
  b->GetRingPos();
  EXPECT_EQ(r.row->CheckHasMatchReceiveObj(C::Red), b);
  b->dataCount = 3;  // full: no longer matched
  EXPECT_EQ(r.row->CheckHasMatchReceiveObj(C::Red), a);
  a->SetCanReceive(false);  // still sliding in
  // With b full and a not receiving, c is chosen although it has the most free seats.
  EXPECT_EQ(r.row->CheckHasMatchReceiveObj(C::Red), c);
  EXPECT_EQ(r.row->CheckHasMatchReceiveObj(C::Blue), nullptr);
}

TEST(BottleRowMatch, AllNoFullTurnsFalseOnAFullOrArrivingBottle) {
  BottleRow r(2, 2, {C::Red, C::Blue});
  EXPECT_TRUE(r.row->IsAllObjNoFull());
  r.Bottle(1)->dataCount = 3;
  EXPECT_FALSE(r.row->IsAllObjNoFull());
  // Emptied again, so the next false can only be caused by the other bottle's flag.
  r.Bottle(1)->dataCount = 0;
  r.Bottle(0)->SetCanReceive(false);
  EXPECT_FALSE(r.row->IsAllObjNoFull());
}

TEST(BottleRowUnlock, UnlockTakesTheSlotsColourAndPullsItsCopies) {
  BottleRow r(3, 1, {C::Red, C::Blue, C::Green});
  // Two Greens against one Blue in the slots, so Green is drawn although Blue stands ahead of it
  // in the queue.
  Ring* g1 = r.InSlot(C::Green);
  r.InSlot(C::Blue);
  Ring* g2 = r.InSlot(C::Green);
  r.row->UnlockReceiveObj();
  // Must hold before Bottle(1), whose at() throws when there is no second open place.
  ASSERT_EQ(r.row->currentReceiveObjPosList.size(), 2u);
  ReceiveLinkObj* bottle = r.Bottle(1);
  EXPECT_EQ(bottle->ColorType(), C::Green);
  // A bottle made by an unlock receives at once; a replacement has to finish its slide first.
  EXPECT_TRUE(bottle->CanReceive());
  EXPECT_EQ(bottle->dataCount, 2);
  EXPECT_EQ(g1->receiveLinkObj, bottle);
  EXPECT_EQ(g2->receiveLinkObj, bottle);
  EXPECT_EQ(r.slots->currentRingList.size(), 1u);
  EXPECT_TRUE(r.row->HasLockReceiveObj());
}

TEST(BottleRowUnlock, EmptyQueueRemovesThePlaceAndRecentres) {
  BottleRow r(3, 1, {C::Red});
  ReceiveObjPos* middle = r.row->totalReceiveObjPosList[1];
  // Opens the leftmost locked place. The set-up left no colour for it, so the place is taken out
  // of the row.
  r.row->UnlockReceiveObj();
  EXPECT_EQ(r.row->totalReceiveObjPosList.size(), 2u);
  EXPECT_FALSE(middle->CurrentReceiveObj);
  EXPECT_FALSE(middle->IsShown()) << "a place out of the row leaves its base behind";
  EXPECT_FALSE(middle->lockCanvas->gameObject().activeSelf());
  EXPECT_TRUE(r.row->totalReceiveObjPosList[0]->IsShown());
  // 21 frames let the two remaining places slide to 1.75 on either side of the centre.
  r.Seconds(0.35f);
  EXPECT_NEAR(r.row->totalReceiveObjPosList[0]->transform().localPosition().x, -1.75f, 1e-4f);
  EXPECT_NEAR(r.row->totalReceiveObjPosList[1]->transform().localPosition().x, 1.75f, 1e-4f);
  r.row->UnlockReceiveObj();
  EXPECT_FALSE(r.row->HasLockReceiveObj());
  // Opened after both removals, so it holds just the message of the call that finds nothing
  // locked.
  puzzle_test::LogTap log;
  r.row->UnlockReceiveObj();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"出错！接收物已全部解锁！"});
}

// Mended: unlocking an open place used to make a second bottle over the first.
TEST(BottleRowUnlock, UnlockOnAnOpenPlaceDoesNothing) {
  BottleRow r(2, 1, {C::Red, C::Blue});
  ReceiveObjPos* place = r.row->totalReceiveObjPosList[0];
  ReceiveLinkObj* before = place->CurrentReceiveObj.get();
  place->UnLock();
  EXPECT_EQ(place->CurrentReceiveObj.get(), before);
  // Blue is still queued, so the refused unlock has not used up a colour either.
  EXPECT_EQ(r.row->colorList, std::vector<C>{C::Blue});
  EXPECT_EQ(r.row->currentReceiveObjPosList.size(), 1u);
}

// An ad module that keeps the reward callback instead of calling it. A test ends the video itself
// by calling pending with true or false, and can change the game state in between.
class HeldAd : public ADInterface {
 public:
  bool IsRewardedAdReady() override { return true; }
  void ShowRewardVideo(RewardCallback callback, const std::string& placement) override {
    ++requests;
    lastPlacement = placement;
    // Holds one callback at a time: a second request would replace the first, so tests look at the
    // request count as well.
    pending = std::move(callback);
  }
  RewardCallback pending;
  int requests = 0;
  std::string lastPlacement;
};

class BottleRowVideo : public ::testing::Test {
 protected:
  // The cast is unchecked and relies on the set-up function below having put a HeldAd into the
  // holder.
  HeldAd& Ad() { return static_cast<HeldAd&>(*SDKManager::Instance().adModule); }
  // The SDK holder belongs to the row's runtime: the ad goes in once that stands.
  BottleRow r{2, 1, {C::Red, C::Blue}, 5, [] {
                SDKManager::Instance().adModule = std::make_unique<HeldAd>();
              }};
};

// Mended: the button stays off while a request is out, so two taps cannot open two places' worth.
TEST_F(BottleRowVideo, ButtonIsOffWhileTheVideoIsPendingAndAGrantOpens) {
  ReceiveObjPos* locked = r.row->totalReceiveObjPosList[1];
  ASSERT_TRUE(locked->unlockBtn);
  EXPECT_TRUE(locked->unlockBtn->interactable());
  locked->OnUnlockClick();
  EXPECT_FALSE(locked->unlockBtn->interactable());
  // Called directly, past the button, so the method itself must refuse while a request is out; the
  // count stays at 1.
  locked->OnUnlockClick();
  EXPECT_EQ(Ad().requests, 1);
  EXPECT_EQ(Ad().lastPlacement, NameCode::pmBoxUnlock);
  Ad().pending(true);
  EXPECT_TRUE(r.row->IsOpen(locked));
  EXPECT_EQ(locked->CurrentReceiveObj->ColorType(), C::Blue);
  EXPECT_TRUE(locked->unlockBtn->interactable());
}

TEST_F(BottleRowVideo, ADeniedVideoLeavesThePlaceLocked) {
  ReceiveObjPos* locked = r.row->totalReceiveObjPosList[1];
  locked->OnUnlockClick();
  // A denied video also switches the button back on, so the player can ask again.
  Ad().pending(false);
  EXPECT_FALSE(r.row->IsOpen(locked));
  EXPECT_TRUE(locked->unlockBtn->interactable());
}

// Mended: the button acts only in play; the rescue opens through UnlockReceiveObj even on a loss.
TEST_F(BottleRowVideo, ButtonActsOnlyWhilePlayingButTheRescueAlwaysOpens) {
  ReceiveObjPos* locked = r.row->totalReceiveObjPosList[1];
  // The state changes before the click, so no request goes out at all; UnlockReceiveObj does not
  // look at the state.
  GameManager::gameState = GameState::Fail;
  locked->OnUnlockClick();
  EXPECT_EQ(Ad().requests, 0);
  r.row->UnlockReceiveObj();
  EXPECT_TRUE(r.row->IsOpen(locked));
}

// A loss decided while the video plays: the reward opens nothing, so the rescue's offer of this
// place is still worth its price; the button takes a tap again once play resumes.
TEST_F(BottleRowVideo, ARewardThatComesAfterPlayStoppedOpensNothing) {
  ReceiveObjPos* locked = r.row->totalReceiveObjPosList[1];
  locked->OnUnlockClick();
  // The request went out during play and the answer comes after the loss, so the state has to be
  // checked again in the callback.
  GameManager::gameState = GameState::Fail;
  Ad().pending(true);
  EXPECT_FALSE(r.row->IsOpen(locked));
  EXPECT_TRUE(r.row->HasLockReceiveObj());
  // The button comes back on although the game is lost, since the request is no longer out.
  EXPECT_TRUE(locked->unlockBtn->interactable());
  r.row->UnlockReceiveObj();
  EXPECT_TRUE(r.row->IsOpen(locked)) << "the rescue opens it";
}

TEST(BottleRowVideoDevelop, TheDevelopmentModuleGrantsAtOnce) {
  BottleRow r(2, 1, {C::Red, C::Blue}, 5,
              [] { SDKManager::Instance().adModule = std::make_unique<DevelopADMoudle>(); });
  puzzle_test::LogTap log;
  // No frames run after the click: this module calls back inside the request, so the place is open
  // when the click returns.
  r.row->totalReceiveObjPosList[1]->OnUnlockClick();
  EXPECT_TRUE(r.row->IsOpen(r.row->totalReceiveObjPosList[1]));
  bool logged = false;
  // find() == 0 asks for a line that starts with this text, so whatever follows it does not
  // matter.
  for (const auto& [level, msg] : log.lines) logged |= msg.find("开发者广告模式:ShowRewardVideo_CallBack") == 0;
  EXPECT_TRUE(logged);
}

}  // namespace
