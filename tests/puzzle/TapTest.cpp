// Taps on posts through the pointer: the probe, the reservation, the stretch, the pin and the
// lock, posts at shared spots, and the wobble.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/GameManager.h"
#include "frame/GlobalData.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "puzzle/DragBox.h"
#include "puzzle/Pedestal.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/RemoveRing.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "puzzle/RingProbe.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "services/AndroidTaptic.h"
#include "services/AudioManager.h"
#include "tests/support/puzzle/LevelHarness.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::Band;
using puzzle_test::LevelDoc;
using puzzle_test::LevelHarness;
using puzzle_test::Plate;

// A level with the given bands on one wide plate (three of them, or six, as levels need).
engine::Json Board(engine::Json bands, int startSlots = 5, int bottles = 4, int openBottles = 2) {
  engine::Json doc = LevelDoc({{{"name", "Layer0"}, {"children", bands}}}, {Plate("Board", {0, 0}, {5, 5})});
  // Replaces the whole LevelData object, so values the base document had there do not survive.
  doc["components"][0]["LevelData"] = {
      {"startSlotCount", startSlots}, {"bottleCount", bottles}, {"startBottleCount", openBottles}};
  return doc;
}

// A crosses B in the middle at one height (each blocks the other); C lies apart, free.
engine::Json Crossing() {
  // The first point of a band is its end post and the second its head post: RingC has its end at x
  // -1 and its head at x 1.
  return Board({Band("RingA", {-1, 0, 0}, {1, 0, 0}), Band("RingB", {0, 0, -1}, {0, 0, 1}),
                Band("RingC", {-1, 0, 2}, {1, 0, 2})});
}

// Six free bands side by side (two colours), one bottle place, open.
engine::Json SixApart(int startSlots) {
  engine::Json bands = engine::Json::array();
  for (int i = 0; i < 6; ++i) {
    // The six bands lie 0.8 apart, from z -2.0 to z 2.0, so none crosses another.
    const float z = -2.0f + 0.8f * static_cast<float>(i);
    bands.push_back(Band("Ring" + std::to_string(i), {-1, 0, z}, {1, 0, z}));
  }
  engine::Json doc = Board(bands, startSlots, 1, 1);
  doc["components"][0]["fixedColorCount"] = 2;
  return doc;
}

// Inactive objects are searched too, so a hidden band is still found. RemoveRing derives from
// Ring, hence the cast that leaves flying copies out. An unknown name throws instead of returning
// null, which lets callers dereference the result directly.
Ring* Named(LevelHarness& h, const std::string& name) {
  for (Ring* r : h.game.scene->FindObjectsOfType<Ring>(true))
    if (r->gameObject().name() == name && !dynamic_cast<RemoveRing*>(r)) return r;
  throw std::logic_error("no band " + name);
}

RingAni& Ani(LevelHarness& h, const std::string& name) { return *Named(h, name)->ringAni; }

// Counts over everything the harness has recorded so far, so the sum covers the whole test and not
// just the last action.
int Count(const LevelHarness& h, AudioClipType clip) {
  const auto& played = h.game.audio->played();
  return static_cast<int>(std::count_if(played.begin(), played.end(), [clip](const auto& p) { return p.type == clip; }));
}

// Both the kind and the amplitude must match, so pulses of another strength do not count. Like
// Count, it covers the whole recording.
int MediumPulses(const LevelHarness& h) {
  const auto& pulses = h.vibrator->pulses();
  return static_cast<int>(std::count_if(pulses.begin(), pulses.end(), [](const auto& p) {
    return p.kind == engine::RecordingVibrator::Kind::OneShot && p.amplitude == AndroidTaptic::MediumAmplitude;
  }));
}

// Asks for the lock state and the lock material together, because a band that is locked but not
// shown as such, or the reverse, should not pass.
bool Locked(LevelHarness&, RingAni& band) {
  const GlobalModelMgr* models = GlobalModelMgr::Instance();
  return band.IsLocked() && band.skinnedMeshRenderer->sharedMaterial() == models->GlobalData()->LockMat();
}

class TapTest : public ::testing::Test {
 protected:
  // Builds the harness in place, since each test brings its own document. The seed decides the
  // colours, so tests that pick a band by colour depend on it.
  void Start(const engine::Json& doc, unsigned seed = 7) {
    h.emplace(doc, seed);
    h->InstallPointer();
    h->Play();
    h->Frames(2);  // posts take their first frame, contacts at shared spots are found
  }
  std::optional<LevelHarness> h;
};

// ---- The probe's choice of the nearest hit ----

