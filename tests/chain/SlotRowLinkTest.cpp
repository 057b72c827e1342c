// Links in the slot row and the hidden buffer: seating by colour with the later links moving
// right, the end-of-level test on seating, removal closing the gaps, and the link twins of
// pulling by colour and of the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chain/Link.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "frame/GameManager.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/RingManager.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "tests/support/puzzle/LevelHarness.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::FixtureLevel;
using puzzle_test::LevelHarness;

// Slack for float rounding when a position is compared with the place where a glide should have
// ended.
constexpr float kEps = 1e-4f;

// Any letter other than R, G, B and Y gives Purple, so a mistyped letter in a case is not reported
// but becomes a purple link.
ColorType ColourOf(char c) {
  switch (c) {
    case 'R': return ColorType::Red;
    case 'G': return ColorType::Green;
    case 'B': return ColorType::Blue;
    case 'Y': return ColorType::Yellow;
    default: return ColorType::Purple;
  }
}

// Undoes ColourOf by trying its letters, so the two cannot drift apart. A colour outside the five
// shows up as '?' in a compared row.
char LetterOf(ColorType c) {
  for (char l : std::string("RGBYP"))
    if (ColourOf(l) == c) return l;
  return '?';
}

// Makes a link with a colour and a level but without a slot. Neither the row nor the buffer knows
// it until the test seats or parks it.
Link* NewLink(LevelHarness& h, char colour) {
  engine::GameObject* go = h.game.scene->CreateObject("Link", &h.Level().transform());
  Link* link = go->AddComponent<Link>();
  link->ColorType = ColourOf(colour);
  link->levelMessage.reset(&h.Level());
  return link;
}

// What a link's flight onto the row does with its reservation, landed at once.
Slot* Seat(LevelHarness& h, Link* link) {
  // GetSlot does the row's part: it picks the place by colour, enters the link in the row's lists
  // and moves the later links. The code below only binds the link to the slot it was given. On a
  // refusal the link is left untouched.
  Slot* slot = h.Slots().GetSlot(link);
  if (!slot) return nullptr;
  link->CurrentSlot.reset(slot);
  slot->Link.reset(link);
  if (auto index = h.Slots().GetSlotIndex(slot)) link->TargetSlotIndex = *index;
  link->transform().SetParent(&slot->transform(), false);
  // Set outright, without a tween. A tween found on a seated link therefore comes from the row
  // moving it.
  link->transform().SetLocalPosition(slot->LinkPos->localPosition());
  return slot;
}

// What a link's flight out of the row does before the row forgets it.
void Unseat(Link* link) {
  // Clears the slot only while it still points to this link, so a slot that has since been given
  // to another link keeps that one. The row's lists still hold the link until AddOrRemoveLink
  // takes it out.
  if (link->CurrentSlot && link->CurrentSlot->Link == link) link->CurrentSlot->Link.reset();
  link->CurrentSlot.reset();
}

std::string RowColours(const SlotMgr& row) {
  std::string out;
  for (const LinkBase* l : row.currentLinkList) out += LetterOf(l->ColorType);
  return out;
}

// A vector of Link pointers does not compare with a vector of LinkBase pointers, so the expected
// lists are converted first.
std::vector<LinkBase*> Bases(const std::vector<Link*>& links) { return {links.begin(), links.end()}; }

// The row's links as the chain's Link they are.
std::vector<Link*> Links(const SlotMgr& row) {
  std::vector<Link*> out;
  // The unchecked cast holds because these tests put only links from NewLink in the row.
  for (LinkBase* l : row.currentLinkList) out.push_back(static_cast<Link*>(l));
  return out;
}

// Gives -1 for a slot that is not in the row, which includes null.
int IndexIn(const std::vector<Slot*>& row, const Slot* slot) {
  auto it = std::find(row.begin(), row.end(), slot);
  return it == row.end() ? -1 : static_cast<int>(it - row.begin());
}

// The whole message has to match, down to the full-width punctuation; a part of it is not enough.
bool Logged(const puzzle_test::LogTap& log, const std::string& message) {
  auto errors = log.Errors();
  return std::find(errors.begin(), errors.end(), message) != errors.end();
}

