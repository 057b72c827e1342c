// The slot row and the hidden buffer in a whole level: layout, reservations, the end-of-level
// test, pulling by colour, parking and handing out.
#include <gtest/gtest.h>

#include <optional>

#include "frame/GameManager.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/Ring.h"
#include "puzzle/RingManager.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "tests/support/puzzle/LevelHarness.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::FixtureLevel;
using puzzle_test::LevelHarness;

// Tolerance in world units for positions that come out of float arithmetic.
constexpr float kEps = 1e-4f;

TEST(SlotRowTest, PositionsAreCentredOnTheAnchor) {
  struct Case {
    int count;
    std::vector<float> xs;
  };
  // Slots stand 1.4 apart, so slot i of n lies at (i - (n - 1) / 2) x 1.4 from the anchor: for
  // four slots the first is at -1.5 x 1.4 = -2.1. A count of zero or below gives an empty row.
  const Case cases[] = {{0, {}},
                        {-1, {}},
                        {1, {0.0f}},
                        {2, {-0.7f, 0.7f}},
                        {4, {-2.1f, -0.7f, 0.7f, 2.1f}},
                        {5, {-2.8f, -1.4f, 0.0f, 1.4f, 2.8f}}};
  const glm::vec3 anchor(10.0f, 1.0f, -3.0f);
  for (const Case& c : cases) {
    auto positions = SlotMgr::SlotPositions(anchor, c.count);
    ASSERT_EQ(positions.size(), c.xs.size()) << c.count;
    for (size_t i = 0; i < positions.size(); ++i) {
      EXPECT_NEAR(positions[i].x, anchor.x + c.xs[i], kEps) << c.count << " slot " << i;
      // Height and depth are taken over from the anchor unchanged, so these two are compared
      // exactly.
      EXPECT_EQ(positions[i].y, anchor.y);
      EXPECT_EQ(positions[i].z, anchor.z);
    }
  }
}

TEST(SlotRowTest, InitBuildsTheRowFromThePoolWithSeats) {
  // The first argument is the number of bands, the second the start slots and the last the bottles
  // open at the start.
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  const auto& row = h.Slots().TotalSlotList();
  ASSERT_EQ(row.size(), 4u);
  const std::vector<float> expected = {-2.1f, -0.7f, 0.7f, 2.1f};
  for (size_t i = 0; i < row.size(); ++i) {
    EXPECT_NEAR(row[i]->transform().position().x, expected[i], kEps);
    EXPECT_NEAR(row[i]->transform().position().z, -3.0f, kEps);  // the fixture's anchor
    EXPECT_EQ(row[i]->gameObject().name(), "Slot");
    EXPECT_EQ(row[i]->transform().parent(), &h.Slots().transform());
    // Asserted rather than expected because the next line dereferences LinkPos.
    ASSERT_TRUE(row[i]->LinkPos && row[i]->Pillar);
    EXPECT_EQ(row[i]->LinkPos->gameObject().name(), "LinkPos");
    EXPECT_TRUE(row[i]->IsIdle());
  }
  EXPECT_TRUE(h.Slots().LinkParent());
  EXPECT_TRUE(h.Slots().beRemoveLinkParent);
}

TEST(SlotRowTest, NoStartSlotsLeavesTheRowEmptyAndAlwaysFull) {
  // The tap must exist before the harness, since the error is logged while the level is being set
  // up.
  puzzle_test::LogTap log;
  // The false goes with a level that breaks the level contract, here by having no start slot.
  LevelHarness h(FixtureLevel(6, 0, 4, 2), 7, false);
  EXPECT_TRUE(h.Slots().TotalSlotList().empty());
  // With no slot there is no idle one, so an empty row counts as full and the end test treats it
  // as used up.
  EXPECT_TRUE(h.Slots().IsFull());
  bool logged = false;
  for (const auto& e : log.Errors()) logged = logged || e == "传入的存储点位数量为0！";
  EXPECT_TRUE(logged);
}

