// Dragging a pinned side back through the pointer: the axis and the dead zone, the snap to rest
// that frees the blocker, the snap back to the pin on an early release, and the guide finger.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/DataStorage.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/NameCode.h"
#include "puzzle/DragBox.h"
#include "puzzle/Pedestal.h"
#include "puzzle/RemoveRing.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "tests/support/puzzle/LevelHarness.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::Band;
using puzzle_test::LevelDoc;
using puzzle_test::LevelHarness;
using puzzle_test::Plate;

// RingA and RingB cross at the origin, one along x and one along z, so a pinned A can hold B.
// RingC runs parallel to A at z 2, past B's end at z 1, and crosses neither.
engine::Json Crossing() {
  engine::Json doc = LevelDoc({{{"name", "Layer0"},
                                {"children",
                                 {Band("RingA", {-1, 0, 0}, {1, 0, 0}), Band("RingB", {0, 0, -1}, {0, 0, 1}),
                                  Band("RingC", {-1, 0, 2}, {1, 0, 2})}}}},
                              {Plate("Board", {0, 0}, {5, 5})});
  return doc;
}

// Looks a band up by object name among the scene's rings. A RemoveRing also turns up in a search
// for Ring, so the cast skips it and a flying copy can't be taken for the band. An unknown name
// throws instead of giving back a null reference.
RingAni& Ani(LevelHarness& h, const std::string& name) {
  for (Ring* r : h.game.scene->FindObjectsOfType<Ring>(true))
    if (r->gameObject().name() == name && !dynamic_cast<RemoveRing*>(r)) return *r->ringAni;
  throw std::logic_error("no band " + name);
}

class DragTest : public ::testing::Test {
 protected:
  // A pinned on B by a tap on A's head post; `beforePin` runs once the level is loaded.
  void Pin(const std::function<void()>& beforePin = nullptr) {
    // Emplacing ends any harness from an earlier call, so a test may call Pin in a loop. The raw
    // pointers below belong to the old level until they are set again here.
    h.emplace(Crossing());
    // The callback comes before Play and before the tap, so a count it stores is already there
    // when the first pin decides about the guide.
    if (beforePin) beforePin();
    h->InstallPointer();
    finger = h->game.scene->CreateObject("DragFinger");
    // The finger starts hidden, so a later activeSelf of true can only come from the pin showing
    // it.
    finger->SetActive(false);
    GlobalModelMgr::Instance()->dragFinger.reset(finger);
    h->Play();
    h->Frames(2);
    a = &Ani(*h, "RingA");
    b = &Ani(*h, "RingB");
    h->TapPost(a->pedestalHead.get());
    h->Seconds(0.5f);
    // ASSERT macros need a function returning void, so Pin hands its results back through the
    // fixture's members.
    ASSERT_TRUE(b->IsLocked());
    handle = a->HandleOf(E_HeadOrEnd::Head);
    ASSERT_TRUE(handle->isDrag);
    // The weight is read half a second after the tap, and the tests measure every drag against
    // this value.
    pinned = Weight();
  }
  // Blend shape 1 follows the head side: an outward drag lowers it from `pinned`, and at rest it
  // equals oldMinblendShapeValueHead.
  float Weight() const { return a->skinnedMeshRenderer->GetBlendShapeWeight(1); }
  glm::vec3 Right() const { return a->transform().right(); }
  glm::vec3 Forward() const { return a->transform().forward(); }
  // The handle moves during a drag, so tests copy this position before pressing and aim every move
  // from that copy.
  glm::vec3 At() const { return handle->transform().position(); }

  std::optional<LevelHarness> h;
  engine::GameObject* finger = nullptr;
  RingAni* a = nullptr;
  RingAni* b = nullptr;
  DragBox* handle = nullptr;
  float pinned = 0;
};