TEST(RingProbeTest, NearestHitTable) {
  auto hit = [](float d) {
    engine::RaycastHit h;
    h.distance = d;
    return std::optional<engine::RaycastHit>(h);
  };
  const std::optional<engine::RaycastHit> miss;
  struct Case {
    const char* name;
    std::optional<engine::RaycastHit> ray1, ray2, centre;
    std::optional<float> expected;
  };
  // The smallest distance wins. On a tie the order is ray 1, ray 2, centre, and a ray without a
  // hit is skipped, so with 3, none and 4 the result is 3.
  const Case cases[] = {
      {"centre nearest", hit(2), hit(3), hit(1), 1.0f},
      {"ray 1 nearest", hit(0.5f), hit(3), hit(1), 0.5f},
      {"ray 2 nearest", hit(2), hit(0.7f), hit(1), 0.7f},
      {"three equal: ray 1", hit(1), hit(1), hit(1), 1.0f},
      {"ray 2 ties the centre", hit(4), hit(1), hit(1), 1.0f},
      {"only the centre", miss, miss, hit(5), 5.0f},
      {"a miss takes no part", hit(3), miss, hit(4), 3.0f},
      {"all miss", miss, miss, miss, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = RingProbe::Nearest(c.ray1, c.ray2, c.centre);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_FLOAT_EQ(got->distance, *c.expected);
    }
  }
  // Ties go by ray, not by value: on equal distances ray 1's hit is the one returned.
  auto a = hit(1), b = hit(1);
  // Equal distances cannot tell which hit was returned, so the hits get different points. The
  // second check leaves ray 1 out to show that ray 2 goes before the centre.
  a->point = glm::vec3(1, 0, 0);
  b->point = glm::vec3(2, 0, 0);
  EXPECT_EQ(RingProbe::Nearest(a, b, hit(1))->point, glm::vec3(1, 0, 0));
  EXPECT_EQ(RingProbe::Nearest(miss, b, hit(1))->point, glm::vec3(2, 0, 0));
}

TEST_F(TapTest, ProbesTellOwnFromForeignHits) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  RingAni& c = Ani(*h, "RingC");
  EXPECT_TRUE(a.pedestalHead->IsOcclusionDetection());
  EXPECT_TRUE(a.pedestalEnd->IsOcclusionDetection());
  EXPECT_FALSE(c.pedestalHead->IsOcclusionDetection());
  EXPECT_FALSE(c.pedestalEnd->IsOcclusionDetection());
  // The copy starts one unit along world x beside the far post.
  auto fromHead = c.pedestalHead->CheckIsBlock();
  ASSERT_TRUE(fromHead);
  // RingC's end post is at x -1, so a copy released from the head starts near x -2. From the end
  // side it is the mirror image: the head at x 1 gives a start near x 2.
  EXPECT_NEAR(glm::length(*fromHead - (c.pedestalEnd->transform().position() - glm::vec3(1, 0, 0))), 0.0f, 1e-5f);
  auto fromEnd = c.pedestalEnd->CheckIsBlock();
  ASSERT_TRUE(fromEnd);
  EXPECT_NEAR(glm::length(*fromEnd - (c.pedestalHead->transform().position() + glm::vec3(1, 0, 0))), 0.0f, 1e-5f);
  // A blocked post returns no start point, so the result says both whether the way is clear and
  // where the copy begins.
  EXPECT_FALSE(a.pedestalHead->CheckIsBlock());
}

// ---- A free band ----

TEST_F(TapTest, AFreeBandReservesStretchesAndLeavesAndItsCopyArrives) {
  Start(Crossing());
  Ring* c = Named(*h, "RingC");
  RingAni& ani = *c->ringAni;
  const int before = h->TotalRingCount();
  h->TapPost(ani.pedestalHead.get());
  // The place is taken within the tap itself, before any stretch. A later tap therefore cannot
  // claim the same slot or bottle seat.
  ASSERT_NE(c->removeRing, nullptr) << "a place is reserved at the tap";
  RemoveRing* copy = c->removeRing;
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(0.0f)) << "invisible until the band has slid off";
  EXPECT_TRUE(copy->receiveLinkObj || copy->CurrentSlot());
  const auto& listed = h->Board().rings;
  // The band leaves the board's list at once while the total count still includes it. The two
  // disagree during the slide, so code that wants the number of bands left must pick the right
  // one.
  EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [c](const auto& r) { return r.get() == c; }));
  EXPECT_TRUE(ani.pedestalHead->isComplete);
  EXPECT_FALSE(ani.meshCollider->enabled()) << "a leaving band is no obstacle";
  EXPECT_FALSE(ani.pedestalHead->Capsule()->enabled());
  EXPECT_FALSE(ani.pedestalEnd->Capsule()->enabled());
  EXPECT_EQ(h->TotalRingCount(), before) << "the count falls only when the band has slid off";
  h->Seconds(0.2f);
  EXPECT_EQ(h->TotalRingCount(), before);
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(0.0f));
  h->Seconds(0.45f);
  // At 0.65 s in all the band has slid off: the count drops, the band is hidden and the copy shows
  // at full size.
  EXPECT_EQ(h->TotalRingCount(), before - 1);
  EXPECT_FALSE(c->gameObject().activeSelf());
  EXPECT_TRUE(copy->ringDeformCompleted);
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(1.0f));
  h->Seconds(0.6f);
  // Landed: in a bottle's seat, or on its slot's seat.
  if (copy->receiveLinkObj) {
    // The copy ends up as a child of whatever took it, so it moves along with a bottle or a slot.
    EXPECT_EQ(copy->transform().parent(), &copy->receiveLinkObj->transform());
  } else {
    EXPECT_EQ(copy->transform().parent(), &copy->CurrentSlot()->transform());
  }
}

