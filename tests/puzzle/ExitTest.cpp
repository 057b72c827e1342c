// A band's exit and its copy: the slide's timing, the event, the copy's flights, parking in the
// buffer and coming back from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LPoolManager.h"
#include "frame/LevelManager.h"
#include "frame/NameCode.h"
#include "frame/RemoveRingEvent.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/Pedestal.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/RemoveRing.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "services/AudioManager.h"
#include "tests/support/puzzle/LevelHarness.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::Band;
using puzzle_test::LevelDoc;
using puzzle_test::LevelHarness;
using puzzle_test::Plate;

// Six free bands in two colours; one bottle place, open; `slots` slots.
engine::Json SixApart(int slots) {
  engine::Json bands = engine::Json::array();
  for (int i = 0; i < 6; ++i) {
    // The bands lie parallel, 0.8 apart, from z -2 to z 2, so none crosses another and each can
    // leave at once.
    const float z = -2.0f + 0.8f * static_cast<float>(i);
    bands.push_back(Band("Ring" + std::to_string(i), {-1, 0, z}, {1, 0, z}));
  }
  engine::Json doc = LevelDoc({{{"name", "Layer0"}, {"children", bands}}}, {Plate("Board", {0, 0}, {5, 6})});
  // With a single bottle place, only one colour can go straight to a bottle. The other colour has
  // to wait in the slots until that bottle is replaced.
  doc["components"][0]["LevelData"] = {{"startSlotCount", slots}, {"bottleCount", 1}, {"startBottleCount", 1}};
  doc["components"][0]["fixedColorCount"] = 2;
  return doc;
}

// Sorts the six bands by the colour of the open bottle: `matching` bands fly straight to it,
// `other` bands go to slots. Tests choose a copy's path by choosing the list.
class ExitTest : public ::testing::Test {
 protected:
  void Start(int slots = 4) {
    h.emplace(SixApart(slots));
    h->InstallPointer();
    h->Play();
    h->Frames(2);
    bottleColour = h->OpenBottles().front()->ColorType();
    // The colours are read from the running level instead of being assumed, and the conditional
    // picks the list that the band is added to.
    for (Ring* band : h->BoardBands()) (band->ColorType == bottleColour ? matching : other).push_back(band);
    // Three of each colour are exactly one bottle's fill, and the tests rely on this when they
    // fill a bottle or complete the level.
    ASSERT_EQ(matching.size(), 3u);
    ASSERT_EQ(other.size(), 3u);
  }
  std::optional<LevelHarness> h;
  ColorType bottleColour{};
  std::vector<Ring*> matching, other;
};

TEST_F(ExitTest, TheCountFallsAndTheEventComesOnceWhenTheSlideEnds) {
  Start();
  int events = 0;
  Ring* seen = nullptr;
  // The handler writes to locals of this test, while the event system is global. It has to be
  // unregistered before the test returns.
  auto off = engine::TypeEventSystem::Global().Register<RemoveRingEvent>([&](const RemoveRingEvent& e) {
    ++events;
    seen = e.ring;
  });
  Ring* band = matching[0];
  const int before = h->TotalRingCount();
  h->TapPost(band->ringAni->pedestalHead.get());
  // The stretch takes a few physics steps; then a 0.4 s slide.
  int frames = 0;
  // isEnble turns false when the stretch is over, and the slide is timed from there. The limit of
  // 60 frames keeps a band that never leaves from hanging the test.
  while (band->ringAni->isEnble && frames < 60) {
    h->Frames(1);
    ++frames;
  }
  // At 0.3 s the slide of 0.4 s is still running, so nothing may have changed yet. The 0.15 s
  // added below passes its end at 0.45 s.
  h->Seconds(0.3f);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(h->TotalRingCount(), before);
  EXPECT_TRUE(band->gameObject().activeSelf());
  h->Seconds(0.15f);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(seen, band);
  EXPECT_EQ(h->TotalRingCount(), before - 1);
  EXPECT_FALSE(band->gameObject().activeSelf());
  // More time is given to show that the event doesn't come a second time.
  h->Seconds(2.0f);
  EXPECT_EQ(events, 1);
  off.UnRegister();
}

