// The level template contract: the loader's rejections, and the shipped templates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "puzzle/Ring.h"
#include "puzzle/RingBehaviourLogic.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using engine::Json;
using puzzle_test::Band;
using puzzle_test::PuzzleScene;

// Returns a reference into the caller's document, so a case's write changes that document in
// place. The non-const operator[] creates a key that is absent, which lets a case set a list the
// document does not carry yet.
Json& Message(Json& doc) { return doc["components"][0]; }
// The path goes by position: root child 4 is the RingManager, its child 0 a layer, and that
// layer's children are the bands. Erasing an earlier root child shifts the path, so a case must
// not do both in that order.
Json& Bands(Json& doc) { return doc["children"][4]["children"][0]["children"]; }

Json BandsAlongZ(int count) {
  Json bands = Json::array();
  for (int i = 0; i < count; ++i) {
    const float z = 0.3f * static_cast<float>(i) - 1.4f;
    bands.push_back(Band("Ring" + std::to_string(i), {-1, 0, z}, {1, 0, z}));
  }
  return bands;
}

// One way to break a valid document: spoil edits it in place, and says is a fragment that must
// occur somewhere in the resulting error text, so the rest of the wording may change freely.
struct RejectCase {
  const char* name;
  std::function<void(Json&)> spoil;
  const char* says;
};

class LevelTemplateCheckTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(LevelTemplateCheckTest, RejectsWithFileAndReason) {
  const RejectCase& c = GetParam();
  PuzzleScene s;
  Json doc = puzzle_test::ThreeBandLevel();
  // The document is built anew for each case, so the damage done by one cannot reach the next.
  c.spoil(doc);
  try {
    s.Template(doc, "levels/bad.json");
    // FAIL records the failure and returns from the test body. An exception of another type passes
    // the handler below and is reported by gtest as a failure as well.
    FAIL() << "accepted";
  } catch (const engine::AssetError& e) {
    EXPECT_EQ(e.file(), "levels/bad.json");
    EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
  }
}

// The lambda at the end turns each case name into part of the test name, so names must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Contract, LevelTemplateCheckTest,
    ::testing::Values(
        RejectCase{"BandsNotTriples", [](Json& d) { Bands(d) = BandsAlongZ(4); }, "4 bands"},
        RejectCase{"NoBands", [](Json& d) { Bands(d) = Json::array(); }, "0 bands"},
        RejectCase{"OnlyBandPreset", [](Json& d) { Message(d)["rdmList"] = {0, 0, 0}; }, "only rdmList"},
        RejectCase{"OnlyBottlePreset", [](Json& d) { Message(d)["waitingboxList"] = {0}; }, "only waitingboxList"},
        RejectCase{"PresetWrongLength",
                   [](Json& d) {
                     // Both lists are set because either one alone is already a rejection of its
                     // own. The document has three bands, so two entries are one short.
                     Message(d)["rdmList"] = {0, 0};
                     Message(d)["waitingboxList"] = {0};
                   },
                   "rdmList"},
        RejectCase{"PresetIndexOutOfRange",
                   [](Json& d) {
                     // The lengths are right here, three bands and one bottle, which leaves the
                     // index range as the reason for rejection: 9 is one past the top index 8.
                     Message(d)["rdmList"] = {9, 9, 9};
                     Message(d)["waitingboxList"] = {9};
                   },
                   "outside 0..8"},
        RejectCase{"ManyBandsWithoutRatios", [](Json& d) { Bands(d) = BandsAlongZ(45); }, "six ratios"},
        RejectCase{"RatiosAboveOne",
                   [](Json& d) {
                     // 45 is a multiple of three, so the count itself passes. The six ratios add
                     // up to 4 x 0.3 + 2 x 0.1 = 1.4, which is over 1.
                     Bands(d) = BandsAlongZ(45);
                     Message(d)["coeList"] = {0.3, 0.3, 0.3, 0.3, 0.1, 0.1};
                   },
                   "more than 1"},
        RejectCase{"MissingAnchor", [](Json& d) { d["children"].erase(1); }, "ReceiveLinkObjPoint"},
        RejectCase{"MissingRingManager", [](Json& d) { d["children"].erase(4); }, "no RingManager"},
        RejectCase{"ObjectOnLayer16", [](Json& d) { d["children"][3]["children"][0]["layer"] = 16; }, "layer 16"},
        RejectCase{"RaysMissTheBand",
                   [](Json& d) {
                     // A loop too small to reach past the rays' start on the end side.
                     Bands(d)[0] = {{"name", "Ring0"},
                                    {"components", {{{"type", "Ring"}}}},
                                    {"children",
                                     {{{"name", "RingModel"},
                                       {"components",
                                        {{{"type", "SkinnedMeshRenderer"},
                                          {"mesh", {{"kind", "tubeLoop"}, {"postDistance", 0}, {"loopRadius", 0.001},
                                                    {"radius", 0.001}}}},
                                         {{"type", "MeshCollider"}},
                                         {{"type", "RingAni"}}}}}}}};
                   },
                   "placement rays miss"},
        RejectCase{"NoSlot", [](Json& d) { Message(d)["LevelData"]["startSlotCount"] = 0; }, "startSlotCount"},
        RejectCase{"NoOpenBottle", [](Json& d) { Message(d)["LevelData"]["startBottleCount"] = 0; },
                   "startBottleCount"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelTemplateTest, AcceptsTheFixtureAndAHandWrittenModel) {
  PuzzleScene s;
  Json doc = puzzle_test::ThreeBandLevel();
  // The same components as in the case whose rays miss, but with a post distance of 1.8 and a loop
  // radius of 0.2 in place of 0 and 0.001, so the placement rays find the band.
  Bands(doc)[0] = {{"name", "Ring0"},
                   {"transform", {{"position", {0, 0.1, -1}}}},
                   {"components", {{{"type", "Ring"}}}},
                   {"children",
                    {{{"name", "RingModel"},
                      {"transform", {{"position", {0, 0.02, 0}}}},
                      {"components",
                       {{{"type", "SkinnedMeshRenderer"}, {"mesh", {{"kind", "tubeLoop"}, {"postDistance", 1.8}, {"loopRadius", 0.2}, {"radius", 0.05}}}},
                        {{"type", "MeshCollider"}},
                        {{"type", "RingAni"}}}}}}}};
  LevelMessage& level = s.Level(s.Template(doc));
  for (auto& ring : level.RingManager()->rings)
    EXPECT_TRUE(ring->ringAni->pedestalHead && ring->ringAni->pedestalEnd);
}

class ShippedLevelTemplateTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelTemplateTest, LoadsPassesTheCheckAndSetsUpWithoutErrors) {
  PuzzleScene s;
  const std::string path = "levels/level" + std::to_string(GetParam()) + ".json";
  // The tap is in place before the load, so errors logged while loading and while setting up both
  // count.
  puzzle_test::LogTap tap;
  engine::GameObject* templ = nullptr;
  ASSERT_NO_THROW(templ = &LevelTemplate::Load(path));
  LevelMessage& level = s.Level(*templ);
  EXPECT_EQ(tap.Errors(), std::vector<std::string>{});
  const auto& rings = level.RingManager()->rings;
  EXPECT_GE(rings.size(), 3u);
  EXPECT_LE(rings.size(), 60u);
  EXPECT_LE(level.RingManager()->transform().childCount(), 3);
  // Every three bands share one bottle colour: 3 bands give 1 entry, 60 give 20.
  EXPECT_EQ(level.ReceiveObjColorList().size(), rings.size() / 3);
  for (auto& ring : rings) {
    RingAni& ani = *ring->ringAni;
    EXPECT_TRUE(ani.dragBoxHead && ani.dragBoxEnd && ani.pedestalHead && ani.pedestalEnd)
        << ring->gameObject().Path();
  }
}