TEST_F(TapTest, ABandWithNowhereToGoStaysAndATapLaterWorksAsAFirstOne) {
  // One slot, no open bottle of the band's colour: fill the slot with another band first.
  Start(SixApart(1));
  std::vector<Ring*> bands = h->BoardBands();
  const ColorType open = h->OpenBottles().front()->ColorType();
  std::vector<Ring*> others;
  for (Ring* b : bands)
    if (b->ColorType != open) others.push_back(b);
  // Depends on the colours drawn for the seed: one band has to fill the slot and a second has to
  // be refused.
  ASSERT_GE(others.size(), 2u) << "the seed gives two bands without an open bottle";
  h->TapPost(others[0]->ringAni->pedestalHead.get());
  ASSERT_TRUE(h->Slots().IsFull());
  // The loss comes with the last slot; keep playing to see the refused reservation.
  h->Play();
  // Counts the active copies before the tap, so an equal count afterwards shows that the refused
  // tap left no extra copy in the scene.
  const int poolCopies = static_cast<int>(h->game.scene->FindObjectsOfType<RemoveRing>(false).size());
  Ring* stuck = others[1];
  h->TapPost(stuck->ringAni->pedestalHead.get());
  EXPECT_EQ(stuck->removeRing, nullptr);
  EXPECT_EQ(static_cast<int>(h->game.scene->FindObjectsOfType<RemoveRing>(false).size()), poolCopies);
  // After the refusal the band must be as before: not complete, not stretching, still listed and
  // its post still taking taps. A trace of the attempt in any of these would spoil the next tap.
  EXPECT_FALSE(stuck->ringAni->pedestalHead->isComplete);
  EXPECT_FALSE(stuck->ringAni->isEnble);
  const auto& listed = h->Board().rings;
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [stuck](const auto& r) { return r.get() == stuck; }));
  EXPECT_TRUE(stuck->ringAni->pedestalHead->Capsule()->enabled());
}

TEST_F(TapTest, OutsidePlayNoSlotIsGrantedTheCopyGoesBackAndTheBandStays) {
  Start(SixApart(3));
  const ColorType open = h->OpenBottles().front()->ColorType();
  Ring* band = nullptr;
  // A band whose colour no open bottle takes can go nowhere but into a slot, and slots are refused
  // during a pause.
  for (Ring* b : h->BoardBands())
    if (b->ColorType != open) band = b;
  ASSERT_NE(band, nullptr);
  h->game.gameManager->ChangeGameState(GameState::Pause);
  const glm::vec3 start = *band->ringAni->pedestalHead->CheckIsBlock();
  // Called directly because a tap during a pause does not get this far. The method has to clean up
  // by itself when no place is granted.
  EXPECT_FALSE(band->CheckMoveTarget(start));
  EXPECT_EQ(band->removeRing, nullptr);
  EXPECT_TRUE(h->game.scene->FindObjectsOfType<RemoveRing>(false).empty()) << "no active copy is left behind";
  EXPECT_TRUE(h->Slots().currentRingList.empty());
}

TEST_F(TapTest, TapsOutsidePlayOrOnAMissingBandAreHandledAsTheRulesSay) {
  Start(Crossing());
  Ring* c = Named(*h, "RingC");
  h->game.gameManager->ChangeGameState(GameState::Pause);
  h->TapPost(c->ringAni->pedestalHead.get());
  EXPECT_EQ(c->removeRing, nullptr);
  // No pulse either: the tap is dropped before it gives any feedback.
  EXPECT_TRUE(h->vibrator->pulses().empty());
}

// ---- A blocked band ----