// Every seated link stands on the slot of its place in the list, both ways bound, and exactly
// the first n slots are reserved.
void ExpectPackedFromTheLeft(LevelHarness& h) {
  const auto& row = h.Slots().TotalSlotList();
  const std::vector<Link*> links = Links(h.Slots());
  // Stops here when there are more links than slots: the loop would leave the surplus unchecked,
  // and the range built at the end would run past the end of the row.
  ASSERT_LE(links.size(), row.size());
  for (size_t i = 0; i < row.size(); ++i) {
    if (i < links.size()) {
      EXPECT_EQ(links[i]->CurrentSlot.get(), row[i]) << "link " << i;
      EXPECT_EQ(row[i]->Link.get(), links[i]) << "slot " << i;
      EXPECT_EQ(links[i]->TargetSlotIndex, static_cast<int>(i));
    } else {
      EXPECT_TRUE(row[i]->IsIdle()) << "slot " << i;
    }
  }
  // Compares the order as well as the members: the reserved slots must be listed from left to
  // right.
  EXPECT_EQ(h.Slots().currentUsedSlotList,
            std::vector<Slot*>(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(links.size())));
}

TEST(SlotRowLinkTest, SeatingKeepsColoursTogetherAndMovesOnlyTheLaterLinksOneSlotRight) {
  struct Case {
    const char* arrivals;
    const char* row;    // colours left to right once all have arrived
    int lastIndex;      // where the last arrival is seated
  };
  // A new link goes right behind the last one of its colour, or to the end if there is none. With
  // RGBYB the second B lands behind the B in slot 2, so it gets slot 3 and Y moves to slot 4. With
  // RGG the last G is simply appended and nothing moves.
  const Case cases[] = {{"RGB", "RGB", 2},       {"RGR", "RRG", 1},   {"RGBR", "RRGB", 1},
                        {"RGBG", "RGGB", 2},     {"RRGR", "RRRG", 2}, {"RGRGBR", "RRRGGB", 2},
                        {"RGBYB", "RGBBY", 3},   {"RGG", "RGG", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrivals);
    // Eight slots for at most six arrivals, so the row never fills up and no loss cuts a case
    // short.
    LevelHarness h(FixtureLevel(6, 8, 4, 2));
    puzzle_test::LogTap log;  // after the load, which logs its own scene's gaps
    h.Play();
    const std::string arrivals = c.arrivals;
    for (size_t i = 0; i + 1 < arrivals.size(); ++i) ASSERT_TRUE(Seat(h, NewLink(h, arrivals[i])));
    // Lets the glides of the earlier arrivals end. Otherwise the tween check below would also find
    // links that the last arrival did not move.
    h.Seconds(0.35f);

    const auto& row = h.Slots().TotalSlotList();
    std::vector<Link*> before = Links(h.Slots());
    // Remembered as indexes, because the links' CurrentSlot changes when the last arrival pushes
    // them.
    std::vector<int> slotBefore;
    for (Link* l : before) slotBefore.push_back(IndexIn(row, l->CurrentSlot.get()));

    Slot* last = Seat(h, NewLink(h, arrivals.back()));
    ASSERT_EQ(last, row[static_cast<size_t>(c.lastIndex)]);
    for (size_t i = 0; i < before.size(); ++i) {
      // The links from the new one's slot onwards have to make room. In RGBR the new R takes slot
      // 1: the first R stays in slot 0, G goes from 1 to 2 and B from 2 to 3. Only G and B may be
      // gliding.
      const bool later = slotBefore[i] >= c.lastIndex;
      EXPECT_EQ(IndexIn(row, before[i]->CurrentSlot.get()), slotBefore[i] + (later ? 1 : 0)) << "link " << i;
      EXPECT_EQ(engine::Tweens::IsTweening(&before[i]->transform()), later) << "link " << i;
    }

    h.Seconds(0.35f);
    EXPECT_EQ(RowColours(h.Slots()), c.row);
    ExpectPackedFromTheLeft(h);
    for (Link* l : Links(h.Slots()))
      EXPECT_NEAR(glm::distance(l->transform().position(), l->CurrentSlot->LinkPos->position()), 0.0f, kEps);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(h.State(), GameState::Playing);
  }
}

TEST(SlotRowLinkTest, AMovedLinkGlidesFromItsOldSeatToTheNewOne) {
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  h.Play();
  ASSERT_TRUE(Seat(h, NewLink(h, 'R')));
  Link* green = NewLink(h, 'G');
  ASSERT_TRUE(Seat(h, green));
  const auto& row = h.Slots().TotalSlotList();
  const float from = row[1]->LinkPos->position().x;
  const float to = row[2]->LinkPos->position().x;

  // The second red takes green's slot 1 and pushes green to slot 2.
  ASSERT_EQ(Seat(h, NewLink(h, 'R')), row[1]);
  // The parent changes at once while the world position stays, so green already belongs to the new
  // slot during the whole glide.
  EXPECT_EQ(green->transform().parent(), &row[2]->transform());
  EXPECT_NEAR(green->transform().position().x, from, kEps);  // no jump
  h.Seconds(0.15f);
  // Checked in the middle of the glide, with 0.2 kept from either end to tell a glide from a jump.
  // Both checks can hold only while neighbouring slots are more than 0.4 apart.
  EXPECT_GT(green->transform().position().x, from + 0.2f);
  EXPECT_LT(green->transform().position().x, to - 0.2f);
  h.Seconds(0.2f);
  EXPECT_NEAR(glm::distance(green->transform().position(), row[2]->LinkPos->position()), 0.0f, kEps);
}

