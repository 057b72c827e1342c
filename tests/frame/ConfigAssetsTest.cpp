// The shipped configuration documents, and documents that must be turned away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/platform/sdl/RgbaImage.h"
#include "frame/ConfigAssets.h"
#include "frame/GameEnumNames.h"
#include "tests/frame/ConfigTestSupport.h"

namespace {

using config_test::Fixture;

class ConfigAssetsTest : public ::testing::Test {
 protected:
  // A palette names its materials and the loader looks them up in this library. They have to be
  // defined before LoadPalette runs, since an unknown name makes it reject the document.
  void SetUp() override { config_test::DefineShippedMaterials(materials); }
  engine::MaterialLibrary materials;
};

TEST_F(ConfigAssetsTest, ShippedPaletteGivesEveryColourItsMaterials) {
  const auto palette = ConfigAssets::LoadPalette("config/palette.json", materials);
  ASSERT_EQ(palette->Colors().size(), 10u);
  for (int c = 0; c < 10; ++c) {
    // Relies on the colour values running from 0 to 9 without a gap.
    const auto type = static_cast<ColorType>(c);
    const ColorTypeToColor* entry = palette->GetColorTypeToColor(type);
    ASSERT_NE(entry, nullptr) << GameEnumNames::NameOf(type);
    EXPECT_EQ(entry->RingMat, materials.Find(entry->RingMatName)) << GameEnumNames::NameOf(type);
    // Stops the test on a wrong size, because both elements are indexed next.
    ASSERT_EQ(entry->ReceiveObjMat.size(), 2u);
    EXPECT_NE(entry->ReceiveObjMat[0], nullptr);
    EXPECT_NE(entry->ReceiveObjMat[1], nullptr);
  }
  EXPECT_EQ(palette->LockMat(), materials.Find("RingLock"));
  EXPECT_NE(palette->BoardMat(), nullptr);
  EXPECT_NE(palette->BoardOutlineMat(), nullptr);
  EXPECT_NE(palette->BoardMat(), palette->BoardOutlineMat());
}

// Players tell bands apart by colour alone, and a highlight must read as a lighter edge.
TEST_F(ConfigAssetsTest, ShippedPaletteColoursAreClearlyDistinctWithLighterHighlights) {
  const auto palette = ConfigAssets::LoadPalette("config/palette.json", materials);
  const auto& colors = palette->Colors();
  // The usual luma weights for red, green and blue, applied to the stored values as they are.
  // Green counts most, so a highlight that only adds blue hardly reads as lighter: 0.5 more blue
  // gives about 0.036, less than the 0.05 required.
  auto luminance = [](const glm::vec4& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  for (size_t i = 0; i < colors.size(); ++i) {
    EXPECT_GT(luminance(colors[i].HighLightColor), luminance(colors[i].Color) + 0.05f)
        << GameEnumNames::NameOf(colors[i].ColorType);
    // Running j below i compares each pair once. Alpha is dropped, as it does not help to tell
    // colours apart. Two colours that differ by 0.1 in all three channels are about 0.17 apart and
    // fail.
    for (size_t j = 0; j < i; ++j)
      EXPECT_GT(glm::length(glm::vec3(colors[i].Color) - glm::vec3(colors[j].Color)), 0.2f)
          << GameEnumNames::NameOf(colors[i].ColorType) << " against "
          << GameEnumNames::NameOf(colors[j].ColorType);
  }
}

// The level's colour draw as the level set-up runs it: passes over the shuffled groups, one
// random colour of each unless taken, until a pass ends with exactly nine.
TEST_F(ConfigAssetsTest, ShippedGroupsGiveNineDistinctColoursInOnePass) {
  const auto palette = ConfigAssets::LoadPalette("config/palette.json", materials);
  // The fixed seed repeats the same draws on every run with the same standard library, so a
  // failure can be reproduced by its draw number.
  std::mt19937 rng(7);
  std::set<ColorType> everDrawn;
  for (int draw = 0; draw < 200; ++draw) {
    // A copy, because the shuffle must not reorder the palette's own groups.
    std::vector<RandomColorList> groups = palette->RandomColors();
    std::shuffle(groups.begin(), groups.end(), rng);
    std::vector<ColorType> result;
    for (const RandomColorList& group : groups) {
      // The bounds are inclusive. An empty group would make size() - 1 wrap round, but the loader
      // refuses such a palette.
      std::uniform_int_distribution<size_t> pick(0, group.Colors.size() - 1);
      const ColorType c = group.Colors[pick(rng)];
      // A group whose pick is already taken adds nothing. Two groups that can yield the same
      // colour would therefore leave some passes short of nine.
      if (std::find(result.begin(), result.end(), c) == result.end()) result.push_back(c);
    }
    ASSERT_EQ(result.size(), 9u) << "draw " << draw;
    everDrawn.insert(result.begin(), result.end());
  }
  // Each draw leaves one of the ten colours out. Over 200 draws every one of them must have turned
  // up.
  EXPECT_EQ(everDrawn.size(), 10u) << "some colour is never drawn";
}

TEST_F(ConfigAssetsTest, ShippedLevelPathNumbersSixtyLevelsWithEveryFifthHard) {
  const auto path = ConfigAssets::LoadLevelPath("config/levelpath.json");
  ASSERT_EQ(path->LevelDatas().size(), 60u);
  for (const SingleLevelData& entry : path->LevelDatas()) {
    // Indices count from 1, so the hard levels are 5, 10 and so on up to 60, twelve in all.
    const bool hard = entry.Index % 5 == 0;
    // Compares the whole list, so a level that carries a further type besides the expected one
    // fails too.
    EXPECT_EQ(entry.LevelTypes, std::vector<LevelDataLevelType>{hard ? LevelDataLevelType::Hard
                                                                     : LevelDataLevelType::Normal})
        << "level " << entry.Index;
  }
}

TEST_F(ConfigAssetsTest, ShippedRewardIconsCoverEveryRewardType) {
  const auto maps = ConfigAssets::LoadRewardMaps("config/rewards.json");
  std::set<RewardType> types;
  // The set drops repeats, so eight entries mean eight different types. None is ruled out
  // separately, as it could otherwise make up the number.
  for (const RewardMap& map : maps) types.insert(map.rewardType);
  EXPECT_EQ(types.size(), 8u);
  EXPECT_EQ(types.count(RewardType::None), 0u);
}

TEST_F(ConfigAssetsTest, ShippedAlbumsHoldTwelveTitledPicturesEach) {
  const auto albums = ConfigAssets::LoadAlbums("config/albums.json");
  ASSERT_EQ(albums.size(), 2u);
  // The order of the albums in the document is part of what is checked.
  EXPECT_EQ(albums[0].CollectType, CollectType::Store);
  EXPECT_EQ(albums[1].CollectType, CollectType::Jewelry);
  for (const CollectData& album : albums) {
    ASSERT_EQ(album.CollectDatas.size(), 12u);
    for (const SingleCollectData& picture : album.CollectDatas)
      EXPECT_EQ(picture.Sprite.rfind("icons/albums/", 0), 0u) << picture.Sprite;
  }
}

// A picture the decoder cannot draw comes out blank or flat rather than failing, so a sprite must
// decode square, cover a good part of its square and hold more than one colour.
::testing::AssertionResult DecodesAsPicture(const std::string& sprite) {
  // Each way to fail has its own message. Looking for the file first keeps a wrong path apart from
  // a file that does not decode.
  if (!engine::AssetPaths::Exists(sprite))
    return ::testing::AssertionFailure() << "no file at " << engine::AssetPaths::Resolve(sprite);
  const auto image = engine::RgbaImage::Load(engine::AssetPaths::Resolve(sprite));
  if (!image) return ::testing::AssertionFailure() << "cannot decode";
  // Besides non-square pictures this turns away empty ones, so the counts below always have pixels
  // to work on.
  if (image->width() <= 0 || image->width() != image->height())
    return ::testing::AssertionFailure()
           << "not square: " << image->width() << "x" << image->height();
  int opaque = 0;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image->height(); ++y)
    for (int x = 0; x < image->width(); ++x) {
      const glm::u8vec4 p = image->At(x, y);
      // Pixels less than about half opaque count as not drawn, which keeps faint edges and the
      // transparent background out of both counts.
      if (p.a < 128) continue;
      ++opaque;
      // Packs red, green and blue into one number, so (255, 128, 0) becomes 0xFF8000. Alpha is
      // left out, so shades that differ only in opacity are one colour.
      colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
    }
  const int pixels = image->width() * image->height();
  // Asks for at least a tenth of the square without dividing. A 64x64 picture has 4096 pixels: 409
  // drawn ones give 4090 and fail, 410 give 4100 and pass.
  if (opaque * 10 < pixels)
    return ::testing::AssertionFailure()
           << "nearly empty: " << opaque << " of " << pixels << " pixels drawn";
  // Fewer than four colours count as flat, so a picture in two or three plain tones fails as well.
  if (colours.size() < 4)
    return ::testing::AssertionFailure() << "flat: " << colours.size() << " colours";
  return ::testing::AssertionSuccess();
}

TEST_F(ConfigAssetsTest, EverySpriteTheShippedAlbumsAndRewardsNameIsAPicture) {
  std::vector<std::string> sprites;
  for (const RewardMap& map : ConfigAssets::LoadRewardMaps("config/rewards.json"))
    sprites.push_back(map.Icon);
  for (const CollectData& album : ConfigAssets::LoadAlbums("config/albums.json"))
    for (const SingleCollectData& picture : album.CollectDatas) sprites.push_back(picture.Sprite);
  // 8 reward icons and 2 albums of 12 pictures. Without this check, lists that came out empty
  // would let the loop below pass without testing anything.
  ASSERT_EQ(sprites.size(), 8u + 24u);
  for (const std::string& sprite : sprites) EXPECT_TRUE(DecodesAsPicture(sprite)) << sprite;
}

// Pictures no document names yet (the portraits) still ship, so each must decode too.
TEST_F(ConfigAssetsTest, EveryShippedIconIsAPicture) {
  const std::filesystem::path icons = engine::AssetPaths::Resolve("icons");
  // Must stop the test here, as the directory iterator throws when the directory does not exist.
  ASSERT_TRUE(std::filesystem::is_directory(icons)) << icons;
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(icons)) {
    // The comparison of the extension is case sensitive, and files of other kinds are passed over.
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    ++count;
    // Rebuilds the name the way documents write it, relative and with forward slashes on every
    // platform, because DecodesAsPicture resolves it again.
    const std::string sprite = "icons/" + entry.path().lexically_relative(icons).generic_string();
    EXPECT_TRUE(DecodesAsPicture(sprite)) << sprite;
  }
  // At least 44 files: the reward icons, the album pictures and 12 more. A lower bound lets icons
  // be added without touching the test, while a directory that lost some is noticed.
  EXPECT_GE(count, 8 + 24 + 12);
}