// Range leaves out its upper end, so this covers level1 to level41. The bound is a literal:
// another level file is tested here only after raising it.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTemplateTest, ::testing::Range(1, 42));

// The game scene's level list, as the level manager reads it.
std::vector<std::string> ShippedLevelList() {
  const Json scene = Json::parse(engine::AssetPaths::ReadText("scenes/GameScene.json"));
  std::vector<const Json*> todo{&scene};
  while (!todo.empty()) {
    // The reference points into the parsed scene, not into the work list, so popping and pushing
    // below leave it valid.
    const Json& obj = *todo.back();
    todo.pop_back();
    for (const Json& c : obj.value("components", Json::array()))
      if (c.value("type", "") == "LevelManager") return c.at("levelList").get<std::vector<std::string>>();
    // A scene document lists its objects; an object lists its children.
    for (const char* key : {"objects", "children"})
      if (obj.contains(key))
        for (const Json& child : obj[key]) todo.push_back(&child);
  }
  // Without a LevelManager the caller gets an empty list, which its size assertion then reports.
  return {};
}

TEST(LevelTemplateTest, ShippedSetRisesInSizeWithLevelsBeyondFortyFour) {
  PuzzleScene s;
  const std::vector<std::string> list = ShippedLevelList();
  // Stops here on a short list, before the indexing and the front and back calls below would read
  // past it.
  ASSERT_GE(list.size(), 40u);
  std::vector<size_t> counts;
  int beyond = 0, locked = 0, threeLayers = 0;
  for (const std::string& path : list) {
    engine::GameObject& templ = LevelTemplate::Load(path);
    RingManager* board = templ.GetComponentInChildren<RingManager>();
    counts.push_back(board->GetComponentsInChildren<Ring>().size());
    const LevelMessage& message = *templ.GetComponent<LevelMessage>();
    if (counts.back() > 44 && message.coeList.size() == 6) ++beyond;
    if (message.LevelData.BottleCount() > message.LevelData.StartBottleCount()) ++locked;
    size_t layersWithBands = 0;
    for (engine::Transform* layer : board->transform().children())
      if (!layer->gameObject().GetComponentsInChildren<Ring>().empty()) ++layersWithBands;
    if (layersWithBands >= 3) ++threeLayers;
  }
  // Small and gentle first; then every level at least as large as the one five before it, with
  // smaller breathers between.
  for (size_t i = 0; i < 3; ++i) EXPECT_LE(counts[i], 9u) << list[i];
  // Counts of 9, 12, 15, 18, 21, 10 would pass: the 10 is smaller than the 21 before it but not
  // than the 9 five places back.
  for (size_t i = 5; i < counts.size(); ++i) EXPECT_GE(counts[i], counts[i - 5]) << list[i];
  EXPECT_GT(counts.back(), counts.front());
  EXPECT_GE(beyond, 3);
  EXPECT_GE(locked, 10);
  EXPECT_GE(threeLayers, static_cast<int>(list.size()) / 2);
  // The first level carries the tutorial over at least two of its bands.
  auto* tutorial = LevelTemplate::Load(list.front()).GetComponentInChildren<RingBehaviourLogic>();
  ASSERT_TRUE(tutorial);
  EXPECT_GE(tutorial->GetComponentsInChildren<Ring>().size(), 2u);
}

}  // namespace