TEST(SlotRowTest, AddNewSlotPlacesItAtTheRightEndAndTheOthersGlideToTheRecentredRow) {
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  h.Play();
  // The copy is seated before the row grows, so that its final position shows that a slot carries
  // its copy along.
  Ring* copy = h.NewCopy(ColorType::Red);
  ASSERT_TRUE(h.ToSlot(copy));
  h.Slots().AddNewSlot();
  ASSERT_EQ(h.Slots().TotalSlotList().size(), 5u);
  EXPECT_EQ(h.Slots().startSlotCount, 5);
  // Five slots reach from -2.8 to 2.8 where four reached from -2.1 to 2.1. The new slot starts at
  // its final place while each old one has 0.7 to travel to the left.
  EXPECT_NEAR(h.SlotXs()[4], 2.8f, kEps);  // at once
  EXPECT_NEAR(h.SlotXs()[0], -2.1f, kEps);  // not yet moved
  h.Seconds(0.15f);
  // After 0.15 s the first slot should be near -2.45; the bounds accept anything between -2.7 and
  // -2.2.
  EXPECT_GT(h.SlotXs()[0], -2.8f + 0.1f);  // half way, linear
  EXPECT_LT(h.SlotXs()[0], -2.1f - 0.1f);
  // This brings the total to 0.35 s, a little past the end of the move.
  h.Seconds(0.2f);
  const std::vector<float> expected = {-2.8f, -1.4f, 0.0f, 1.4f, 2.8f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(h.SlotXs()[i], expected[i], kEps) << i;
  // The seated copy moves with its slot.
  EXPECT_NEAR(copy->transform().position().x, -2.8f, kEps);
}

// The end-of-level test over the row, the bottles and the board.
TEST(SlotRowTest, CheckGameStateTable) {
  enum class Bottles { Receiving, OneSliding, OneFull, NoneOpen };
  struct Case {
    const char* name;
    int slots;
    int copies;
    Bottles bottles;
    int board;
    GameState outcome;
  };
  // The rule behind the rows: the level is lost when all slots are used and no open bottle is
  // still sliding or full. Otherwise it is won when both the board count and the slots are empty.
  // The loss is decided first, so used-up slots beat an empty board, while a loss that is held
  // back still lets the win through.
  const Case cases[] = {
      {"slots used up", 3, 3, Bottles::Receiving, 5, GameState::Fail},
      {"one slot free", 3, 2, Bottles::Receiving, 5, GameState::Playing},
      {"a bottle sliding in holds the loss", 3, 3, Bottles::OneSliding, 5, GameState::Playing},
      {"a full bottle holds the loss", 3, 3, Bottles::OneFull, 5, GameState::Playing},
      {"no open bottle", 2, 2, Bottles::NoneOpen, 5, GameState::Fail},
      {"board and slots empty", 3, 0, Bottles::Receiving, 0, GameState::Completed},
      {"a copy still in a slot", 3, 1, Bottles::Receiving, 0, GameState::Playing},
      {"loss before win", 3, 3, Bottles::Receiving, 0, GameState::Fail},
      {"no slots at all", 0, 0, Bottles::Receiving, 5, GameState::Fail},
      {"no slots, held loss, empty board", 0, 0, Bottles::OneSliding, 0, GameState::Completed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No start slots and no open bottle are outside the level contract; the row must cope.
    LevelHarness h(FixtureLevel(6, c.slots, 4, c.bottles == Bottles::NoneOpen ? 0 : 2), 7,
                   c.slots > 0 && c.bottles != Bottles::NoneOpen);
    h.Play();
    auto bottles = h.OpenBottles();
    if (c.bottles != Bottles::NoneOpen) {
      // Keeps the bottles[0] accesses below from reading an empty vector.
      ASSERT_FALSE(bottles.empty());
    }
    // All bottles are first set to receiving, so that the outcome does not depend on how far they
    // have slid in; then the case changes one of them.
    for (ReceiveLinkObj* b : bottles) b->SetCanReceive(true);
    if (c.bottles == Bottles::OneSliding) bottles[0]->SetCanReceive(false);
    // Three bands make a bottle full.
    if (c.bottles == Bottles::OneFull) bottles[0]->dataCount = 3;
    // A reservation runs the end test itself. Five bands stay on the board meanwhile, so that it
    // cannot declare a win before the count of the case is set.
    h.Board().SetTotalRingCount(5);
    for (int i = 0; i < c.copies; ++i) ASSERT_TRUE(h.ToSlot(h.NewCopy(ColorType::Purple)));
    h.Board().SetTotalRingCount(c.board);
    h.Slots().CheckGameState();
    EXPECT_EQ(h.State(), c.outcome);
  }
}

TEST(SlotRowTest, TheLastFreeSlotFailsAtTheReservationAndTheCopyStillGetsItsSlot) {
  LevelHarness h(FixtureLevel(6, 3, 4, 2));
  h.Play();
  for (ReceiveLinkObj* b : h.OpenBottles()) b->SetCanReceive(true);
  Ring* a = h.NewCopy(ColorType::Purple);
  Ring* b = h.NewCopy(ColorType::Purple);
  Ring* c = h.NewCopy(ColorType::Purple);
  ASSERT_TRUE(h.ToSlot(a));
  ASSERT_TRUE(h.ToSlot(b));
  EXPECT_EQ(h.State(), GameState::Playing);
  // The slot is recorded as used before the end test runs, so this single call both ends the level
  // and returns the slot. A caller must therefore be ready for a lost level together with a valid
  // slot.
  Slot* last = h.Slots().GetSlot(c);
  EXPECT_EQ(h.State(), GameState::Fail);
  ASSERT_EQ(last, h.Slots().TotalSlotList()[2]);
  EXPECT_EQ(h.Slots().currentUsedSlotList.size(), 3u);
  // Outside play nothing more is reserved.
  EXPECT_EQ(h.Slots().GetSlot(h.NewCopy(ColorType::Red)), nullptr);
  // The refused copy leaves no record behind: the list still holds a, b and c.
  EXPECT_EQ(h.Slots().currentRingList.size(), 3u);
}

TEST(SlotRowTest, ReservationsTakeTheLeftmostIdleSlotAndAreRefusedOutsidePlayOrWhenFull) {
  puzzle_test::LogTap log;
  LevelHarness h(FixtureLevel(6, 3, 4, 2));
  // Before play the reservation is refused, and the next line checks that the copy was not
  // recorded either.
  EXPECT_EQ(h.Slots().GetSlot(h.NewCopy(ColorType::Red)), nullptr);  // not yet playing
  EXPECT_TRUE(h.Slots().currentRingList.empty());
  h.Play();
  // A sliding bottle holds the loss back, so the row can fill up.
  for (ReceiveLinkObj* b : h.OpenBottles()) b->SetCanReceive(false);
  const auto& row = h.Slots().TotalSlotList();
  Ring* copies[3];
  for (int i = 0; i < 3; ++i) {
    copies[i] = h.NewCopy(ColorType::Red);
    EXPECT_EQ(h.ToSlot(copies[i]), row[static_cast<size_t>(i)]);
  }
  EXPECT_TRUE(h.Slots().IsFull());
  // The row is full now, so this call gets no slot and logs the first of the two messages looked
  // for below.
  EXPECT_EQ(h.Slots().GetSlot(h.NewCopy(ColorType::Red)), nullptr);
  // A copy that leaves its slot frees it; the next reservation takes the freed one.
  row[1]->Ring.reset();
  // Freeing a slot takes three steps that belong together: the slot drops its copy, the copy drops
  // its slot, and the manager drops its record. The row reports a free slot after the last one.
  copies[1]->SetCurrentSlot(nullptr);
  h.Slots().AddOrRemoveRing(false, nullptr, {copies[1]});
  EXPECT_FALSE(h.Slots().IsFull());
  // Slot 1 lies between two used slots, so getting it back shows that the search runs from the
  // left and not onward from the last slot given out.
  EXPECT_EQ(h.ToSlot(h.NewCopy(ColorType::Green)), row[1]);
  // A copy recorded twice stays once.
  h.Slots().AddOrRemoveRing(true, copies[0], {});
  // Three reservations, one removed and one added make three; the second entry for copies[0] is
  // refused with a log message.
  EXPECT_EQ(h.Slots().currentRingList.size(), 3u);
  std::vector<std::string> errors = log.Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "接收点位已满！"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "已经存在该环"), errors.end());
  EXPECT_EQ(h.State(), GameState::Playing);
}

