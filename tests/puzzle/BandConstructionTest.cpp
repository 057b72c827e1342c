// Building the bands of a level: handles and posts from the placement rays, board plates,
// layers, and plates breaking when their last band has left.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "frame/NameCode.h"
#include "frame/RemoveRingEvent.h"
#include "puzzle/BandSpec.h"
#include "puzzle/DragBox.h"
#include "puzzle/Pedestal.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingBoard.h"
#include "puzzle/RingLayer.h"
#include "puzzle/RingManager.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::Band;
using puzzle_test::LevelDoc;
using puzzle_test::Plate;
using puzzle_test::PuzzleScene;

constexpr float kEps = 2e-3f;

struct PlacementCase {
  const char* name;
  // Each is x, y, z in the world for the first band. The y value is not used, since the bands are
  // written at height 0.
  std::vector<float> end, head;
  float height;
};

class BandPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// Handles sit at the inner ends of the loop, posts pedestalOffset back toward the middle, on the
// spots the band was written with, 0.1 below the band's object whatever the model's height.
TEST_P(BandPlacementTest, HandlesAtInnerEndsPostsOnTheSpots) {
  const PlacementCase& c = GetParam();
  PuzzleScene s;
  engine::Json bands = engine::Json::array();
  for (int i = 0; i < 3; ++i) {
    // Shifts each copy 1.2 along z. A post that took a neighbour's spot would be off by far more
    // than the tolerance.
    const float dz = 1.2f * static_cast<float>(i);
    bands.push_back(Band("Ring" + std::to_string(i), {c.end[0], 0, c.end[2] + dz}, {c.head[0], 0, c.head[2] + dz}, c.height));
  }
  LevelMessage& level = s.Level(s.Template(LevelDoc({{{"name", "Layer0"}, {"children", bands}}},
                                                    {Plate("Board", {0, 1.2f}, {6, 6})})));
  const float o = s.models->pedestalOffset;
  for (size_t i = 0; i < 3; ++i) {
    Ring& ring = *level.RingManager()->rings[i];
    RingAni& ani = *ring.ringAni;
    SCOPED_TRACE(ring.gameObject().name());
    // The pointers are followed below, so a handle or post that was not built ends the case here
    // instead of crashing.
    ASSERT_TRUE(ani.dragBoxHead && ani.dragBoxEnd && ani.pedestalHead && ani.pedestalEnd);

    const float dz = 1.2f * static_cast<float>(i);
    const glm::vec3 end(c.end[0], 0, c.end[2] + dz), head(c.head[0], 0, c.head[2] + dz);
    // Half the distance between the two written spots: 1 for AlongX, and about 0.92 for Diagonal,
    // whose ends differ by 1.4 and 1.2.
    const float half = 0.5f * glm::length(head - end);
    // Inner loop end: the loop's half circle round its post, less the tube.
    const float inner = half + o;
    // These positions are in the band's own frame, where x runs from end to head. The head is
    // therefore on the positive side even for BackwardHigh, whose head has the smaller world x.
    EXPECT_NEAR(ani.headPos.x, inner, kEps);
    EXPECT_NEAR(ani.endPos.x, -inner, kEps);
    EXPECT_NEAR(ani.headPos.z, 0.0f, kEps);
    EXPECT_EQ(ani.dragBoxHead->parent(), &ani.transform());
    EXPECT_EQ(ani.dragBoxHead->gameObject().name(), "DragBoxHead");
    EXPECT_TRUE(ani.dragBoxHead->gameObject().GetComponent<DragBox>()->isHead);
    EXPECT_FALSE(ani.dragBoxEnd->gameObject().GetComponent<DragBox>()->isHead);

    // Runs the same checks on both posts; the tuple carries what differs, the post, its written
    // spot and which end it is.
    for (auto [post, spot, isHead] : {std::tuple{ani.pedestalHead.get(), head, true},
                                      std::tuple{ani.pedestalEnd.get(), end, false}}) {
      engine::Transform& t = post->transform();
      // Posts hang under the ring, while the handles hang under the ring's animated part.
      EXPECT_EQ(t.parent(), &ring.transform());
      EXPECT_NEAR(t.localPosition().y, -0.1f, 1e-5f);
      EXPECT_NEAR(t.position().x, spot.x, kEps);
      EXPECT_NEAR(t.position().z, spot.z, kEps);
      EXPECT_EQ(post->isHead, isHead);
      // The post must point back to the band it was built for, not to one of the two others in the
      // level.
      EXPECT_EQ(post->ringAni.get(), &ani);
      EXPECT_EQ(t.gameObject().name(), isHead ? "PedestalHead" : "PedestalEnd");
    }
    EXPECT_EQ(ani.gameObject().layer(), NameCode::Layer13);
  }
}