TEST_F(ConfigAssetsTest, ALevelDataDocumentLoads) {
  const LevelData data = ConfigAssets::LoadLevelData(Fixture("leveldata_valid.json"));
  EXPECT_EQ(data.StartSlotCount(), 5);
  EXPECT_EQ(data.BottleCount(), 3);
  EXPECT_EQ(data.StartBottleCount(), 2);
  // The size is asserted first because the third entry is read below.
  ASSERT_EQ(data.FuncBtnUsedCounts().size(), 3u);
  EXPECT_EQ(data.FuncBtnUsedCounts()[2].ButtonType, ButtonType::ClearSlot);
  // The lowest allowance the loader takes. It stands for unlimited use, and -2 is rejected.
  EXPECT_EQ(data.FuncBtnUsedCounts()[2].UsedCount, -1);
}

// Selects which ConfigAssets function reads a fixture, so that documents of all kinds fit into one
// table.
enum class Loader { Palette, LevelPath, LevelData, Rewards, Albums };

struct Broken {
  // A file name that Fixture() turns into the path of the document.
  const char* fixture;
  Loader loader;
  // Where in the document the error must point, written as field names with list positions counted
  // from 0. It is compared as a whole, unlike `detail`.
  const char* place;
  const char* detail;  // a part of the message
};