TEST(SlotRowTest, PullingByColourTakesTheOldestReservationsUpToTheCount) {
  LevelHarness h(FixtureLevel(6, 5, 4, 2));
  // Before play both queries return no value. That differs from the empty list which the Blue case
  // below expects once copies are reserved.
  EXPECT_FALSE(h.Slots().ReceiveObjGetSaveDataRing(ColorType::Red, 3).has_value());
  EXPECT_FALSE(h.Slots().GetColorToCount().has_value());
  h.Play();
  Ring* r1 = h.NewCopy(ColorType::Red);
  Ring* g1 = h.NewCopy(ColorType::Green);
  Ring* r2 = h.NewCopy(ColorType::Red);
  Ring* r3 = h.NewCopy(ColorType::Red);
  // The reservation order is r1, g1, r2, r3, with the green copy between the reds on purpose: a
  // query for two reds has to skip it and return r1 and r2.
  for (Ring* r : {r1, g1, r2, r3}) ASSERT_TRUE(h.ToSlot(r));

  struct Case {
    ColorType color;
    int count;
    std::vector<Ring*> expected;
  };
  // A count above the stock returns what there is: nine reds asked for, three returned.
  const Case cases[] = {{ColorType::Red, 2, {r1, r2}},
                        {ColorType::Red, 3, {r1, r2, r3}},
                        {ColorType::Red, 9, {r1, r2, r3}},
                        {ColorType::Green, 3, {g1}},
                        {ColorType::Blue, 3, {}},
                        {ColorType::Red, 0, {}}};
  for (const Case& c : cases) {
    auto got = h.Slots().ReceiveObjGetSaveDataRing(c.color, c.count);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.expected) << static_cast<int>(c.color) << " x" << c.count;
  }
  // The query only looks. The six calls above ran on the same four reservations.
  EXPECT_EQ(h.Slots().currentRingList.size(), 4u);  // nothing taken
  auto counts = h.Slots().GetColorToCount();
  ASSERT_TRUE(counts.has_value());
  // A list of pairs compares by order too, so Red has to come before Green.
  const std::vector<std::pair<ColorType, int>> expectedCounts = {{ColorType::Red, 3}, {ColorType::Green, 1}};
  EXPECT_EQ(*counts, expectedCounts);
}