// The 55 degree case still counts and the 65 degree case doesn't, so the limit lies between them.
// The dead zone likewise ends somewhere between a travel of 0.03 and one of 0.15.
TEST_F(DragTest, OnlyMovesAlongTheBandsAxisOutsideTheDeadZoneCount) {
  struct Case {
    float degrees;  // from the head side's outward direction
    float travel;
    bool shrinks;
    bool grows;
  };
  const Case cases[] = {
      {0, 0.15f, true, false},   {45, 0.15f, true, false}, {55, 0.15f, true, false},
      {65, 0.15f, false, false}, {90, 0.15f, false, false}, {120, 0.15f, false, false},
      {180, 0.15f, false, false},  // inward: back toward the pin, which it already holds
      {0, 0.03f, false, false},    // inside the dead zone around the handle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    SCOPED_TRACE(c.travel);
    Pin();
    const float rad = glm::radians(c.degrees);
    // The angle turns from Right towards Forward: 0 gives Right, 90 gives Forward and 180 gives
    // the direction back inward.
    const glm::vec3 dir = std::cos(rad) * Right() + std::sin(rad) * Forward();
    const glm::vec3 start = At();
    // Taken after Pin, so that pulses from the pin itself don't count towards the drag.
    const size_t pulses = h->vibrator->pulses().size();
    h->Press(start);
    // Two moves make two drag frames, for example 0.075 and then 0.15. That is where the two extra
    // pulses below come from, and they are expected even when the side doesn't move.
    h->MoveTo(start + 0.5f * c.travel * dir);
    h->MoveTo(start + c.travel * dir);
    if (c.shrinks) {
      EXPECT_LT(Weight(), pinned - 0.5f);
      // Outward is the direction of growing local x. The bound lies `distance` inward of headPos,
      // which is the handle's place at rest.
      EXPECT_GT(handle->transform().localPosition().x, a->headPos.x - a->distance) << "the handle follows outward";
    } else {
      EXPECT_FLOAT_EQ(Weight(), pinned);
    }
    EXPECT_GE(h->vibrator->pulses().size(), pulses + 2) << "every drag frame pulses";
    h->Release(start + c.travel * dir);
    h.reset();
  }
}

// Covers the whole way back: the weight and handle land exactly on their rest values, A's post can
// be tapped again, and B is unlocked with both of its posts enabled.
TEST_F(DragTest, DraggedBackToRestTheSideSnapsAndFreesTheBlocker) {
  Pin();
  EXPECT_TRUE(finger->activeSelf()) << "the first pin shows the guide";
  const glm::vec3 start = At();
  h->Press(start);
  // The targets move out from the fixed start in steps of 0.1, up to 1.2. The loop stops as soon
  // as the side snaps, so the test doesn't depend on the exact travel needed.
  for (int i = 1; i <= 12 && handle->isDrag; ++i) h->MoveTo(start + 0.1f * static_cast<float>(i) * Right());
  EXPECT_FALSE(handle->isDrag);
  EXPECT_FLOAT_EQ(Weight(), a->oldMinblendShapeValueHead);
  EXPECT_NEAR(glm::length(a->dragBoxHead->localPosition() - a->headPos), 0.0f, 1e-6f);
  EXPECT_TRUE(a->pedestalHead->Capsule()->enabled());
  EXPECT_FALSE(b->IsLocked());
  EXPECT_TRUE(b->pedestalHead->Capsule()->enabled());
  EXPECT_TRUE(b->pedestalEnd->Capsule()->enabled());
  EXPECT_FALSE(finger->activeSelf()) << "the guide hides at rest";
  // The drag has already ended by itself at the snap, and letting go of the finger must not undo
  // it.
  h->Release(At());
  // The side is at rest again and can be tapped anew: it pins B again.
  h->TapPost(a->pedestalHead.get());
  h->Seconds(0.5f);
  EXPECT_TRUE(b->IsLocked());
}

TEST_F(DragTest, AnEarlyReleaseSnapsBackToThePinAndWobbles) {
  Pin();
  const glm::vec3 start = At();
  const glm::vec3 pinnedHandle = a->dragBoxHead->localPosition();
  h->Press(start);
  h->MoveTo(start + 0.1f * Right());
  h->MoveTo(start + 0.2f * Right());
  // Makes sure the drag really moved the side; without that, the return to `pinned` would prove
  // nothing.
  ASSERT_LT(Weight(), pinned);
  h->Release(start + 0.2f * Right());
  EXPECT_NEAR(Weight(), pinned, 1e-3f);
  EXPECT_NEAR(glm::length(a->dragBoxHead->localPosition() - pinnedHandle), 0.0f, 1e-4f);
  EXPECT_TRUE(a->isStartSpring);
  // A drag of 0.2 stops short of rest, so B must stay locked throughout.
  EXPECT_TRUE(b->IsLocked());
}