TEST_F(TapTest, ABlockedTapStretchesToTheBlockerAndPinsItOnce) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  RingAni& b = Ani(*h, "RingB");
  // The weight at rest belongs to the band and need not be zero, so the stretch is measured
  // against it.
  const float rest = a.oldMinblendShapeValueHead;
  const glm::vec3 handleAtRest = a.dragBoxHead->localPosition();
  h->TapPost(a.pedestalHead.get());
  EXPECT_EQ(a.detectionHeadRing.get(), &b);
  // The press is recorded in the blocker's table, under the band that presses, as soon as the
  // stretch starts. The lock itself follows when the stretch arrives.
  EXPECT_TRUE(b.isLockDic.at(&a));
  EXPECT_TRUE(a.HandleOf(E_HeadOrEnd::Head)->isDrag);
  EXPECT_FALSE(a.pedestalHead->isComplete);
  EXPECT_TRUE(a.meshCollider->enabled()) << "a band stretching toward a blocker still stands in the way";
  EXPECT_TRUE(b.pedestalHead->IsOcclusionDetection()) << "so B cannot slip through A meanwhile";
  EXPECT_TRUE(b.pedestalEnd->IsOcclusionDetection());
  EXPECT_GT(a.shapeWeight, rest);
  // Nothing is locked until the stretch has reached the blocker.
  h->Frames(1);
  // shapeWeight may lie above 100, but the mesh stops at 100, so the expected weight is clamped.
  const float target = std::clamp(a.shapeWeight, 0.0f, 100.0f);
  // Run to the end of the stretch and a little beyond.
  h->Seconds(0.5f);
  EXPECT_FALSE(a.isEnble);
  // Blend shape 1 belongs to the head side and blend shape 0 to the end side.
  EXPECT_FLOAT_EQ(a.skinnedMeshRenderer->GetBlendShapeWeight(1), target);
  // The handle stands at the contact point: moved back by the stretch distance.
  EXPECT_NEAR(a.dragBoxHead->localPosition().x, handleAtRest.x - a.distance, 1e-4f);
  EXPECT_TRUE(Locked(*h, b));
  EXPECT_FALSE(b.pedestalHead->Capsule()->enabled());
  EXPECT_FALSE(b.pedestalEnd->Capsule()->enabled());
  // One pulse and one sound of each type over the half second show that the pin happens once and
  // is not repeated on later steps.
  EXPECT_EQ(MediumPulses(*h), 1);
  EXPECT_EQ(Count(*h, AudioClipType::Scale), 1);
  EXPECT_EQ(Count(*h, AudioClipType::ClickLink), 1);
  EXPECT_EQ(a.ring->removeRing, nullptr);
  // A tap on the locked band does nothing: its posts take no taps.
  h->TapPost(b.pedestalHead.get());
  // The press on B has switched off both of its posts, so the tap finds nothing to hit there.
  EXPECT_EQ(b.ring->removeRing, nullptr);
  EXPECT_FALSE(b.isEnble);
}

TEST_F(TapTest, TheStretchAdvancesFiveUnitsPerPhysicsStepAndStopsAtTheTarget) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  const float rest = a.oldMinblendShapeValueHead;
  // Starts the stretch without the pointer, and no frames run afterwards, so each weight below
  // comes from one call of the update.
  a.pedestalHead->OcclusionDetectionEnable();
  const float target = std::clamp(a.shapeWeight, 0.0f, 100.0f);
  std::vector<float> weights;
  for (int step = 0; step < 40 && a.isEnble; ++step) {
    a.RingDeformUpdate(RingAni::kStretchStep);
    weights.push_back(a.skinnedMeshRenderer->GetBlendShapeWeight(1));
  }
  ASSERT_FALSE(weights.empty());
  // From a rest of 0 toward a target of 23 the weights would be 5, 10, 15, 20, 23. The last one is
  // left to the check after the loop, which asks for the target itself.
  for (size_t i = 0; i + 1 < weights.size(); ++i)
    EXPECT_FLOAT_EQ(weights[i], std::min(rest + 5.0f * static_cast<float>(i + 1), target)) << "step " << i;
  EXPECT_FLOAT_EQ(weights.back(), target);
}

TEST_F(TapTest, AStretchTargetBeyondOneHundredStopsAtOneHundred) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  a.SetWeight(1, 30.0f);
  // The distance counts 12.5 per unit, so 10 units ask for 125. The other side allows 100, and the
  // target becomes 130.
  a.RingDeformEnble(E_HeadOrEnd::Head, 10.0f);  // 30 + min(125, 100 - 0)
  EXPECT_GT(a.shapeWeight, 100.0f);
  // From 30 to 100 takes 14 steps of 5, well inside the limit of 40 that ends the loop if the
  // stretch should never stop.
  for (int i = 0; i < 40 && a.isEnble; ++i) a.RingDeformUpdate(RingAni::kStretchStep);
  EXPECT_FLOAT_EQ(a.skinnedMeshRenderer->GetBlendShapeWeight(1), 100.0f);
}