// Each row pairs a document with the place and wording of the error it must cause. Where two
// entries clash, the later one is blamed and the message may name the earlier: of two equal
// colours at 8 and 9 the place is entry 9 and the detail mentions entry 8. List positions start at
// 0 but level and picture indices at 1, so levelDatas[2] is expected to have index 3.
const Broken kBroken[] = {
    {"palette_missing_colour.json", Loader::Palette, "colorTypeToColors", "no entry for Brown"},
    {"palette_duplicate_colour.json", Loader::Palette, "colorTypeToColors[1].ColorType",
     "Red has an entry already"},
    {"palette_unknown_colour_name.json", Loader::Palette, "colorTypeToColors[0].ColorType",
     "\"Teal\""},
    {"palette_colour_out_of_range.json", Loader::Palette, "colorTypeToColors[4].Color", "0 to 1"},
    {"palette_same_colour_value.json", Loader::Palette, "colorTypeToColors[9].Color",
     "colorTypeToColors[8]"},
    {"palette_one_bottle_material.json", Loader::Palette, "colorTypeToColors[2].ReceiveObjMat",
     "2 materials, not 1"},
    {"palette_unknown_material.json", Loader::Palette, "colorTypeToColors[0].RingMat",
     "\"RingMauve\""},
    {"palette_no_lock_material.json", Loader::Palette, "lockMat", "no material named"},
    {"palette_empty_group.json", Loader::Palette, "randomColors[3].Colors", "at least one colour"},
    {"palette_colour_number.json", Loader::Palette, "randomColors[0].Colors[0]",
     "unknown colour 12"},
    {"palette_colour_twice_in_group.json", Loader::Palette, "randomColors[2].Colors[2]",
     "Blue is listed twice"},
    {"palette_eight_colours.json", Loader::Palette, "randomColors", "8 distinct colours"},
    {"palette_ten_groups.json", Loader::Palette, "randomColors", "more than 9 colours"},
    {"levelpath_empty.json", Loader::LevelPath, "levelDatas", "no entries"},
    {"levelpath_gap.json", Loader::LevelPath, "levelDatas[2].Index", "expected 3"},
    {"levelpath_no_type.json", Loader::LevelPath, "levelDatas[0].LevelTypes", "no level type"},
    {"levelpath_normal_and_hard.json", Loader::LevelPath, "levelDatas[0].LevelTypes",
     "Normal cannot be combined"},
    {"levelpath_zero_reward.json", Loader::LevelPath, "levelDatas[1].RewardDatas[0].count",
     "at least 1"},
    {"levelpath_reward_level_without_reward.json", Loader::LevelPath, "levelDatas[2].RewardDatas",
     "at least one reward"},
    {"leveldata_no_slot.json", Loader::LevelData, "startSlotCount", "at least 1 slot"},
    {"leveldata_no_open_bottle.json", Loader::LevelData, "startBottleCount", "at least 1 open"},
    {"leveldata_more_open_than_places.json", Loader::LevelData, "bottleCount", "2 places"},
    {"leveldata_booster_twice.json", Loader::LevelData, "funcBtnUsedCounts[1].ButtonType",
     "AddSlot already has an allowance"},
    {"leveldata_allowance_below_unlimited.json", Loader::LevelData,
     "funcBtnUsedCounts[0].UsedCount", "not -2"},
    {"leveldata_unknown_booster.json", Loader::LevelData, "funcBtnUsedCounts[0].ButtonType",
     "\"Hammer\""},
    {"rewards_twice.json", Loader::Rewards, "rewardMaps[1].rewardType",
     "Money has an icon already"},
    {"rewards_none.json", Loader::Rewards, "rewardMaps[1].rewardType", "None"},
    {"rewards_no_money.json", Loader::Rewards, "rewardMaps", "no icon for Money"},
    {"rewards_jpeg_icon.json", Loader::Rewards, "rewardMaps[0].Icon", "not an SVG or PNG"},
    {"rewards_no_icon.json", Loader::Rewards, "rewardMaps[0].Icon", "no sprite"},
    {"albums_empty.json", Loader::Albums, "collectPanelDatas[0].CollectDatas", "needs pictures"},
    {"albums_same_kind.json", Loader::Albums, "collectPanelDatas[1].CollectType",
     "Store is the album at collectPanelDatas[0]"},
    {"albums_index_skips.json", Loader::Albums, "collectPanelDatas[0].CollectDatas[1].Index",
     "expected 2"},
    {"albums_same_picture.json", Loader::Albums, "collectPanelDatas[0].CollectDatas[1].Sprite",
     "CollectDatas[0]"},
    {"albums_picture_without_title.json", Loader::Albums,
     "collectPanelDatas[0].CollectDatas[0].Title", "needs a title"},
    {"albums_misspelt_field.json", Loader::Albums, "collectPanelDatas[0].Titel", ""},
    {"not_json.json", Loader::Albums, "", ""},
};