TEST_F(ExitTest, ACopyFlyingToABottleSqueezesAndTheBottleBulgesBeforeItLands) {
  Start();
  Ring* band = matching[0];
  ReceiveLinkObj* bottle = h->OpenBottles().front();
  h->TapPost(band->ringAni->pedestalHead.get());
  // The copy exists right after the tap, while the band is still on its posts.
  RemoveRing* copy = band->removeRing;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->receiveLinkObj, bottle);
  // dataCount rises when a seat is reserved and aniCount when a copy lands. Between the two, the
  // bottle has a copy on its way.
  EXPECT_EQ(bottle->dataCount, 1);
  while (!copy->ringDeformCompleted) h->Frames(1);
  EXPECT_EQ(bottle->aniCount, 0);
  h->Seconds(0.15f);
  EXPECT_FLOAT_EQ(copy->ringAni->skinnedMeshRenderer->GetBlendShapeWeight(0), RingAni::kSqueezedWeight);
  EXPECT_GT(bottle->shapeStage, 0) << "the bulge step comes before the landing";
  EXPECT_EQ(bottle->aniCount, 0) << "not landed yet";
  // Half a second after the slide's end the copy has landed, and it now hangs under the bottle so
  // that it moves along with it.
  h->Seconds(0.35f);
  EXPECT_EQ(bottle->aniCount, 1);
  EXPECT_EQ(copy->transform().parent(), &bottle->transform());
  const auto& played = h->game.audio->played();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const auto& p) { return p.type == AudioClipType::DragBackRing; }));
}

TEST_F(ExitTest, ThreeOfAColourFillTheBottleAndTheOthersWaitInSlots) {
  Start();
  // The colour without a bottle goes first. Its three copies take three of the four slots, which
  // leaves one free, so the level isn't lost.
  for (Ring* band : other) {
    h->TapPost(band->ringAni->pedestalHead.get());
    h->Seconds(0.9f);
  }
  EXPECT_EQ(h->Slots().currentRingList.size(), 3u);
  // The list can hold null for an empty slot, so each entry is checked before use.
  for (Ring* copy : h->SlotContents())
    if (copy) {
      EXPECT_EQ(copy->transform().parent(), &copy->CurrentSlot()->transform());
    }
  std::vector<RemoveRing*> inBottle;
  for (Ring* band : matching) {
    h->TapPost(band->ringAni->pedestalHead.get());
    // The copy is noted straight after the tap because the band drops its pointer once it has
    // left.
    inBottle.push_back(band->removeRing);
    h->Seconds(0.9f);
  }
  // The full bottle broke; the next bottle of the queue took the waiting copies.
  h->Seconds(3.0f);
  for (RemoveRing* copy : inBottle) EXPECT_FALSE(copy->gameObject().activeSelf()) << "gone with its bottle, free again";
  // The level can only be complete if the second bottle took all three copies from the slots,
  // which is also why the slot list ends up empty.
  EXPECT_EQ(h->State(), GameState::Completed);
  EXPECT_TRUE(h->Slots().currentRingList.empty());
}

TEST_F(ExitTest, AFullBottleBreaksWithItsSoundAndOnePulseAfterPointSeven) {
  Start();
  ReceiveLinkObj* bottle = h->OpenBottles().front();
  // Taps 0.2 s apart let the three exits overlap, so the bottle has copies in flight and landed at
  // the same time.
  for (Ring* band : matching) {
    h->TapPost(band->ringAni->pedestalHead.get());
    h->Seconds(0.2f);
  }
  // Wait for the third landing.
  int frames = 0;
  while (bottle->aniCount < 3 && frames++ < 120) h->Frames(1);
  // The wait above also ends after 120 frames, so this tells a real third landing from a wait that
  // ran out.
  ASSERT_EQ(bottle->aniCount, 3);
  // Counts over everything played so far and fetches the list anew on each call.
  auto broken = [&] {
    const auto& played = h->game.audio->played();
    return std::count_if(played.begin(), played.end(), [](const auto& p) { return p.type == AudioClipType::BottleBroken; });
  };
  // Taken after the third landing, so the one extra pulse expected below belongs to the break
  // alone.
  const size_t pulses = h->vibrator->pulses().size();
  // The two waits close in on the 0.7 s delay: still whole at 0.6 s, broken at 0.75 s.
  h->Seconds(0.6f);
  EXPECT_EQ(broken(), 0);
  EXPECT_TRUE(bottle->gameObject().activeSelf());
  h->Seconds(0.15f);
  EXPECT_EQ(broken(), 1);
  EXPECT_FALSE(bottle->gameObject().activeSelf());
  EXPECT_EQ(h->vibrator->pulses().size(), pulses + 1);
}