TEST_F(DragTest, AReleaseWithoutADragDoesNotWobble) {
  Pin();
  h->Seconds(1.0f);  // the pin's own wobble is over
  ASSERT_FALSE(a->isStartSpring);
  // Press and release at the same point with no move between them. The spring was seen at rest
  // just before, so a wobble now could only come from the release.
  h->Press(At());
  h->Release(At());
  EXPECT_FALSE(a->isStartSpring);
  EXPECT_FLOAT_EQ(Weight(), pinned);
}

TEST_F(DragTest, TheGuideShowsForTheFirstThreePinsOnly) {
  Pin();
  for (int pin = 1; pin <= 4; ++pin) {
    SCOPED_TRACE(pin);
    // Pin has already made the first pin, so only the later passes tap.
    if (pin > 1) {
      h->TapPost(a->pedestalHead.get());
      h->Seconds(0.5f);
    }
    EXPECT_EQ(finger->activeSelf(), pin <= 3);
    // The stored count runs 1, 2, 3, 3: the fourth pin neither shows the guide nor adds to the
    // count.
    EXPECT_EQ(DataStorage::GetData_File<int>(NameCode::ShowDragGuide, 0, true), std::min(pin, 3));
    // Back to rest: the guide hides.
    const glm::vec3 start = At();
    h->Press(start);
    for (int i = 1; i <= 12 && handle->isDrag; ++i) h->MoveTo(start + 0.1f * static_cast<float>(i) * Right());
    ASSERT_FALSE(handle->isDrag);
    h->Release(At());
    EXPECT_FALSE(finger->activeSelf());
  }
}

// The count is kept under the shared key; one stored by earlier builds under the scene's name in
// front of it is carried over (and dropped there), and a count out of range is put right.
TEST_F(DragTest, TheGuideCountIsSharedAndAnOldCountIsCarriedOver) {
  struct Case {
    const char* name;
    // An empty optional means that nothing is stored under that key, which is a different case
    // from a stored 0.
    std::optional<int> old, shared;
    bool shown;
    int after;
  };
  // With 1 under the old key and 2 under the shared one, the larger value 2 counts, the guide
  // shows for a third time and 3 is stored. A shared 40 comes down to 3 and shows nothing; an old
  // -5 counts as 0, so the guide shows and 1 is stored.
  const std::vector<Case> cases = {
      {"nothing stored", std::nullopt, std::nullopt, true, 1},
      {"two shown under the scene's key", 2, std::nullopt, true, 3},
      {"three shown under the scene's key", 3, std::nullopt, false, 3},
      {"the larger count of both keys", 1, 2, true, 3},
      {"a shared count out of range", std::nullopt, 40, false, 3},
      {"a negative count", -5, std::nullopt, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string oldKey;
    Pin([&] {
      oldKey = DataStorage::Key(NameCode::ShowDragGuide, false);
      // Were both keys the same, the old values would go straight to the shared key and nothing
      // would be carried over.
      ASSERT_NE(oldKey, NameCode::ShowDragGuide);
      if (c.old) DataStorage::SaveData_File<int>(oldKey, *c.old, true);
      if (c.shared) DataStorage::SaveData_File<int>(NameCode::ShowDragGuide, *c.shared, true);
    });
    EXPECT_EQ(finger->activeSelf(), c.shown);
    EXPECT_EQ(DataStorage::GetData_File<int>(NameCode::ShowDragGuide, 0, true), c.after);
    EXPECT_FALSE(DataStorage::HasData_File(oldKey));
  }
}

// The restart comes while the finger is showing, and nothing in the new level is tapped, so the
// finger has to be hidden by the restart itself.
TEST_F(DragTest, ARestartTakesTheGuideDown) {
  Pin();
  ASSERT_TRUE(finger->activeSelf());
  h->game.levelManager->RestartLevel();
  h->Play();
  h->Seconds(1.0f);
  EXPECT_FALSE(finger->activeSelf()) << "the old band's guide loops over the new level";
}

}  // namespace
