// A bottle's landings, its leave and break, the replacement and the pooled reuse.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/NameCode.h"
#include "tests/puzzle/BottleRowFixture.h"

using puzzle_test::BottleRow;
using C = ColorType;

namespace {

// Scans the pool's queue, which also holds the objects now in use, and skips empty references. A
// key with no pool makes at() throw, while a pool with nothing active gives nullptr. The pointer
// owns nothing, so a caller that waits must check that the object still lives.
engine::GameObject* ActiveFromPool(const std::string& key) {
  for (auto& ref : LPoolManager::dic.at(key)->queue)
    if (ref && ref->activeSelf()) return ref.get();
  return nullptr;
}

TEST(BottleFill, BulgeStepsThroughTheThreeShapes) {
  BottleRow r(1, 1, {C::Red});
  // Three different values, so a stage that picks the wrong shape shows up in the numbers.
  r.s.models->shape1 = 0.3f;
  r.s.models->shape2 = 0.6f;
  r.s.models->shape3 = 0.9f;
  ReceiveLinkObj* bottle = r.Bottle(0);
  // The first call drives weight 0 to shape1. The second and third drive weight 1 to shape2 and
  // then shape3, and weight 0 keeps its 0.3.
  const float expected[3][2] = {{0.3f, 0.0f}, {0.3f, 0.6f}, {0.3f, 0.9f}};
  for (int i = 0; i < 3; ++i) {
    bottle->SetBlendShapeWeight(0.1f, nullptr);
    // 9 frames, or 0.15 s, outlast the 0.1 s given to the call, so the weight has settled.
    r.Seconds(0.15f);
    EXPECT_NEAR(bottle->BulgeWeight(0), expected[i][0], 1e-4f) << i;
    EXPECT_NEAR(bottle->BulgeWeight(1), expected[i][1], 1e-4f) << i;
  }
  EXPECT_EQ(bottle->shapeStage, 3);
}

// Mended: a tremble started over a running one used to leave both looping on the bottle.
TEST(BottleFill, ANewTrembleStopsThePreviousOne) {
  BottleRow r(1, 1, {C::Red});
  ReceiveLinkObj* bottle = r.Bottle(0);
  bottle->SetBlendShapeWeight(0.0f, nullptr);
  // A copy of the handle, because the next call replaces the member and the old tween could no
  // longer be asked about.
  engine::Tween first = bottle->shakeTween;
  bottle->SetBlendShapeWeight(0.0f, nullptr);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(bottle->shakeTween.IsActive());
}

TEST(BottleFill, ThirdLandingBreaksAfterPointSevenAndTheCrackGoesBackToItsPool) {
  BottleRow r(1, 1, {C::Red, C::Blue});
  ReceiveLinkObj* bottle = r.Bottle(0);
  // No frame runs between the landings, so the wait for the break counts from the third one.
  BottleRow::Land(*bottle);
  BottleRow::Land(*bottle);
  EXPECT_FALSE(bottle->IsLeaving());
  BottleRow::Land(*bottle);
  EXPECT_TRUE(bottle->IsLeaving());
  // 39 frames of 1/60 s, just short of the 0.7 s at which the bottle breaks; the 6 frames below
  // bring it to 0.75 s.
  r.Seconds(0.65f);
  EXPECT_TRUE(bottle->gameObject().activeSelf());
  EXPECT_EQ(ActiveFromPool(NameCode::PoolBottleCrack), nullptr);
  r.Seconds(0.1f);
  EXPECT_FALSE(bottle->gameObject().activeSelf());
  engine::GameObject* crack = ActiveFromPool(NameCode::PoolBottleCrack);
  ASSERT_NE(crack, nullptr);
  engine::GameObject* water = ActiveFromPool(NameCode::PoolWaterBlast);
  ASSERT_NE(water, nullptr);
  EXPECT_NEAR(water->transform().position().y - bottle->transform().position().y, 1.5f, 1e-4f);
  auto systems = water->GetComponentsInChildren<engine::ParticleSystem>(true);
  // Stops the test before systems[2] is read from a shorter list.
  ASSERT_GE(systems.size(), 3u);
  EXPECT_TRUE(systems[2]->colorOverLifetime.enabled);
  // Mended: the break stops every tween of the bottle.
  EXPECT_FALSE(engine::Tweens::IsTweening(&bottle->transform()));
  // Tweens are looked up by target, and the component is a separate target from its transform, so
  // both are asked.
  EXPECT_FALSE(engine::Tweens::IsTweening(bottle));
  // The raw pointer cannot tell whether its object still exists. The reference is tested after the
  // wait, before crack is used again.
  engine::Ref<engine::GameObject> crackRef(crack);
  r.Seconds(0.55f);
  // Mended: deactivated, not destroyed, so the pool can hand it out again.
  ASSERT_TRUE(crackRef);
  EXPECT_FALSE(crack->activeSelf());
  EXPECT_EQ(r.row->currentCount, 1);
}

TEST(BottleFill, ReplacementTakesThreeOfFiveParkedInParkingOrderAndLeavesAfterTheSlide) {
  BottleRow r(1, 1, {C::Blue, C::Red});
  std::vector<Ring*> parked;
  for (int i = 0; i < 5; ++i) parked.push_back(r.Parked(C::Red));
  // A copy of another colour at the end of the buffer shows that the bottle picks by colour and
  // leaves the rest in order.
  Ring* other = r.Parked(C::Green);
  ReceiveLinkObj* blue = r.Bottle(0);
  for (int i = 0; i < 3; ++i) BottleRow::Land(*blue);
  // 43 frames, about 0.717 s: the break has just happened and the new bottle has barely begun its
  // slide, hence the wide tolerance around -15 below.
  r.Seconds(0.72f);
  ReceiveLinkObj* red = r.Bottle(0);
  ASSERT_NE(red, blue);
  EXPECT_EQ(red->ColorType(), C::Red);
  EXPECT_FALSE(red->CanReceive());
  EXPECT_NEAR(red->transform().localPosition().x, -15.0f, 0.5f);
  // The parked copies are counted as landed as soon as the replacement is made, yet a full bottle
  // waits for the end of its slide before it leaves.
  EXPECT_EQ(red->aniCount, 3);
  EXPECT_EQ(red->dataCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(parked[i]->receiveLinkObj, red) << i;
  EXPECT_EQ(r.buffer->rings, (std::vector<Ring*>{parked[3], parked[4], other}));
  EXPECT_FALSE(red->IsLeaving());
  r.Seconds(0.52f);
  EXPECT_TRUE(red->CanReceive());
  EXPECT_TRUE(red->IsLeaving());
}

TEST(BottleFill, ReplacementPullsOnlyWhatItHasRoomForFromTheSlots) {
  BottleRow r(1, 1, {C::Blue, C::Red});
  r.Parked(C::Red);
  r.Parked(C::Red);
  // Two parked copies fill two of the three seats, so one slot copy is pulled, the earlier one,
  // and s2 keeps its slot.
  Ring* s1 = r.InSlot(C::Red);
  Ring* s2 = r.InSlot(C::Red);
  for (int i = 0; i < 3; ++i) BottleRow::Land(*r.Bottle(0));
  r.Seconds(0.72f + 0.52f);
  ReceiveLinkObj* red = r.Bottle(0);
  EXPECT_EQ(s1->receiveLinkObj, red);
  EXPECT_EQ(s2->receiveLinkObj, nullptr);
  EXPECT_EQ(r.slots->currentRingList, std::vector<Ring*>{s2});
  r.Seconds(0.45f);  // the pulled copy lands as the third band
  EXPECT_TRUE(red->IsLeaving());
}

// Mended: copies parked while the replacement slid in are taken when it arrives.
TEST(BottleFill, CheckAlsoTakesCopiesParkedDuringTheSlide) {
  BottleRow r(1, 1, {C::Blue, C::Red});
  for (int i = 0; i < 3; ++i) BottleRow::Land(*r.Bottle(0));
  r.Seconds(0.72f);
  ReceiveLinkObj* red = r.Bottle(0);
  // Nothing was parked at the break, so the one copy counted later can only come from the check on
  // arrival.
  EXPECT_EQ(red->aniCount, 0);
  Ring* late = r.Parked(C::Red);
  r.Seconds(0.52f);
  EXPECT_EQ(late->receiveLinkObj, red);
  EXPECT_EQ(red->aniCount, 1);
  EXPECT_TRUE(r.buffer->rings.empty());
}

// Mended: a bottle breaking after the level was decided used to keep its place, dead and full.
TEST(BottleFill, BreakOutsidePlayClearsThePlaceAndRefillsWhenPlayResumes) {
  BottleRow r(1, 1, {C::Blue, C::Red});
  ReceiveObjPos* place = r.row->totalReceiveObjPosList[0];
  for (int i = 0; i < 3; ++i) BottleRow::Land(*r.Bottle(0));
  // Set after the third landing but before the 0.7 s are over, so the break itself happens outside
  // play.
  GameManager::gameState = GameState::Fail;
  r.Seconds(0.75f);
  EXPECT_FALSE(place->CurrentReceiveObj);
  EXPECT_TRUE(r.row->IsAllObjNoFull());
  // Red is still queued: no colour is drawn for a place that cannot be refilled yet.
  EXPECT_EQ(r.row->colorList, std::vector<C>{C::Red});
  GameManager::gameState = GameState::Playing;
  r.Seconds(0.05f);
  ASSERT_TRUE(place->CurrentReceiveObj);
  EXPECT_EQ(place->CurrentReceiveObj->ColorType(), C::Red);
}

TEST(BottleFill, BreakAfterTheWinGetsNoReplacement) {
  BottleRow r(1, 1, {C::Blue, C::Red});
  ReceiveObjPos* place = r.row->totalReceiveObjPosList[0];
  for (int i = 0; i < 3; ++i) BottleRow::Land(*r.Bottle(0));
  GameManager::gameState = GameState::Completed;
  r.Seconds(0.8f);
  // Going back to play for the same 3 frames that refill a place after a loss shows that a win
  // drops the refill for good.
  GameManager::gameState = GameState::Playing;
  r.Seconds(0.05f);
  EXPECT_FALSE(place->CurrentReceiveObj);
  EXPECT_EQ(r.row->colorList, std::vector<C>{C::Red});
}

TEST(BottleFill, EmptyQueueAtTheBreakTakesThePlaceOutOfTheRow) {
  // Both places are open and take both colours at set-up, so the queue is already empty when the
  // left bottle breaks.
  BottleRow r(2, 2, {C::Blue, C::Red});
  ReceiveObjPos* left = r.row->totalReceiveObjPosList[0];
  for (int i = 0; i < 3; ++i) BottleRow::Land(*r.Bottle(0));
  // 0.75 s for the break and 0.35 s for the remaining place to slide from 1.75 to the centre.
  r.Seconds(0.75f + 0.35f);
  ASSERT_EQ(r.row->totalReceiveObjPosList.size(), 1u);
  EXPECT_NE(r.row->totalReceiveObjPosList[0], left);
  EXPECT_NEAR(r.row->totalReceiveObjPosList[0]->transform().localPosition().x, 0.0f, 1e-4f);
}

TEST(BottleFill, APooledBottleHandedOutAgainStartsFresh) {
  BottleRow r(1, 1, {C::Red});
  ReceiveLinkObj* bottle = r.Bottle(0);
  // Read before the landings, since the second one changes this weight; the reset must bring it
  // back.
  const float templateWeight = bottle->BulgeWeight(1);
  BottleRow::Land(*bottle);
  BottleRow::Land(*bottle);
  // Puts the flag at true, so the false expected below has to come from the reset.
  bottle->SetCanReceive(true);
  bottle->gameObject().SetActive(false);
  engine::GameObject* again = nullptr;
  // The pool may hand out other bottles first. Each of those is switched off again, and the loop
  // gives up after 12 tries.
  for (int i = 0; i < 12 && !again; ++i) {
    engine::GameObject* go = LPoolManager::Release(NameCode::PoolReceiveLinkObj);
    if (go == &bottle->gameObject()) again = go;
    else go->SetActive(false);
  }
  ASSERT_NE(again, nullptr);
  // These checks stand before Init, so the clean state must come from the pooling and not from
  // setting a new colour.
  EXPECT_EQ(bottle->dataCount, 0);
  EXPECT_EQ(bottle->aniCount, 0);
  EXPECT_EQ(bottle->shapeStage, 0);
  EXPECT_TRUE(bottle->posList.empty());
  EXPECT_TRUE(bottle->posQueue.empty());
  EXPECT_FALSE(bottle->CanReceive());
  EXPECT_TRUE(bottle->fullCallback.empty());
  EXPECT_FALSE(engine::Tweens::IsTweening(&bottle->transform()));
  EXPECT_NEAR(bottle->BulgeWeight(1), templateWeight, 1e-6f);
  bottle->Init(C::Blue);
  EXPECT_EQ(bottle->GetPosCount(), 3);
}

}  // namespace