TEST_F(ExitTest, FillingTheSlotsThroughTapsLosesTheLevel) {
  // With two slots, the first copy leaves one free and play goes on, while the second takes the
  // last one.
  Start(2);
  h->TapPost(other[0]->ringAni->pedestalHead.get());
  h->Seconds(0.9f);
  EXPECT_EQ(h->State(), GameState::Playing);
  h->TapPost(other[1]->ringAni->pedestalHead.get());
  EXPECT_EQ(h->State(), GameState::Fail) << "lost at the reservation of the last slot";
  RemoveRing* copy = other[1]->removeRing;
  ASSERT_NE(copy, nullptr) << "the copy still flies";
  // Losing must not stop the flight that is under way: the copy still reaches its slot and is
  // attached to it.
  h->Seconds(1.0f);
  EXPECT_EQ(copy->transform().parent(), &copy->CurrentSlot()->transform());
}

TEST_F(ExitTest, AParkedCopyIsNeverHandedOutAgainAndComesBackWhole) {
  Start();
  h->TapPost(other[0]->ringAni->pedestalHead.get());
  RemoveRing* copy = other[0]->removeRing;
  h->Seconds(0.9f);
  ASSERT_NE(copy, nullptr);
  h->Buffer().CollectSlotRings();
  h->Seconds(0.5f);
  ASSERT_FALSE(copy->gameObject().activeSelf()) << "parked and hidden";
  ASSERT_TRUE(copy->IsHeldOutOfPool());
  // An inactive object normally counts as free for the pool, and a parked copy is inactive too, so
  // only its hold keeps it from being handed out. Each object drawn is switched off again and is
  // free for the next draw.
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* go = LPoolManager::Release(NameCode::PoolRemoveRing);
    EXPECT_NE(go, &copy->gameObject());
    go->SetActive(false);
  }
  // The buffer still has its one copy after all the draws.
  ASSERT_EQ(h->Buffer().rings.size(), 1u);
}

// Starts a park, cuts it short by seating the copy in a bottle, and then waits past the park's
// normal end to see that nothing of it still takes effect.
TEST_F(ExitTest, SeatingFromTheBufferStopsARunningParkAndSeatsAtOnce) {
  Start();
  h->TapPost(other[0]->ringAni->pedestalHead.get());
  RemoveRing* copy = other[0]->removeRing;
  h->Seconds(0.9f);
  ReceiveLinkObj* bottle = h->OpenBottles().front();
  copy->MoveToBuffer(glm::vec3(0, 0, -4));
  h->Frames(3);  // the park is under way
  // The landing count before seating; a copy seated from the buffer must not raise it.
  const int landings = bottle->aniCount;
  copy->MoveToReceiveObjFrowBuffer(bottle);
  h->Seconds(0.6f);
  EXPECT_TRUE(copy->gameObject().activeSelf()) << "the park's end would have hidden it";
  EXPECT_FALSE(copy->IsHeldOutOfPool());
  EXPECT_EQ(copy->transform().parent(), &bottle->transform());
  // The copy has to come back at full size, whatever the broken-off park had done to its scale.
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(1.0f));
  EXPECT_FLOAT_EQ(copy->ringAni->skinnedMeshRenderer->GetBlendShapeWeight(0), RingAni::kSqueezedWeight);
  EXPECT_EQ(bottle->aniCount, landings) << "no landing call: the bottle counts it itself";
}