TEST_F(TapTest, GetShapeWeightIsCappedByTheOtherSidesWeight) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  a.SetWeight(0, 30.0f);
  a.SetWeight(1, 10.0f);
  EXPECT_FLOAT_EQ(a.GetShapeWeight(E_HeadOrEnd::Head, 0.8f), 20.0f);     // 10 + 10
  // 80 units would ask for 1000, but the other side's 30 leaves 70. The two sides share a budget
  // of 100 for what is added.
  EXPECT_FLOAT_EQ(a.GetShapeWeight(E_HeadOrEnd::Head, 80.0f), 80.0f);    // 10 + (100 - 30)
  // The result may exceed 100. Clamping is left to the stretch, so a direct user of this value has
  // to allow for that.
  EXPECT_FLOAT_EQ(a.GetShapeWeight(E_HeadOrEnd::End, 80.0f), 120.0f);    // 30 + (100 - 10)
  EXPECT_FLOAT_EQ(a.GetShapeWeight(static_cast<E_HeadOrEnd>(5), 1.0f), 0.0f);
}

TEST_F(TapTest, ABlockerThatLeavesDuringTheStretchLetsTheBandGoAtItsEnd) {
  Start(Crossing());
  Ring* aBand = Named(*h, "RingA");
  RingAni& a = *aBand->ringAni;
  RingAni& b = Ani(*h, "RingB");
  a.pedestalHead->OcclusionDetectionEnable();
  ASSERT_TRUE(a.isEnble);
  // The blocker slides off meanwhile.
  b.ring->gameObject().SetActive(false);
  h->Seconds(0.3f);
  // The way is probed again at the end of the stretch, and that second answer decides: clear means
  // that the band leaves as after a tap on a free post.
  EXPECT_NE(aBand->removeRing, nullptr) << "at the end of the stretch the way was clear: a place is reserved";
  EXPECT_TRUE(a.pedestalHead->isComplete);
  const auto& listed = h->Board().rings;
  EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [aBand](const auto& r) { return r.get() == aBand; }));
  h->Seconds(1.0f);
  EXPECT_FALSE(aBand->gameObject().activeSelf());
}

TEST_F(TapTest, TheEndSideStretchesPinsAndIsDraggedBackTheOtherWay) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  RingAni& b = Ani(*h, "RingB");
  const glm::vec3 handleAtRest = a.dragBoxEnd->localPosition();
  h->TapPost(a.pedestalEnd.get());
  h->Seconds(0.5f);
  EXPECT_EQ(a.detectionEndRing.get(), &b);
  EXPECT_FLOAT_EQ(a.skinnedMeshRenderer->GetBlendShapeWeight(0), std::clamp(a.shapeWeight, 0.0f, 100.0f));
  // A stretch on one side must leave the other side's weight at rest.
  EXPECT_FLOAT_EQ(a.skinnedMeshRenderer->GetBlendShapeWeight(1), a.oldMinblendShapeValueHead);
  // The end handle moves toward the head: +distance along the model's x.
  EXPECT_NEAR(a.dragBoxEnd->localPosition().x, handleAtRest.x + a.distance, 1e-4f);
  EXPECT_TRUE(Locked(*h, b));
  EXPECT_EQ(MediumPulses(*h), 1);
  EXPECT_EQ(Count(*h, AudioClipType::Scale), 1);
  // Outward for the end side is -x.
  DragBox* handle = a.HandleOf(E_HeadOrEnd::End);
  const glm::vec3 start = handle->transform().position();
  const glm::vec3 out = -a.transform().right();
  h->Press(start);
  // Up to 12 moves of 0.1 pull the handle 1.2 units outward. The loop ends early once the handle
  // is home and lets go by itself.
  for (int i = 1; i <= 12 && handle->isDrag; ++i) h->MoveTo(start + 0.1f * static_cast<float>(i) * out);
  h->Release(handle->transform().position());
  EXPECT_FALSE(handle->isDrag);
  // Being home means all of this together: the weight at rest, the handle at its old place, the
  // blocker unlocked and the band's own post taking taps again.
  EXPECT_FLOAT_EQ(a.skinnedMeshRenderer->GetBlendShapeWeight(0), a.oldMinblendShapeValueEnd);
  EXPECT_NEAR(glm::length(a.dragBoxEnd->localPosition() - a.endPos), 0.0f, 1e-6f);
  EXPECT_FALSE(b.IsLocked());
  EXPECT_TRUE(a.pedestalEnd->Capsule()->enabled());
}