TEST(SlotRowTest, RemovalStopsAtACopyWithoutReservation) {
  puzzle_test::LogTap log;
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  h.Play();
  Ring* a = h.NewCopy(ColorType::Red);
  Ring* b = h.NewCopy(ColorType::Red);
  Ring* stranger = h.NewCopy(ColorType::Red);
  ASSERT_TRUE(h.ToSlot(a));
  ASSERT_TRUE(h.ToSlot(b));
  // Both sides of the seat link are cleared first; the call below then deals with the record in
  // the manager.
  for (Ring* r : {a, b}) {
    r->CurrentSlot()->Ring.reset();
    r->SetCurrentSlot(nullptr);
  }
  // The list is worked through from the front: a is removed, the stranger has no reservation and
  // ends the run, and so b stays recorded although it was asked for. A caller must pass nothing
  // but reserved copies to have the whole list removed.
  h.Slots().AddOrRemoveRing(false, nullptr, {a, stranger, b});
  EXPECT_EQ(h.Slots().currentRingList, std::vector<Ring*>{b});
  // An empty removal list changes nothing and is logged.
  h.Slots().AddOrRemoveRing(false, nullptr, {});
  auto errors = log.Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "不存在该环"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "要删除的Link数量为0"), errors.end());
}

TEST(SlotRowTest, ClearingTheSlotsParksEveryCopyInReservationOrderAndHidesIt) {
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  h.Buffer().CollectSlotRings();  // nothing reserved: nothing happens
  EXPECT_TRUE(h.Buffer().rings.empty());
  h.Play();
  Ring* a = h.NewCopy(ColorType::Red);
  Ring* b = h.NewCopy(ColorType::Green);
  Ring* flying = h.NewCopy(ColorType::Red);
  ASSERT_TRUE(h.ToSlot(a));
  ASSERT_TRUE(h.ToSlot(b));
  // Reserved, its band not yet off the board: parked all the same.
  ASSERT_TRUE(h.Slots().GetSlot(flying));
  h.Buffer().CollectSlotRings();
  // The order matters beyond this test, because the buffer later hands copies out in the order
  // they were parked.
  EXPECT_EQ(h.Buffer().rings, (std::vector<Ring*>{a, b, flying}));
  EXPECT_TRUE(h.Slots().currentRingList.empty());
  EXPECT_TRUE(h.Slots().currentUsedSlotList.empty());
  for (Slot* s : h.Slots().TotalSlotList()) EXPECT_TRUE(s->IsIdle());
  EXPECT_EQ(a->CurrentSlot(), nullptr);
  // The copy changes its parent at once but stays active while it moves to the store point. It is
  // hidden on arrival, as the checks after 0.35 s show.
  EXPECT_EQ(a->transform().parent(), &h.Buffer().transform());
  EXPECT_TRUE(a->gameObject().activeSelf());
  h.Seconds(0.35f);
  const glm::vec3 anchor = h.Level().bufferStorePoint->position();
  for (Ring* r : {a, b}) {
    EXPECT_FALSE(r->gameObject().activeSelf());
    EXPECT_NEAR(glm::distance(r->transform().localPosition(), anchor), 0.0f, kEps);
  }
  EXPECT_EQ(h.State(), GameState::Playing);
}

