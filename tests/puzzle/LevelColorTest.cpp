// The colour rules of a level: the palette draw, the band and bottle colour indexes, presets.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "frame/GlobalData.h"
#include "puzzle/Ring.h"
#include "puzzle/RingManager.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/ReceiveObjPos.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::LogTap;
using puzzle_test::PuzzleScene;

// One row of input and expected result: `queue` is the bottle colours in the order they come, and
// `beyond` tells whether the ratios were used instead of the plain cycle.
struct IndexCase {
  const char* name;
  int bands;
  int fixedColorCount;
  std::vector<float> coeList;
  std::vector<int> queue;
  bool beyond;
};

class LevelColorIndexTest : public ::testing::TestWithParam<IndexCase> {};

// Fills in a bare LevelMessage and calls GetRdmColor directly, so the result depends on the row's
// values and not on a loaded level.
TEST_P(LevelColorIndexTest, BuildsQueueAndThreeBandsPerBottle) {
  const IndexCase& c = GetParam();
  PuzzleScene s;
  auto* message = s.scene->CreateObject("Level")->AddComponent<LevelMessage>();
  message->totalcount = c.bands;
  message->fixedColorCount = c.fixedColorCount;
  message->coeList = c.coeList;
  message->GetRdmColor();

  EXPECT_EQ(message->isbeyond, c.beyond);
  EXPECT_EQ(message->waitingboxList, c.queue);
  // One colour index per band of a whole triple (44 bands leave two without one).
  ASSERT_EQ(message->rdmList.size(), static_cast<size_t>(c.bands / 3 * 3));
  // Every bottle's colour is carried by three bands.
  std::map<int, int> bandsPerColour, bottlesPerColour;
  for (int i : message->rdmList) ++bandsPerColour[i];
  for (int i : message->waitingboxList) ++bottlesPerColour[i];
  // Checks the balance a level needs to be winnable: a colour with two bottles in the queue must
  // have six bands. A colour without bands reads as 0 here and fails.
  for (auto [colour, bottles] : bottlesPerColour) EXPECT_EQ(bandsPerColour[colour], 3 * bottles) << colour;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LevelColorIndexTest,
    ::testing::Values(
        IndexCase{"TwelveBandsFourColours", 12, 4, {}, {0, 1, 2, 3}, false},
        IndexCase{"FortyFourBandsCycle", 44, 4, {0.5f, 0.5f, 0, 0, 0, 0}, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, false},
        IndexCase{"FortyFiveBandsRatios", 45, 4, {0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f},
                  {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 0, 0}, true},
        IndexCase{"RatiosLeaveARestCyclingNine", 60, 4, {0.1f, 0.1f, 0, 0, 0, 0},
                  {0, 1, 0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at the lists behind the joined one. Three bottles of three bands make nine entries for a
// run at 0.2, while a run at 0.1 has one bottle and so three entries.
TEST(LevelColorTest, FortyFiveBandsGiveEachRunItsOwnBandsInBandOrder) {
  PuzzleScene s;
  auto* message = s.scene->CreateObject("Level")->AddComponent<LevelMessage>();
  message->totalcount = 45;
  message->coeList = {0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f};
  message->GetRdmColor();
  // Runs 0..3 hold nine bands each, runs 4 and 5 share one list of six, the rest run three.
  EXPECT_EQ(message->rdm0_30List.size(), 9u);
  EXPECT_EQ(message->rdm100_100List.size(), 9u);
  EXPECT_EQ(message->rdm150_200List, std::vector<int>(6, 0));
  EXPECT_EQ(message->rdm200_300List, std::vector<int>(3, 0));
  // The order inside a run isn't fixed, so the first nine entries are sorted before comparing.
  // That they hold three each of 0, 1 and 2 shows that the runs are joined in order and not mixed
  // with each other.
  std::vector<int> firstRun(message->rdmList.begin(), message->rdmList.begin() + 9);
  std::sort(firstRun.begin(), firstRun.end());
  EXPECT_EQ(firstRun, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
}

TEST(LevelColorTest, BeyondFortyFourWithoutSixRatiosLogsAndBuildsNothing) {
  PuzzleScene s;
  auto* message = s.scene->CreateObject("Level")->AddComponent<LevelMessage>();
  // 45 is the smallest count that needs the ratios, and two ratios are given where six are
  // required.
  message->totalcount = 45;
  message->coeList = {0.5f, 0.5f};
  // The tap starts right before the call, and the whole list is compared below, so exactly one
  // error must be logged.
  LogTap tap;
  message->GetRdmColor();
  EXPECT_TRUE(message->rdmList.empty());
  EXPECT_TRUE(message->waitingboxList.empty());
  EXPECT_EQ(tap.Errors(), std::vector<std::string>{"比例集合数量不为6！"});
}

TEST(LevelColorTest, PaletteDrawTakesOneColourFromEachGroup) {
  PuzzleScene s;
  auto* message = s.scene->CreateObject("Level")->AddComponent<LevelMessage>();
  const auto& groups = s.models->GlobalData()->RandomColors();
  // The draw is random, so it is repeated twenty times to make a lucky pass unlikely.
  for (int round = 0; round < 20; ++round) {
    std::vector<ColorType> colours = message->GetRandomColors();
    ASSERT_EQ(colours.size(), 9u);
    std::set<ColorType> distinct(colours.begin(), colours.end());
    EXPECT_EQ(distinct.size(), 9u);
    // Distinct colours alone could still include two from one group, so each group is checked for
    // exactly one hit.
    for (const RandomColorList& group : groups)
      EXPECT_EQ(std::count_if(colours.begin(), colours.end(),
                              [&](ColorType c) {
                                return std::find(group.Colors.begin(), group.Colors.end(), c) != group.Colors.end();
                              }),
                1);
  }
}

TEST(LevelColorTest, PaletteDrawStopsAtNineInsideAPass) {
  PuzzleScene s;
  // The palette is copied before it is changed, so the one the scene started with stays as it was.
  auto palette = std::make_shared<GlobalData>(*s.models->GlobalData());
  // Ten single-colour groups: a whole pass would give ten and never end on nine.
  palette->randomColors.push_back(RandomColorList{{ColorType::Gray}});
  palette->randomColors[7].Colors = {ColorType::Brown};
  palette->randomColors[8].Colors = {ColorType::Gray};
  palette->randomColors.push_back(RandomColorList{{ColorType::CobaltBlue}});
  palette->randomColors[2].Colors = {ColorType::Blue};
  // Has to be in place before the draw, which takes its groups from the scene's global data.
  s.models->globalData = palette;
  auto* message = s.scene->CreateObject("Level")->AddComponent<LevelMessage>();
  std::vector<ColorType> colours = message->GetRandomColors();
  // The draw must check its count after each colour and not just after each pass over the groups,
  // or it would run past nine.
  EXPECT_EQ(colours.size(), 9u);
  EXPECT_EQ(std::set<ColorType>(colours.begin(), colours.end()).size(), 9u);
}

// With two colours listed, index 1 is the last valid one. Index 2 is the first past the end and
// falls back to Red instead of reading outside the list.
TEST(LevelColorTest, ColourPastThePaletteIsRed) {
  PuzzleScene s;
  auto* message = s.scene->CreateObject("Level")->AddComponent<LevelMessage>();
  message->colortTypeList = {ColorType::Green, ColorType::Blue};
  EXPECT_EQ(message->GetColorType(1), ColorType::Blue);
  EXPECT_EQ(message->GetColorType(2), ColorType::Red);
}

// Runs the full level setup: three bands make one bottle, so the queue is just colour index 0 and
// all three bands carry that colour.
TEST(LevelColorTest, InitColoursBandsAndQueueBottlesInBandOrder) {
  PuzzleScene s;
  engine::Json doc = puzzle_test::ThreeBandLevel();
  LevelMessage& level = s.Level(s.Template(doc));
  ASSERT_EQ(level.RingManager()->rings.size(), 3u);
  EXPECT_EQ(level.waitingboxList, std::vector<int>{0});
  ASSERT_EQ(level.ReceiveObjColorList().size(), 1u);
  for (auto& ring : level.RingManager()->rings) EXPECT_EQ(ring->ColorType, level.colortTypeList[0]);
  // The one queued colour goes to the first open place; the bottle row keeps the queue's length.
  ReceiveLinkObjMgr* row = level.ReceiveLinkObjMgr();
  EXPECT_EQ(row->currentCount, 1);
  // The only queued colour has been handed to a bottle, so none is left to draw from. Of the four
  // places two are open, and the first of them has the bottle.
  EXPECT_TRUE(row->colorList.empty());
  EXPECT_EQ(row->totalReceiveObjPosList.size(), 4u);
  ASSERT_EQ(row->currentReceiveObjPosList.size(), 2u);
  ASSERT_TRUE(row->currentReceiveObjPosList[0]->CurrentReceiveObj);
  EXPECT_EQ(row->currentReceiveObjPosList[0]->CurrentReceiveObj->ColorType(), level.ReceiveObjColorList()[0]);
}

// Gives a level its own band and bottle lists and checks that setup keeps them instead of drawing
// new ones.
TEST(LevelColorTest, PresetListsAreUsedUnchanged) {
  PuzzleScene s;
  engine::Json doc = puzzle_test::ThreeBandLevel();
  engine::Json bands = engine::Json::array();
  // Six bands 0.6 apart, from z -1.5 to z 1.5, to match the six entries of the preset list.
  for (int i = 0; i < 6; ++i)
    bands.push_back(puzzle_test::Band("Ring" + std::to_string(i), {-1, 0, i * 0.6f - 1.5f}, {1, 0, i * 0.6f - 1.5f}));
  // These paths rely on the child order in ThreeBandLevel: the layers are under child 4 and the
  // boards under child 3.
  doc["children"][4]["children"][0]["children"] = bands;
  doc["children"][3]["children"][0] = puzzle_test::Plate("Board", {0, 0}, {3, 4.5f});
  // Indexes 5 and 2 appear three times each, enough for the two queued bottles. The uneven order
  // and the skipped indexes couldn't come from the plain cycle, which starts at 0.
  doc["components"][0]["rdmList"] = {5, 2, 5, 2, 2, 5};
  doc["components"][0]["waitingboxList"] = {2, 5};
  LevelMessage& level = s.Level(s.Template(doc));
  EXPECT_EQ(level.rdmList, (std::vector<int>{5, 2, 5, 2, 2, 5}));
  EXPECT_EQ(level.waitingboxList, (std::vector<int>{2, 5}));
  const auto& rings = level.RingManager()->rings;
  // Band i takes the colour of entry i, so the order of the rings list decides which band gets
  // which preset.
  for (size_t i = 0; i < rings.size(); ++i) EXPECT_EQ(rings[i]->ColorType, level.GetColorType(level.rdmList[i]));
  EXPECT_EQ(level.ReceiveObjColorList(),
            (std::vector<ColorType>{level.GetColorType(2), level.GetColorType(5)}));
}

}  // namespace
