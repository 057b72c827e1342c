// The palette's lookups and the check that the level's colour draw always ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/assets/AssetError.h"
#include "frame/GlobalData.h"

namespace {

using C = ColorType;

// Gives each of the ten colour types 0 to 9 one entry, so a fault reported at randomColors can
// only come from the groups a test adds.
GlobalData ValidPalette() {
  GlobalData palette;
  for (int c = 0; c < 10; ++c) {
    ColorTypeToColor entry;
    entry.ColorType = static_cast<C>(c);
    // Red rises as blue falls: c = 3 gives (0.3, 0.5, 0.7, 1).
    entry.Color = glm::vec4(c / 10.0f, 0.5f, 1.0f - c / 10.0f, 1.0f);
    palette.colorTypeToColors.push_back(entry);
  }
  return palette;
}

std::vector<RandomColorList> Groups(std::vector<std::vector<C>> groups) {
  std::vector<RandomColorList> out;
  for (auto& g : groups) out.push_back(RandomColorList{std::move(g)});
  return out;
}

// The level set-up's draw, with a bound on the passes: the number of colours it ends with, or
// the (never shrinking) count past nine once it can no longer end.
size_t Draw(std::vector<RandomColorList> groups, std::mt19937& rng) {
  // Shuffles this call's own copy; the order then holds for all its passes.
  std::shuffle(groups.begin(), groups.end(), rng);
  std::vector<C> result;
  // The size is tested between passes, not within one, so a pass can go from eight straight to
  // ten. Nothing is removed, so nine is then out of reach and the bound stops the loop.
  for (int pass = 0; pass < 500 && result.size() != 9; ++pass)
    for (const RandomColorList& group : groups) {
      // Both bounds are inclusive, so a group needs at least one colour; for an empty one the
      // unsigned subtraction would wrap.
      std::uniform_int_distribution<size_t> pick(0, group.Colors.size() - 1);
      const C c = group.Colors[pick(rng)];
      // A colour already drawn adds nothing, but its group is asked again on the next pass.
      if (std::find(result.begin(), result.end(), c) == result.end()) result.push_back(c);
    }
  return result.size();
}

// Colour groups and the verdict expected; fault is a piece of the error's detail.
struct GroupCase {
  const char* what;
  std::vector<std::vector<C>> groups;
  const char* fault;  // null: accepted
};

const std::vector<C> kEight = {C::Red,    C::Green,  C::Blue, C::CobaltBlue,
                               C::Yellow, C::Purple, C::Pink, C::Orange};

// A group of one has no choice, so its colour is in the result after the first pass.
std::vector<std::vector<C>> Singletons(std::vector<C> colors) {
  std::vector<std::vector<C>> out;
  for (C c : colors) out.push_back({c});
  return out;
}

// With eight colours certain, the added groups decide the end: one {Gray, Brown} gives nine, two
// of them can give ten in a single pass.
std::vector<std::vector<C>> EightAnd(std::vector<std::vector<C>> more) {
  auto out = Singletons(kEight);
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

const std::vector<C> kAll = {C::Red,    C::Green, C::Blue,   C::CobaltBlue, C::Yellow,
                             C::Purple, C::Pink,  C::Orange, C::Gray,       C::Brown};

// Drops the last element, so Brown has to stay last in kAll.
const std::vector<C> kAllButBrown(kAll.begin(), kAll.end() - 1);

TEST(GlobalDataTest, ColourGroupsAreAcceptedExactlyWhenTheDrawAlwaysEnds) {
  // Two groups of five can stand at four colours each, which is eight; the next pass may then add
  // one from both and reach ten.
  const GroupCase cases[] = {
      {"nine singletons", EightAnd({{C::Gray}}), nullptr},
      {"nine disjoint groups, one of two", EightAnd({{C::Gray, C::Brown}}), nullptr},
      {"one group of every colour, a colour a pass", {kAll}, nullptr},
      {"an overlap that cannot pass nine", EightAnd({{C::Red, C::Gray}}), nullptr},
      {"nine groups of the same nine colours", std::vector<std::vector<C>>(9, kAllButBrown),
       nullptr},
      {"ten singletons", Singletons(kAll), "more than 9 colours"},
      {"two groups competing for the ninth place",
       EightAnd({{C::Gray, C::Brown}, {C::Gray, C::Brown}}), "more than 9 colours"},
      {"two groups of five",
       {{C::Red, C::Green, C::Blue, C::CobaltBlue, C::Yellow},
        {C::Purple, C::Pink, C::Orange, C::Gray, C::Brown}},
       "more than 9 colours"},
      {"eight colours in all", Singletons(kEight), "8 distinct colours"},
      {"no groups", {}, "0 distinct colours"},
  };
  std::mt19937 rng(11);
  for (const GroupCase& row : cases) {
    SCOPED_TRACE(row.what);
    GlobalData palette = ValidPalette();
    palette.randomColors = Groups(row.groups);
    if (!row.fault) {
      EXPECT_NO_THROW(palette.Validate("palette.json"));
      for (int i = 0; i < 100; ++i) ASSERT_EQ(Draw(palette.randomColors, rng), 9u);
      continue;
    }
    try {
      palette.Validate("palette.json");
      // Not fatal, so the draws below are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& e) {
      EXPECT_EQ(e.place(), "randomColors");
      EXPECT_NE(e.detail().find(row.fault), std::string::npos) << e.what();
    }
    if (!palette.randomColors.empty()) {
      // What the check guards against: some draws of these groups never end.
      bool stuck = false;
      // One draw that misses nine is enough; ten singletons end at 10, eight at 8.
      for (int i = 0; i < 100 && !stuck; ++i) stuck = Draw(palette.randomColors, rng) != 9;
      EXPECT_TRUE(stuck);
    }
  }
}

// With two entries for Blue the earlier one answers; a colour with no entry gives null.
TEST(GlobalDataTest, ReadersTakeTheFirstEntryOfAColour) {
  GlobalData palette;
  ColorTypeToColor first, second;
  first.ColorType = second.ColorType = C::Blue;
  first.Color = glm::vec4(0, 0, 1, 1);
  second.Color = glm::vec4(0, 1, 0, 1);
  palette.colorTypeToColors = {first, second};
  ASSERT_NE(palette.GetColorTypeToColor(C::Blue), nullptr);
  EXPECT_EQ(palette.GetColorTypeToColor(C::Blue)->Color, first.Color);
  EXPECT_EQ(palette.GetColorTypeToColor(C::Red), nullptr);
}

TEST(GlobalDataTest, ANewPaletteEntryHasRoomForTwoBottleMaterials) {
  const ColorTypeToColor entry;
  EXPECT_EQ(entry.ReceiveObjMat.size(), 2u);
  EXPECT_EQ(entry.ReceiveObjMatNames.size(), 2u);
}

}  // namespace