TEST(SlotRowTest, TheBufferHandsOutUpToThreeOfAColourInParkingOrder) {
  // Eight slots for seven copies keep one free, so no reservation can end the level here.
  LevelHarness h(FixtureLevel(6, 8, 4, 2));
  EXPECT_FALSE(h.Buffer().ReceiveObjGetSaveDataRing(ColorType::Red).has_value());
  h.Play();
  std::vector<Ring*> reds, greens;
  for (int i = 0; i < 7; ++i) {
    // i = 1 and 4 give green; 0, 2, 3, 5 and 6 give red. That makes five reds and two greens.
    Ring* r = h.NewCopy(i % 3 == 1 ? ColorType::Green : ColorType::Red);
    (r->ColorType == ColorType::Red ? reds : greens).push_back(r);
    ASSERT_TRUE(h.ToSlot(r));
  }
  ASSERT_EQ(reds.size(), 5u);
  h.Buffer().CollectSlotRings();
  auto first = h.Buffer().ReceiveObjGetSaveDataRing(ColorType::Red);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, (std::vector<Ring*>{reds[0], reds[1], reds[2]}));
  // An empty list, not an absent value: the buffer holds copies, just none in blue.
  auto blue = h.Buffer().ReceiveObjGetSaveDataRing(ColorType::Blue);
  ASSERT_TRUE(blue.has_value());
  EXPECT_TRUE(blue->empty());
  // Handing out removes the copies from the buffer, so the second call gets the two reds left over
  // and the greens stay in their order.
  auto second = h.Buffer().ReceiveObjGetSaveDataRing(ColorType::Red);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, (std::vector<Ring*>{reds[3], reds[4]}));
  EXPECT_EQ(h.Buffer().rings, greens);
}

// Regression: the test used to run only on reservations and bottle events, so clearing the slots
// of a level whose board was already empty left it in play for good.
TEST(SlotRowTest, ClearingTheSlotsOfALevelWithAnEmptyBoardEndsIt) {
  LevelHarness h(FixtureLevel(6, 3, 4, 2));
  h.Play();
  for (ReceiveLinkObj* b : h.OpenBottles()) b->SetCanReceive(false);  // no loss meanwhile
  ASSERT_TRUE(h.ToSlot(h.NewCopy(ColorType::Purple)));
  ASSERT_TRUE(h.ToSlot(h.NewCopy(ColorType::Purple)));
  // Sets the count without freeing a band, so what remains to hold the win back is the two copies
  // in the slots.
  h.Board().SetTotalRingCount(0);
  h.Slots().CheckGameState();
  EXPECT_EQ(h.State(), GameState::Playing);  // copies still wait in the slots
  // Clearing the slots has to run the end test on its own; no reservation or bottle event follows
  // that would do it.
  h.Buffer().CollectSlotRings();
  EXPECT_EQ(h.State(), GameState::Completed);  // parked copies do not count
}

}  // namespace

namespace {

// A whole level played through: every band freed in board order, to its bottle when one takes
// its colour, else to a slot, frames running between taps.
TEST(LevelHarnessTest, FreeingEveryBandWinsTheLevel) {
  LevelHarness h(FixtureLevel(6, 3, 2, 2));
  h.Play();
  ASSERT_EQ(h.TotalRingCount(), 6);
  std::vector<Ring*> bands;
  // The pointers are copied out first because freeing a band takes it off the board's list, which
  // would upset a loop running over that list.
  for (auto& r : h.Board().rings) bands.push_back(r.get());
  // Let the bottles finish sliding in.
  h.Seconds(1.0f);
  for (Ring* band : bands) {
    ASSERT_TRUE(h.Free(band));
    h.Seconds(0.1f);
  }
  EXPECT_EQ(h.TotalRingCount(), 0);
  // Time for copies still on their way and for full bottles to finish; the win needs empty slots
  // as well as an empty board.
  h.Seconds(3.0f);
  EXPECT_TRUE(h.Slots().currentRingList.empty());
  EXPECT_EQ(h.State(), GameState::Completed);
}

}  // namespace