// Drops what is loaded, as the caller cares only whether an AssetError is thrown. Just the palette
// needs the materials. A new Loader value needs a case here: without one nothing would be loaded
// and its rows would fail as "accepted".
void Load(Loader loader, const std::string& path, const engine::MaterialLibrary& materials) {
  switch (loader) {
    case Loader::Palette:
      ConfigAssets::LoadPalette(path, materials);
      break;
    case Loader::LevelPath:
      ConfigAssets::LoadLevelPath(path);
      break;
    case Loader::LevelData:
      ConfigAssets::LoadLevelData(path);
      break;
    case Loader::Rewards:
      ConfigAssets::LoadRewardMaps(path);
      break;
    case Loader::Albums:
      ConfigAssets::LoadAlbums(path);
      break;
  }
}

TEST_F(ConfigAssetsTest, BrokenDocumentsAreRejectedNamingTheFileAndTheEntry) {
  for (const Broken& row : kBroken) {
    // Adds the fixture's name to any failure in this round. The checks below would otherwise not
    // say which row they belong to.
    SCOPED_TRACE(row.fixture);
    const std::string path = Fixture(row.fixture);
    try {
      Load(row.loader, path, materials);
      // Records the failure and goes on, where FAIL() would return and leave the remaining rows
      // untested.
      ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_EQ(e.place(), row.place);
      // Only a part of the message is compared, so its wording can change around the key words
      // without breaking the row.
      EXPECT_NE(e.detail().find(row.detail), std::string::npos) << e.what();
      // The full text must carry both file and place by itself, for callers that print what() and
      // nothing else.
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(row.place), std::string::npos);
    }
  }
}

// The path must appear in the message as the caller wrote it, so that it can be matched with the
// place that asked for the file.
TEST_F(ConfigAssetsTest, AMissingFileIsAnAssetErrorNamingIt) {
  try {
    ConfigAssets::LoadLevelPath("config/no-such-path.json");
    // Reached only if the load returns normally. An exception of another type is not caught here,
    // and googletest reports it as a failure.
    ADD_FAILURE() << "accepted";
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("config/no-such-path.json"), std::string::npos)
        << e.what();
  }
}

}  // namespace