// The end-of-level test runs as a link is seated; seated links take slots just as copies do.
TEST(SlotRowLinkTest, SeatingRunsTheEndOfLevelTest) {
  struct Case {
    const char* name;
    const char* arrivals;
    bool oneBottleSliding;
    // Rings left on the board: 5 rules out a win, 0 makes a win possible.
    int board;
    GameState outcome;
  };
  const Case cases[] = {
      {"appended into the last free slot", "RGB", false, 5, GameState::Fail},
      {"inserted into the last free slot", "RGR", false, 5, GameState::Fail},
      {"a slot still free", "RG", false, 5, GameState::Playing},
      {"a sliding bottle holds the loss", "RGR", true, 5, GameState::Playing},
      {"a seated link holds the win", "R", false, 0, GameState::Playing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelHarness h(FixtureLevel(6, 3, 4, 2));
    h.Play();
    auto bottles = h.OpenBottles();
    ASSERT_FALSE(bottles.empty());
    // A bottle that cannot receive holds back the loss, so all are set ready first and only the
    // sliding case takes one back.
    for (ReceiveLinkObj* b : bottles) b->SetCanReceive(true);
    if (c.oneBottleSliding) bottles[0]->SetCanReceive(false);
    h.Board().SetTotalRingCount(c.board);
    const std::string arrivals = c.arrivals;
    for (size_t i = 0; i + 1 < arrivals.size(); ++i) ASSERT_TRUE(Seat(h, NewLink(h, arrivals[i])));
    // The earlier arrivals must not decide anything, so that the outcome below comes from the last
    // one alone.
    ASSERT_EQ(h.State(), GameState::Playing);
    // The loss is decided on the reservation; the link still gets its slot.
    EXPECT_TRUE(Seat(h, NewLink(h, arrivals.back())));
    EXPECT_EQ(h.State(), c.outcome);
    EXPECT_EQ(h.Slots().LinkCount(), static_cast<int>(arrivals.size()));
  }
}

TEST(SlotRowLinkTest, TheWinWaitsUntilTheLastSeatedLinkHasLeft) {
  LevelHarness h(FixtureLevel(6, 3, 4, 2));
  h.Play();
  h.Board().SetTotalRingCount(0);
  Link* link = NewLink(h, 'R');
  ASSERT_TRUE(Seat(h, link));
  // The board is empty, but the seated link still counts, so the win has to wait.
  h.Slots().CheckGameState();
  EXPECT_EQ(h.State(), GameState::Playing);
  Unseat(link);
  // With `false` the call removes the links in the list and the single link is not used; with
  // `true` it adds the single link. The binding is undone first, as a link's flight out of the row
  // does it.
  h.Slots().AddOrRemoveLink(false, nullptr, {link});
  h.Slots().CheckGameState();
  EXPECT_EQ(h.State(), GameState::Completed);
}

TEST(SlotRowLinkTest, ReservationsAreRefusedOutsidePlayWhenFullAndForASeatedLink) {
  puzzle_test::LogTap log;
  LevelHarness h(FixtureLevel(6, 3, 4, 2));
  // The refusal must also leave no trace: a link entered without a slot would put the two lists
  // out of step.
  EXPECT_EQ(h.Slots().GetSlot(NewLink(h, 'R')), nullptr);  // not yet playing
  EXPECT_TRUE(h.Slots().currentUsedSlotList.empty());
  EXPECT_TRUE(h.Slots().currentLinkList.empty());
  h.Play();
  // With three slots, the third link would otherwise lose the level. The fourth reservation would
  // then be refused because play had ended, and not because the row is full.
  for (ReceiveLinkObj* b : h.OpenBottles()) b->SetCanReceive(false);  // no loss meanwhile
  Link* red = NewLink(h, 'R');
  ASSERT_TRUE(Seat(h, red));
  // A link that is already seated gets no second slot. Adding it directly, as the next call does,
  // is refused as well, and both lists stay at one entry.
  EXPECT_EQ(h.Slots().GetSlot(red), nullptr);
  h.Slots().AddOrRemoveLink(true, red, {});
  EXPECT_EQ(h.Slots().LinkCount(), 1);
  EXPECT_EQ(h.Slots().currentUsedSlotList.size(), 1u);
  EXPECT_TRUE(Logged(log, "已经存在该环"));
  ASSERT_TRUE(Seat(h, NewLink(h, 'G')));
  ASSERT_TRUE(Seat(h, NewLink(h, 'B')));
  EXPECT_TRUE(h.Slots().IsFull());
  EXPECT_EQ(h.Slots().GetSlot(NewLink(h, 'R')), nullptr);
  EXPECT_TRUE(Logged(log, "接收点位已满！"));
  EXPECT_EQ(RowColours(h.Slots()), "RGB");
  ExpectPackedFromTheLeft(h);
}

TEST(SlotRowLinkTest, RemovalClosesTheGapAndTheRowStaysUsable) {
  puzzle_test::LogTap log;
  LevelHarness h(FixtureLevel(6, 5, 4, 2));
  h.Play();
  std::vector<Link*> seated;
  for (char c : std::string("RGBY")) {
    seated.push_back(NewLink(h, c));
    ASSERT_TRUE(Seat(h, seated.back()));
  }
  // An empty list and a link that is not in the row are each logged and leave the row as it was.
  h.Slots().AddOrRemoveLink(false, nullptr, {});
  EXPECT_TRUE(Logged(log, "要删除的Link数量为0"));
  h.Slots().AddOrRemoveLink(false, nullptr, {NewLink(h, 'G')});
  EXPECT_TRUE(Logged(log, "不存在该环"));
  EXPECT_EQ(RowColours(h.Slots()), "RGBY");

  // Takes G out of slot 1, so B and Y each move one slot to the left and the reservation of slot 3
  // is given up.
  Unseat(seated[1]);
  h.Slots().AddOrRemoveLink(false, nullptr, {seated[1]});
  EXPECT_EQ(RowColours(h.Slots()), "RBY");
  ExpectPackedFromTheLeft(h);
  h.Seconds(0.35f);
  for (Link* l : Links(h.Slots()))
    EXPECT_NEAR(glm::distance(l->transform().position(), l->CurrentSlot->LinkPos->position()), 0.0f, kEps);

  // New arrivals after the gap has closed: one appended, one inserted beside its colour.
  const auto& row = h.Slots().TotalSlotList();
  EXPECT_EQ(Seat(h, NewLink(h, 'P')), row[3]);
  // The red joins the one in slot 0 and pushes B, Y and P to slots 2 to 4, which fills the five
  // slots.
  EXPECT_EQ(Seat(h, NewLink(h, 'R')), row[1]);
  EXPECT_EQ(RowColours(h.Slots()), "RRBYP");
  ExpectPackedFromTheLeft(h);
}

TEST(SlotRowLinkTest, RemovalStopsAtALinkThatIsNotSeated) {
  puzzle_test::LogTap log;
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  h.Play();
  Link* red = NewLink(h, 'R');
  Link* green = NewLink(h, 'G');
  Link* blue = NewLink(h, 'B');
  for (Link* l : {red, green, blue}) ASSERT_TRUE(Seat(h, l));
  Unseat(red);
  // The links are handled in order: red is taken out, the unknown one ends the call, and blue is
  // never reached and stays in the row.
  h.Slots().AddOrRemoveLink(false, nullptr, {red, NewLink(h, 'R'), blue});
  EXPECT_TRUE(Logged(log, "不存在该环"));
  EXPECT_EQ(h.Slots().currentLinkList, (std::vector<LinkBase*>{green, blue}));
  // Stopped before the gap was closed: the others stay where they are.
  const auto& row = h.Slots().TotalSlotList();
  EXPECT_EQ(green->CurrentSlot.get(), row[1]);
  EXPECT_EQ(blue->CurrentSlot.get(), row[2]);
  // Only red's slot 0 has been given up. The two reservations left no longer start at the left
  // end, so ExpectPackedFromTheLeft would not hold here.
  EXPECT_EQ(h.Slots().currentUsedSlotList, (std::vector<Slot*>{row[1], row[2]}));
}

TEST(SlotRowLinkTest, AMoveToASlotOutsideTheRowIsLoggedAndTheLinkStays) {
  // One below the first index, the first one past a row of four (0 to 3), and one far outside.
  const int targets[] = {-1, 4, 9};
  for (int target : targets) {
    SCOPED_TRACE(target);
    puzzle_test::LogTap log;
    LevelHarness h(FixtureLevel(6, 4, 4, 2));
    h.Play();
    Link* link = NewLink(h, 'R');
    Slot* slot = Seat(h, link);
    ASSERT_TRUE(slot);
    link->RefreshSlotIndex(target);
    EXPECT_TRUE(Logged(log, "不存在该槽位，Index：" + std::to_string(target)));
    EXPECT_EQ(link->CurrentSlot.get(), slot);
    EXPECT_EQ(slot->Link.get(), link);
    EXPECT_FALSE(engine::Tweens::IsTweening(&link->transform()));
  }
  // A link without a slot is turned down with another message, even though index 0 is a valid
  // target.
  puzzle_test::LogTap log;
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  NewLink(h, 'R')->RefreshSlotIndex(0);
  EXPECT_TRUE(Logged(log, "当前槽位为空"));
}

TEST(SlotRowLinkTest, PullingLinksByColourAndHandingThemAllOver) {
  LevelHarness h(FixtureLevel(6, 6, 4, 2));
  // Outside play the answer is no value at all. In play, a colour that is not there gives an empty
  // list, as the Yellow case below shows.
  EXPECT_FALSE(h.Slots().ReceiveObjGetSaveDataLink(ColorType::Red, 3).has_value());
  EXPECT_FALSE(h.Slots().BufferGetLinks().has_value());
  h.Play();
  for (char c : std::string("RGRBR")) ASSERT_TRUE(Seat(h, NewLink(h, c)));
  const std::vector<Link*> seated = Links(h.Slots());  // R R R G B
  ASSERT_EQ(RowColours(h.Slots()), "RRRGB");

  struct Case {
    ColorType colour;
    int count;
    std::vector<Link*> expected;
  };
  // Links are picked from the left. Asking for 9 reds gives the three there are, and asking for 0
  // gives an empty list.
  const Case cases[] = {{ColorType::Red, 2, {seated[0], seated[1]}},
                        {ColorType::Red, 9, {seated[0], seated[1], seated[2]}},
                        {ColorType::Blue, 3, {seated[4]}},
                        {ColorType::Yellow, 3, {}},
                        {ColorType::Red, 0, {}}};
  for (const Case& c : cases) {
    auto got = h.Slots().ReceiveObjGetSaveDataLink(c.colour, c.count);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, Bases(c.expected)) << LetterOf(c.colour) << " x" << c.count;
  }
  EXPECT_EQ(h.Slots().LinkCount(), 5);  // nothing taken

  // Pulling by colour only looks, but this call hands over the whole row and empties both of its
  // lists.
  auto all = h.Slots().BufferGetLinks();
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(*all, Bases(seated));
  EXPECT_TRUE(h.Slots().currentLinkList.empty());
  EXPECT_TRUE(h.Slots().currentUsedSlotList.empty());
}