TEST_F(TapTest, AClearWayWithNoPlaceSpringsBackAndLetsGoOfTheOldBlocker) {
  Start(Board({Band("RingA", {-1, 0, 0}, {1, 0, 0}), Band("RingB", {0, 0, -1}, {0, 0, 1}),
               Band("RingC", {-1, 0, 2}, {1, 0, 2})},
              1, 1, 1));
  RingAni& a = Ani(*h, "RingA");
  RingAni& b = Ani(*h, "RingB");
  // Nothing can take A: no open bottle of its colour and the one slot held.
  const ColorType open = h->OpenBottles().front()->ColorType();
  // The colour is set to one the open bottle does not take, whatever the seed has drawn, which
  // rules the bottle out.
  a.ring->ColorType = open == ColorType::Red ? ColorType::Green : ColorType::Red;
  Ring* filler = h->NewCopy(a.ring->ColorType);
  // The filler takes the only slot, which ends the level as lost; the state is put back to playing
  // on the next line so that A can act.
  ASSERT_NE(h->ToSlot(filler), nullptr);
  h->Play();
  a.pedestalHead->OcclusionDetectionEnable();
  // The press exists from the start of the stretch, so it has to be withdrawn even though the lock
  // was never reached.
  ASSERT_TRUE(b.isLockDic.at(&a));
  // B gets out of the way while A stretches toward it.
  b.meshCollider->SetEnabled(false);
  h->Seconds(0.5f);
  EXPECT_EQ(a.ring->removeRing, nullptr);
  EXPECT_FALSE(a.HandleOf(E_HeadOrEnd::Head)->isDrag);
  EXPECT_FLOAT_EQ(a.skinnedMeshRenderer->GetBlendShapeWeight(1), a.oldMinblendShapeValueHead);
  EXPECT_TRUE(a.pedestalHead->Capsule()->enabled()) << "tappable again";
  EXPECT_FALSE(b.IsLocked()) << "A presses on nothing any more";
  EXPECT_TRUE(a.raycastHits.empty());
}

TEST_F(TapTest, TwoBandsPressingOnOneKeepItLockedUntilBothLetGo) {
  // B lies across both A and D.
  Start(Board({Band("RingA", {-1, 0, 0.5f}, {1, 0, 0.5f}), Band("RingB", {0, 0, -1.5f}, {0, 0, 1.5f}),
               Band("RingD", {-1, 0, -0.5f}, {1, 0, -0.5f})}));
  RingAni& a = Ani(*h, "RingA");
  RingAni& b = Ani(*h, "RingB");
  RingAni& d = Ani(*h, "RingD");
  h->TapPost(a.pedestalHead.get());
  h->TapPost(d.pedestalHead.get());
  h->Seconds(0.5f);
  ASSERT_TRUE(Locked(*h, b));
  ASSERT_EQ(b.isLockDic.size(), 2u);
  a.RingDragDeformUpdate(true, -100.0f);  // all the way back in one step
  // A press that ends keeps its entry with the value false. The number of entries therefore says
  // nothing about the lock; what counts is whether one of them is still true.
  EXPECT_FALSE(b.isLockDic.at(&a));
  EXPECT_TRUE(Locked(*h, b)) << "D still presses on B";
  d.RingDragDeformUpdate(true, -100.0f);
  EXPECT_FALSE(b.IsLocked());
  EXPECT_NE(b.skinnedMeshRenderer->sharedMaterial(), GlobalModelMgr::Instance()->GlobalData()->LockMat());
  // The posts come back with the last press gone, not with the first.
  EXPECT_TRUE(b.pedestalHead->Capsule()->enabled());
  EXPECT_TRUE(b.pedestalEnd->Capsule()->enabled());
}

// ---- Shared spots ----

// U stands on A's head spot, higher: A's head post is hidden and its end post pinned.
engine::Json SharedSpot() {
  // A's head and U's end both stand at the origin, with heights 0.12 and 0.25.
  return Board({Band("RingA", {-1.5f, 0, 0}, {0, 0, 0}, 0.12f), Band("RingU", {0, 0, 0}, {0, 0, 1.5f}, 0.25f),
                Band("RingC", {-1, 0, -2}, {1, 0, -2})});
}

TEST_F(TapTest, TheLowerPostAtASharedSpotIsHiddenAndItsPartnerOnlyWobbles) {
  Start(SharedSpot());
  RingAni& a = Ani(*h, "RingA");
  RingAni& u = Ani(*h, "RingU");
  // Hiding the lower post leaves A one visible post, and that one is marked by isCollider so that
  // a tap on it cannot free the band.
  EXPECT_FALSE(a.pedestalHead->gameObject().activeSelf());
  EXPECT_TRUE(a.pedestalEnd->isCollider);
  EXPECT_FALSE(u.pedestalEnd->isCollider);
  EXPECT_TRUE(u.pedestalEnd->gameObject().activeSelf());

  h->TapPost(a.pedestalEnd.get());
  EXPECT_EQ(a.ring->removeRing, nullptr) << "a pinned post reserves nothing";
  h->Frames(2);
  EXPECT_TRUE(a.isStartSpring) << "it wobbles";
  // The side weight stays at rest because the wobble runs on blend shape 2 and not on the two that
  // stretch.
  EXPECT_FLOAT_EQ(a.skinnedMeshRenderer->GetBlendShapeWeight(0), a.oldMinblendShapeValueEnd);
  EXPECT_EQ(MediumPulses(*h), 1) << "the end side's wobble comes with a pulse";
  h->Seconds(1.0f);

  // U leaves; A's hidden post is back and A can be freed.
  h->TapPost(u.pedestalHead.get());
  ASSERT_NE(u.ring->removeRing, nullptr);
  // The hidden post is back right after the tap, while U is still sliding off, and A's other post
  // loses its pin at the same time.
  EXPECT_TRUE(a.pedestalHead->gameObject().activeSelf());
  EXPECT_FALSE(a.pedestalEnd->isCollider);
  h->Seconds(1.0f);
  h->TapPost(a.pedestalEnd.get());
  EXPECT_NE(a.ring->removeRing, nullptr);
}