namespace {

TEST(LevelHarnessTest, AShippedLevelLoadsByPathWithItsSlotRow) {
  LevelHarness h("levels/level1.json");
  // Compared with the level's own data instead of a fixed number, so the level can be retuned
  // without touching this test.
  EXPECT_EQ(static_cast<int>(h.Slots().TotalSlotList().size()), h.Level().LevelData.StartSlotCount());
  EXPECT_EQ(h.TotalRingCount(), static_cast<int>(h.Board().rings.size()));
  EXPECT_GT(h.TotalRingCount(), 0);
}

TEST(LevelHarnessTest, OneSeedGivesOneLevel) {
  auto colours = [](unsigned seed) {
    // The harness lives inside the lambda, so each call builds a level from nothing. The result
    // joins the bottle queue, the board and the open bottles, the places where a seed can show.
    LevelHarness h(FixtureLevel(12, 3, 4, 2), seed);
    std::vector<ColorType> out = h.Queue();
    for (auto& r : h.Board().rings) out.push_back(r->ColorType);
    for (ReceiveLinkObj* b : h.OpenBottles()) out.push_back(b->ColorType());
    return out;
  };
  EXPECT_EQ(colours(11), colours(11));
}

}  // namespace

namespace {

TEST(SlotRowTest, SlotIndexLookupsAnswerInsideTheRowAndLogOutside) {
  puzzle_test::LogTap log;
  LevelHarness h(FixtureLevel(6, 3, 4, 2));
  const auto& row = h.Slots().TotalSlotList();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(h.Slots().LinkGetSlot(i), row[static_cast<size_t>(i)]);
    EXPECT_EQ(h.Slots().GetSlotIndex(row[static_cast<size_t>(i)]), i);
  }
  // For three slots, 3 is the first index past the row. Outside indexes give null and a log line,
  // not an exception.
  EXPECT_EQ(h.Slots().LinkGetSlot(3), nullptr);
  EXPECT_EQ(h.Slots().LinkGetSlot(-1), nullptr);
  EXPECT_FALSE(h.Slots().GetSlotIndex(nullptr).has_value());
  auto errors = log.Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "不存在该槽位，Index：3"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "当前槽位中不存在该槽位"), errors.end());
}

}  // namespace

namespace {

// Full slots while the only bottle has three bands promised: no loss yet. When that bottle has
// broken and its replacement has slid in and finds nothing of its colour, the test runs again.
TEST(LevelHarnessTest, AHeldLossIsDecidedWhenTheReplacementArrives) {
  LevelHarness h(FixtureLevel(9, 3, 3, 1));
  h.Play();
  h.Seconds(1.0f);
  auto bottles = h.OpenBottles();
  ASSERT_EQ(bottles.size(), 1u);
  ReceiveLinkObj* bottle = bottles[0];
  ASSERT_TRUE(bottle->CanReceive());
  const ColorType colour = bottle->ColorType();
  Ring* third = h.NewCopy(colour);
  h.ToBottle(h.NewCopy(colour), bottle);
  // Two copies have landed and the third is promised below. Promised copies count toward the
  // three, which is what holds the loss back while the slots fill.
  h.ToBottle(h.NewCopy(colour), bottle);
  h.Promise(third, bottle);
  // Copies of a colour no bottle of this level ever takes.
  ColorType stranger = ColorType::Red;
  // Picks a colour that is neither the open bottle's nor waiting in the queue; with several
  // candidates the last one in the list wins. Such copies can never be pulled out of the slots, so
  // the row stays full to the end.
  for (ColorType c : {ColorType::Red, ColorType::Green, ColorType::Blue, ColorType::Yellow})
    if (c != colour && std::find(h.Queue().begin(), h.Queue().end(), c) == h.Queue().end()) stranger = c;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.ToSlot(h.NewCopy(stranger)));
  EXPECT_EQ(h.State(), GameState::Playing);
  h.Land(third, bottle);
  EXPECT_EQ(h.State(), GameState::Playing);  // leaving: still held
  // Long enough for the full bottle to go, for its replacement to slide in and for the end test to
  // run again with the slots still used up.
  h.Seconds(3.0f);
  EXPECT_EQ(h.State(), GameState::Fail);
}

}  // namespace