TEST(SlotRowLinkTest, TheBufferHandsOutUpToThreeLinksOfAColourInParkingOrder) {
  LevelHarness h(FixtureLevel(6, 4, 4, 2));
  BufferMgr& buffer = h.Buffer();
  // An empty buffer gives no value, while a buffer that holds only other colours gives an empty
  // list, as with blue below. Play is never started in this test, so the buffer does not depend on
  // it.
  EXPECT_FALSE(buffer.ReceiveObjGetSaveDataLink(ColorType::Red).has_value());
  std::vector<Link*> reds, greens;
  for (char c : std::string("RGRRGRR")) {
    Link* l = NewLink(h, c);
    (c == 'R' ? reds : greens).push_back(l);
    buffer.links.push_back(l);
  }
  // Unlike the row's pull by colour, this one takes the links out. Of the five reds the first call
  // gets three and the second the remaining two.
  auto first = buffer.ReceiveObjGetSaveDataLink(ColorType::Red);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, (std::vector<LinkBase*>{reds[0], reds[1], reds[2]}));
  auto blue = buffer.ReceiveObjGetSaveDataLink(ColorType::Blue);
  ASSERT_TRUE(blue.has_value());
  EXPECT_TRUE(blue->empty());
  auto second = buffer.ReceiveObjGetSaveDataLink(ColorType::Red);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, (std::vector<LinkBase*>{reds[3], reds[4]}));
  EXPECT_EQ(buffer.links, Bases(greens));
  // A link that is no longer parked is skipped and the ones after it are still removed, whereas
  // the row stops at the first link it does not know.
  buffer.RemoveLinks({reds[0], greens[1]});  // one long gone, one parked
  EXPECT_EQ(buffer.links, std::vector<LinkBase*>{greens[0]});
}

}  // namespace