TEST_F(TapTest, ThePostShownAgainTakesATapWhileTheHigherBandIsStillLeaving) {
  Start(SharedSpot());
  RingAni& a = Ani(*h, "RingA");
  RingAni& u = Ani(*h, "RingU");
  h->TapPost(u.pedestalHead.get());
  ASSERT_NE(u.ring->removeRing, nullptr);
  // A precondition: without U still active the tap below would not test the overlap in time.
  ASSERT_TRUE(u.ring->gameObject().activeSelf()) << "U is still sliding off";
  // The same spot: U's post there takes no taps any more, A's post does.
  h->TapPost(a.pedestalHead.get());
  EXPECT_NE(a.ring->removeRing, nullptr);
}

TEST_F(TapTest, ARestartedLevelWithSharedSpotsPlaysLikeTheFirstTime) {
  Start(SharedSpot());
  h->Seconds(0.5f);
  // Again, as a restart does: posts of the old instance go back to their pools.
  ASSERT_TRUE(h->game.levelManager->LoadLevel());
  h->Play();
  h->Frames(2);
  RingAni* a = nullptr;
  RingAni* u = nullptr;
  // The bands are looked up again because reloading replaces the level's objects; pointers taken
  // before it belong to the old instance.
  for (Ring* band : h->BoardBands()) {
    if (band->gameObject().name() == "RingA") a = band->ringAni.get();
    if (band->gameObject().name() == "RingU") u = band->ringAni.get();
  }
  ASSERT_TRUE(a && u);
  EXPECT_FALSE(a->pedestalHead->gameObject().activeSelf());
  EXPECT_TRUE(a->pedestalEnd->isCollider);
  // A post that has come back from the pool must have its collider on again, whatever state the
  // last level left it in.
  EXPECT_TRUE(u->pedestalHead->Capsule()->enabled());
  h->TapPost(u->pedestalHead.get());
  EXPECT_NE(u->ring->removeRing, nullptr);
  h->Seconds(1.0f);
  h->TapPost(a->pedestalEnd.get());
  EXPECT_NE(a->ring->removeRing, nullptr);
}

TEST_F(TapTest, ThreePostsAtOneSpotUncoverOneBandAtATime) {
  // All three heads stand at the origin, with heights 0.12, 0.25 and 0.38, so U covers B and B
  // covers A.
  Start(Board({Band("RingA", {-1.5f, 0, 0}, {0, 0, 0}, 0.12f), Band("RingB", {1.5f, 0, 0}, {0, 0, 0}, 0.25f),
               Band("RingU", {0, 0, 1.5f}, {0, 0, 0}, 0.38f)}));
  RingAni& a = Ani(*h, "RingA");
  RingAni& b = Ani(*h, "RingB");
  RingAni& u = Ani(*h, "RingU");
  EXPECT_FALSE(a.pedestalHead->gameObject().activeSelf());
  EXPECT_FALSE(b.pedestalHead->gameObject().activeSelf());
  EXPECT_TRUE(u.pedestalHead->gameObject().activeSelf());
  EXPECT_TRUE(a.pedestalEnd->isCollider);
  EXPECT_TRUE(b.pedestalEnd->isCollider);

  h->TapPost(u.pedestalEnd.get());
  ASSERT_NE(u.ring->removeRing, nullptr);
  h->Seconds(1.0f);
  // B is on top now: A stays covered, B is free.
  EXPECT_TRUE(b.pedestalHead->gameObject().activeSelf());
  EXPECT_FALSE(b.pedestalEnd->isCollider);
  // U has gone, yet A stays covered, since B's post at 0.25 is still above A's at 0.12. What is
  // uncovered depends on the highest post left, not on which band has left.
  EXPECT_FALSE(a.pedestalHead->gameObject().activeSelf());
  EXPECT_TRUE(a.pedestalEnd->isCollider);

  h->TapPost(b.pedestalEnd.get());
  ASSERT_NE(b.ring->removeRing, nullptr);
  h->Seconds(1.0f);
  EXPECT_TRUE(a.pedestalHead->gameObject().activeSelf());
  EXPECT_FALSE(a.pedestalEnd->isCollider);
  h->TapPost(a.pedestalEnd.get());
  EXPECT_NE(a.ring->removeRing, nullptr);
}