// The cases vary direction and model height together: along x, at a slant, and reversed with the
// highest model.
INSTANTIATE_TEST_SUITE_P(Bands, BandPlacementTest,
                         ::testing::Values(PlacementCase{"AlongX", {-1, 0, -1}, {1, 0, -1}, 0.12f},
                                           PlacementCase{"Diagonal", {-0.8f, 0, -1.6f}, {0.6f, 0, -0.4f}, 0.25f},
                                           PlacementCase{"BackwardHigh", {1.5f, 0, -1}, {-0.5f, 0, -1}, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A level with two plates side by side and three bands. The pointers lead into the scene held by
// s, so they are valid for as long as this object lives.
struct TwoPlates {
  PuzzleScene s;
  LevelMessage* level = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;

  // Ring0 crosses from the left plate to the right one; Ring1 and Ring2 stay on the left.
  TwoPlates() {
    engine::Json bands = {Band("Ring0", {-1, 0, 0}, {1, 0, 0}), Band("Ring1", {-1.5f, 0, 1}, {-0.5f, 0, 1}),
                          Band("Ring2", {-1.5f, 0, -1}, {-0.5f, 0, -1})};
    // Each plate is 1.9 wide and centred at -1 or 1, so they cover -1.95 to -0.05 and 0.05 to
    // 1.95. Ring0, from -1 to 1, reaches both across the gap, while Ring1 and Ring2 end at -0.5
    // and stay on the left.
    level = &s.Level(s.Template(LevelDoc({{{"name", "Layer0"}, {"children", bands}}},
                                         {Plate("Left", {-1, 0}, {1.9f, 3}), Plate("Right", {1, 0}, {1.9f, 3})})));
    engine::Transform* boards = level->transform().Find("Boards");
    left = &boards->Find("Left")->gameObject();
    right = &boards->Find("Right")->gameObject();
  }
  Ring* ring(int i) { return level->RingManager()->rings[static_cast<size_t>(i)].get(); }
  // Only sends the event and leaves the ring in the manager's list, so the same band can be
  // reported gone twice.
  void Remove(int i) { engine::TypeEventSystem::Global().Send(RemoveRingEvent{ring(i)}); }
};

TEST(BandConstructionTest, BandOnTwoPlatesIsRegisteredWithBoth) {
  TwoPlates t;
  RingBoard* left = t.left->GetComponent<RingBoard>();
  RingBoard* right = t.right->GetComponent<RingBoard>();
  ASSERT_TRUE(left && right);
  // The comparison includes order: bands are registered in the order of the manager's list.
  EXPECT_EQ(left->rings, (std::vector<Ring*>{t.ring(0), t.ring(1), t.ring(2)}));
  EXPECT_EQ(right->rings, (std::vector<Ring*>{t.ring(0)}));
}

TEST(BandConstructionTest, EachPlateBreaksWhenItsOwnLastBandHasLeft) {
  TwoPlates t;
  // Ring0 is the right plate's one band, so that plate breaks, while the left one still holds
  // Ring1 and Ring2.
  t.Remove(0);
  EXPECT_FALSE(t.right->activeSelf());
  EXPECT_TRUE(t.left->activeSelf());
  t.Remove(1);
  // This is the third event that concerns the left plate, which began with three bands. A plain
  // countdown would reach zero here and break it too early, with Ring2 still in place.
  t.Remove(1);  // a band already gone changes nothing
  EXPECT_TRUE(t.left->activeSelf());
  t.Remove(2);
  EXPECT_FALSE(t.left->activeSelf());
}

TEST(BandConstructionTest, PlatesTakeAColourOfTheLevelWithTheOutlineSecond) {
  TwoPlates t;
  auto* renderer = t.left->GetComponent<engine::MeshRenderer>();
  const auto& materials = renderer->sharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[1], t.s.models->GlobalData()->BoardOutlineMat());
  // Which of the level's colours a plate gets is left open, so the test searches the list for a
  // match.
  bool fromLevel = false;
  for (ColorType c : t.level->colortTypeList)
    if (materials[0]->color() == t.s.models->GlobalData()->GetColorTypeToColor(c)->Color) fromLevel = true;
  EXPECT_TRUE(fromLevel);
}

}  // namespace

namespace {

// Five layers of three bands: all shown from the start; a layer falling to two shows the layer at
// the next index from 3 on.
TEST(RingLayerTest, LayersFallingToTwoBandsShowLayersFromIndexThree) {
  PuzzleScene s;
  engine::Json layers = engine::Json::array();
  for (int k = 0; k < 5; ++k) {
    engine::Json bands = engine::Json::array();
    for (int i = 0; i < 3; ++i) {
      const float z = static_cast<float>(i) - 1.0f;
      // Each layer lies 0.1 higher than the one before, from 0.12 for layer 0 to 0.52 for layer 4,
      // because their bands share the same x and z.
      bands.push_back(Band("Ring" + std::to_string(k) + std::to_string(i), {-1, 0, z}, {1, 0, z}, 0.12f + 0.1f * k));
    }
    layers.push_back({{"name", "Layer" + std::to_string(k)}, {"children", bands}});
  }
  LevelMessage& level = s.Level(s.Template(LevelDoc(layers, {Plate("Board", {0, 0}, {3, 3})})));
  RingManager& manager = *level.RingManager();
  ASSERT_EQ(manager.rings.size(), 15u);
  EXPECT_EQ(manager.TotalRingCount(), 15);
  // Layer k is the manager's child k, in the order the level data lists the layers.
  auto layer = [&](int k) -> engine::GameObject& { return manager.transform().GetChild(k)->gameObject(); };
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(layer(k).activeSelf());
    ASSERT_TRUE(layer(k).GetComponent<RingLayer>());
    EXPECT_EQ(layer(k).GetComponent<RingLayer>()->rings.size(), 3u);
  }
  // Holds the index of the layer to be shown next. It starts at 3 although five layers are active,
  // and moves up by one each time a layer is shown.
  EXPECT_EQ(manager.currentLayer, 3);
  // Hidden here so that showing them can be seen.
  layer(3).SetActive(false);
  layer(4).SetActive(false);
  auto remove = [&](int k, int i) {
    // The manager keeps the bands of all layers in one list, three per layer, so band 0 of layer 2
    // is entry 6.
    engine::TypeEventSystem::Global().Send(RemoveRingEvent{manager.rings[static_cast<size_t>(3 * k + i)].get()});
  };
  // Layer 0 drops from three bands to two, which shows layer 3 and moves the index to 4. Layer 4
  // must stay hidden.
  remove(0, 0);
  EXPECT_TRUE(layer(3).activeSelf());
  EXPECT_FALSE(layer(4).activeSelf());
  EXPECT_EQ(manager.currentLayer, 4);
  remove(0, 1);  // layer 0 down to one: nothing more
  EXPECT_FALSE(layer(4).activeSelf());
  // Another layer reaching two triggers the next step, so the count is kept per layer and the
  // index is shared.
  remove(1, 2);
  EXPECT_TRUE(layer(4).activeSelf());
  EXPECT_EQ(manager.currentLayer, 5);
  // Layer 2 also falls to two, but index 5 is past the last layer, so nothing is shown and the
  // index stays.
  remove(2, 0);
  EXPECT_EQ(manager.currentLayer, 5);
}

TEST(RingManagerTest, SetUpLogNamesTheBandCount) {
  PuzzleScene s;
  auto* manager = s.scene->CreateObject("RingManager")->AddComponent<RingManager>();
  puzzle_test::LogTap tap;
  // Runs on a manager without any bands: set-up must still finish and log its summary with a count
  // of 0, as the last line.
  manager->StartInitRing();
  ASSERT_FALSE(tap.lines.empty());
  EXPECT_EQ(tap.lines.back().second, "成功为0个皮绳创建了碰撞体和底座");
}

}  // namespace