TEST_F(ExitTest, ACopyParkedBeforeItsBandSlidOffStaysParked) {
  Start();
  Ring* band = other[0];
  h->TapPost(band->ringAni->pedestalHead.get());
  RemoveRing* copy = band->removeRing;
  ASSERT_NE(copy, nullptr);
  // The slide must not have ended yet, since its end is what would normally send the copy on to
  // its slot.
  ASSERT_FALSE(copy->ringDeformCompleted);
  // Clears the reserved slot and parks the copy while its band is still leaving. The end of the
  // slide may then mark the deform as completed, but must not start a flight.
  h->Buffer().CollectSlotRings();
  h->Seconds(1.5f);
  EXPECT_TRUE(copy->ringDeformCompleted);
  EXPECT_FALSE(copy->gameObject().activeSelf());
  EXPECT_EQ(copy->CurrentSlot(), nullptr);
  EXPECT_EQ(copy->transform().parent(), &h->Buffer().transform());
}

TEST_F(ExitTest, AReusedCopyStartsFresh) {
  Start();
  // A copy that sat squeezed in a bottle that broke.
  std::vector<RemoveRing*> copies;
  for (Ring* band : matching) {
    h->TapPost(band->ringAni->pedestalHead.get());
    copies.push_back(band->removeRing);
    h->Seconds(0.9f);
  }
  // Gives the full bottle time to break, which hides the copies in it and makes them free.
  h->Seconds(1.5f);
  RemoveRing* used = copies[0];
  ASSERT_FALSE(used->gameObject().activeSelf());
  // The squeeze is still on the hidden copy. The reset therefore has to come from InitToPool and
  // not from the break.
  ASSERT_FLOAT_EQ(used->ringAni->skinnedMeshRenderer->GetBlendShapeWeight(0), RingAni::kSqueezedWeight);
  // The seat, slot, flags and weight all belong to the last use. Any one left over would steer the
  // copy's next flight.
  used->InitToPool();
  EXPECT_EQ(used->receiveLinkObj, nullptr);
  EXPECT_EQ(used->CurrentSlot(), nullptr);
  EXPECT_FALSE(used->ringDeformCompleted);
  EXPECT_FALSE(used->seated);
  EXPECT_FALSE(used->IsHeldOutOfPool());
  EXPECT_FLOAT_EQ(used->ringAni->skinnedMeshRenderer->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(ExitTest, ACopySeatedFromTheBufferBeforeItsBandSlidOffIsSeatedOnce) {
  Start();
  Ring* band = matching[0];
  ReceiveLinkObj* bottle = h->OpenBottles().front();
  h->TapPost(band->ringAni->pedestalHead.get());
  RemoveRing* copy = band->removeRing;
  ASSERT_FALSE(copy->ringDeformCompleted);
  // Parked, then seated by the bottle from the buffer, all before the slide ends.
  copy->MoveToBuffer(glm::vec3(0, 0, -4));
  copy->MoveToReceiveObjFrowBuffer(bottle);
  // Read after the buffer seating has taken its place, so any further drop would be a second seat
  // for the same copy.
  const int seatsLeft = bottle->GetPosCount();
  h->Seconds(1.5f);
  EXPECT_TRUE(copy->ringDeformCompleted);
  EXPECT_EQ(bottle->GetPosCount(), seatsLeft) << "no second seat taken";
  // The slide's end finds the copy seated already and has to leave it there; a flight would end in
  // a landing call.
  EXPECT_EQ(bottle->aniCount, 0) << "no landing counted for a seated copy";
  EXPECT_EQ(band->removeRing, nullptr) << "the band forgets its copy once it has left";
}

// A level put away (restart, or home then play) while its bands and bottles still move must not
// reach into the level that replaces it.
TEST_F(ExitTest, ARestartWhileABandSlidesOffLeavesTheNewLevelWhole) {
  Start();
  Ring* band = matching[0];
  h->TapPost(band->ringAni->pedestalHead.get());
  // A quarter of a second gets the band into its slide but not to the end of it, as the two
  // assertions below confirm.
  h->Seconds(0.25f);
  ASSERT_TRUE(band->ringAni->IsLeaving());
  ASSERT_NE(band->removeRing, nullptr) << "still sliding off its posts";
  h->game.levelManager->RestartLevel();
  h->Play();
  h->Frames(2);
  // The new level has its full count before the old slide would have run out, so a later drop can
  // only come from the old band.
  ASSERT_EQ(h->TotalRingCount(), 6);
  int events = 0;
  // Registered after the restart, and no band of the new level is tapped during the wait, so any
  // event heard comes from the old one.
  auto off = engine::TypeEventSystem::Global().Register<RemoveRingEvent>([&](const RemoveRingEvent&) { ++events; });
  h->Seconds(2.0f);
  EXPECT_EQ(h->TotalRingCount(), 6) << "the old band's slide ended on the new level's count";
  EXPECT_EQ(events, 0) << "the old band's exit was announced to the new level";
  off.UnRegister();
  EXPECT_EQ(h->State(), GameState::Playing);
  // Plays the new level through to show that it isn't just unharmed in its count but can still be
  // won.
  h->TapFreeBandsUntilEnd();
  EXPECT_EQ(h->TotalRingCount(), 0);
  EXPECT_EQ(h->State(), GameState::Completed);
}

TEST_F(ExitTest, ARestartJustBeforeTheWinningLandingLeavesTheNewLevelPlaying) {
  Start();
  // The matching bands fill the first bottle, and the others then wait in three of the four slots
  // for its replacement.
  for (Ring* band : matching) h->TapPost(band->ringAni->pedestalHead.get());
  for (Ring* band : other) h->TapPost(band->ringAni->pedestalHead.get());
  ReceiveLinkObj* first = h->OpenBottles().front();
  // The replacement takes the three waiting copies from the slots; stop before the last lands.
  ReceiveLinkObj* last = nullptr;
  // Looks for the second bottle at the moment when all three of its seats are reserved but not all
  // copies have landed. The search gives up after 600 frames and leaves `last` null.
  for (int frame = 0; frame < 600 && !last; ++frame) {
    h->Frames(1);
    for (ReceiveLinkObj* b : h->OpenBottles())
      if (b != first && b->dataCount == 3 && b->aniCount < 3) last = b;
  }
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(h->State(), GameState::Playing);
  // The new level isn't tapped, so any pulse beyond this number would come from the old bottle.
  const size_t pulses = h->vibrator->pulses().size();

  h->game.levelManager->RestartLevel();
  h->Play();
  // Three seconds are more than the last flight and the 0.7 s before a full bottle breaks need
  // together.
  h->Seconds(3.0f);
  EXPECT_EQ(h->State(), GameState::Playing) << "the old level's last landing decided the new one";
  EXPECT_EQ(h->TotalRingCount(), 6);
  EXPECT_EQ(h->vibrator->pulses().size(), pulses) << "the old bottle broke loudly over the new level";
}

TEST_F(ExitTest, ALastBandSeatedFromTheBufferBeforeItSlidOffStillWins) {
  Start();
  ReceiveLinkObj* first = h->OpenBottles().front();
  for (Ring* band : matching) h->TapPost(band->ringAni->pedestalHead.get());
  h->TapPost(other[0]->ringAni->pedestalHead.get());
  h->TapPost(other[1]->ringAni->pedestalHead.get());
  // Waits until the first bottle is replaced. The list may be empty during the change, so that is
  // tested before front() is called.
  for (int frame = 0; h->OpenBottles().empty() || h->OpenBottles().front() == first; ++frame) {
    ASSERT_LT(frame, 600);
    h->Frames(1);
  }
  h->Seconds(0.1f);
  // The last band goes to a slot and is cleared into the buffer before it has slid off; the new
  // bottle seats it from there, still before the slide's end.
  h->TapPost(other[2]->ringAni->pedestalHead.get());
  RemoveRing* copy = other[2]->removeRing;
  ASSERT_NE(copy, nullptr);
  ASSERT_FALSE(copy->ringDeformCompleted);
  // Moves the two copies waiting in slots and the one just tapped into the buffer, whichever part
  // of their way they are on.
  h->Buffer().CollectSlotRings();
  for (int frame = 0; !copy->ringDeformCompleted; ++frame) {
    ASSERT_LT(frame, 120);
    h->Frames(1);
  }
  // The order this test needs depends on timing. If the bottle seated the copy later, the test
  // would pass without covering the case.
  ASSERT_TRUE(copy->seated) << "the case under test: seated before the slide's end";
  h->Seconds(5.0f);
  // The band's slide ends after its copy is seated, so the count reaches zero late, and the win
  // must still be noticed.
  EXPECT_EQ(h->TotalRingCount(), 0);
  EXPECT_TRUE(h->BoardBands().empty());
  EXPECT_EQ(h->State(), GameState::Completed);
}

}  // namespace