// ---- Mended faults ----

TEST_F(TapTest, APinnedPostThatIsAlsoBlockedRecordsNoLockAndNoHandle) {
  // A's end post is pinned (U hides A's head post) and C lies across A.
  Start(Board({Band("RingA", {-1.5f, 0, 0}, {0, 0, 0}, 0.12f), Band("RingU", {0, 0, 0}, {0, 0, 1.5f}, 0.25f),
               Band("RingC", {-0.9f, 0, -1}, {-0.9f, 0, 1}, 0.12f)}));
  RingAni& a = Ani(*h, "RingA");
  RingAni& c = Ani(*h, "RingC");
  // The test needs both conditions at once: pinned by the shared spot and blocked by C, which
  // crosses A at x -0.9.
  ASSERT_TRUE(a.pedestalEnd->isCollider);
  ASSERT_TRUE(a.pedestalEnd->IsOcclusionDetection());
  h->TapPost(a.pedestalEnd.get());
  h->Seconds(0.5f);
  // The pin is decided before the block, so the tap ends in a wobble. No entry at all and an entry
  // set to false are equally good, as neither locks C.
  EXPECT_TRUE(c.isLockDic.empty() || !c.isLockDic.begin()->second);
  EXPECT_FALSE(c.IsLocked());
  EXPECT_EQ(a.detectionEndRing.get(), nullptr);
  EXPECT_FALSE(a.HandleOf(E_HeadOrEnd::End)->isDrag);
  // The hits found by the probe are dropped as well, so a later stretch does not start from old
  // ones.
  EXPECT_TRUE(a.raycastHits.empty());
}

TEST_F(TapTest, ALeavingBandLetsGoOfEveryBandItPressedOn) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  RingAni& b = Ani(*h, "RingB");
  h->TapPost(a.pedestalHead.get());
  h->Seconds(0.5f);
  ASSERT_TRUE(Locked(*h, b));
  // However A gets away (a booster, a blocker gone), its presses go with it.
  a.Complete(true);
  // Completion has to withdraw the press itself, since the band is gone afterwards and nobody
  // could drag it back to unlock B.
  EXPECT_FALSE(b.isLockDic.at(&a));
  EXPECT_FALSE(b.IsLocked());
  EXPECT_TRUE(b.pedestalHead->Capsule()->enabled());
}

TEST_F(TapTest, UnlockingGivesBackOnlyThePostsThatMayTakeTaps) {
  // B is pinned on A (B's head is stretched) and then A presses on B from its own tap.
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  RingAni& b = Ani(*h, "RingB");
  h->TapPost(b.pedestalHead.get());
  h->Seconds(0.5f);
  ASSERT_TRUE(b.HandleOf(E_HeadOrEnd::Head)->isDrag);
  // A's lock on B, released again: B's stretched side keeps its post off.
  b.isLockDic[&a] = true;
  // The lock is driven by hand here. The entry is set before each call because locking and
  // unlocking follow what the table says.
  b.LockRing();
  b.isLockDic[&a] = false;
  b.UnLockRing();
  // B's head side is still stretched toward A, so unlocking leaves that post off and gives back
  // the end post alone.
  EXPECT_FALSE(b.pedestalHead->Capsule()->enabled()) << "the stretched side is not at rest";
  EXPECT_TRUE(b.pedestalEnd->Capsule()->enabled());
}

// ---- The wobble ----

TEST_F(TapTest, TheWobbleSwingsFourTimesAndEndsAtTheNegativeLimit) {
  Start(Crossing());
  RingAni& a = Ani(*h, "RingA");
  a.isStartSpring = true;
  std::vector<float> seen;
  int steps = 0;
  // The limit of 100 steps ends the loop if the wobble does not stop by itself.
  while (a.isStartSpring && steps < 100) {
    a.RingDeformSpringing();
    seen.push_back(a.skinnedMeshRenderer->GetBlendShapeWeight(2));
    ++steps;
  }
  // The weight moves in tens. It stands at 20 for two steps while turning, then runs down to -30
  // and turns upward again.
  const std::vector<float> start = {10, 20, 20, 10, 0, -10, -20, -30, -20};
  ASSERT_GE(seen.size(), start.size());
  for (size_t i = 0; i < start.size(); ++i) EXPECT_FLOAT_EQ(seen[i], start[i]) << "step " << i + 1;
  EXPECT_EQ(steps, 41);
  EXPECT_FLOAT_EQ(seen.back(), 0.0f);
  // The mesh is back at 0 while the wobble's own value stays at the negative limit, so the two
  // must not be taken for one another.
  EXPECT_FLOAT_EQ(a.springVaule, -30.0f);
  EXPECT_EQ(a.springNum, 0);
}

}  // namespace
