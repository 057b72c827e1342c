// The tuning holder: its defaults, its document fields, what it loads on wake, the icon lookup.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFieldWriter.h"
#include "engine/core/Runtime.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/GlobalModelMgr.h"
#include "tests/frame/ConfigTestSupport.h"

namespace {

// A serialized field's name and its default. Whole numbers and fractions share the double and are
// compared as floats.
struct Tuning {
  const char* field;
  double value;
};

// The designers' table of tuning values and what the constructor sets.
const Tuning kDefaults[] = {
    {"pedestalOffset", 0.055},
    {"ringMaxLength", 6},
    {"ringShakeValue", 10},
    {"ringShakeMaxValue", 30},
    {"occlusionDetectionTopDownOffset", 0.1},
    {"pedestalAniOffset", 0.1},
    {"aniTime1", 0.1},
    {"aniTime2", 0.1},
    {"aniTime3", 0.1},
    {"shape1", 0.1},
    {"shape2", 0.1},
    {"shape3", 0.1},
    {"shakeTime", 0.1},
    {"strength", 1},
    {"vibrato", 10},
    {"dragSpeed", 0.1},
    {"unLockLeaderboardPanelLevel", 4},
};

// The serialized fields that are not tuning numbers. Together with kDefaults they make up the
// exact set expected, so a newly serialized field fails the test until it is listed in one of the
// two.
const std::set<std::string> kOtherFields = {"dragFinger", "rewardMaps", "globalDataConfig",
                                            "levelDataConfig", "rewardMapsConfig"};

TEST(GlobalModelMgrTest, DefaultsAreTheTableAndEveryFieldIsSerialized) {
  GlobalModelMgr mgr;
  // Reads the defaults through the written document, which checks the field names as well as the
  // values.
  const engine::Json fields = engine::JsonFieldWriter("", "").WriteFrom(mgr);
  std::set<std::string> expected = kOtherFields;
  for (const Tuning& row : kDefaults) {
    expected.insert(row.field);
    ASSERT_TRUE(fields.contains(row.field)) << row.field;
    EXPECT_FLOAT_EQ(fields[row.field].get<float>(), static_cast<float>(row.value)) << row.field;
  }
  std::set<std::string> written;
  for (const auto& [key, value] : fields.items()) written.insert(key);
  // Equality of the sets catches a field that is missing and one that is extra.
  EXPECT_EQ(written, expected);
  // The float comparison above would also accept 10.0, so the integer kind is checked separately.
  EXPECT_TRUE(fields["vibrato"].is_number_integer());
  EXPECT_TRUE(fields["unLockLeaderboardPanelLevel"].is_number_integer());
  EXPECT_FALSE(mgr.dragFinger);
  EXPECT_TRUE(mgr.rewardMaps.empty());
  EXPECT_EQ(mgr.LevelData, nullptr);
  EXPECT_EQ(mgr.GlobalData(), nullptr);
  EXPECT_EQ(mgr.globalDataConfig, "config/palette.json");
  EXPECT_EQ(mgr.levelDataConfig, "config/levelpath.json");
}

TEST(GlobalModelMgrTest, ASceneDocumentSetsEveryTuningValue) {
  engine::Json doc = engine::Json::object();
  // Moves each value off its default, so a field the reader skips shows up. The two integer fields
  // gain 3 (vibrato 10 becomes 13), the others 0.5 (pedestalOffset 0.055 becomes 0.555).
  for (const Tuning& row : kDefaults)
    doc[row.field] = std::string(row.field) == "vibrato" ||
                             std::string(row.field) == "unLockLeaderboardPanelLevel"
                         ? engine::Json(static_cast<int>(row.value) + 3)
                         : engine::Json(row.value + 0.5);
  doc["rewardMaps"] = engine::Json::parse(R"([{"rewardType": "Trophy", "Icon": "icons/t.svg"}])");
  GlobalModelMgr mgr;
  engine::JsonFieldReader(doc, "GameScene.json", "/GlobalModelMgr (GlobalModelMgr)").ReadInto(mgr);
  // Writing the manager out again lets one loop compare all the values by name.
  const engine::Json back = engine::JsonFieldWriter("", "").WriteFrom(mgr);
  for (const Tuning& row : kDefaults)
    EXPECT_FLOAT_EQ(back[row.field].get<float>(), doc[row.field].get<float>()) << row.field;
  ASSERT_EQ(mgr.rewardMaps.size(), 1u);
  EXPECT_EQ(mgr.rewardMaps[0].rewardType, RewardType::Trophy);
}

TEST(GlobalModelMgrTest, RewardSpriteIsTheFirstIconOfTheTypeElseAnError) {
  GlobalModelMgr mgr;
  // Money has two icons, Hammer has an empty one ahead of a usable one, and Trophy has no entry.
  mgr.rewardMaps = {{RewardType::Money, "icons/first.svg"},
                    {RewardType::Money, "icons/second.svg"},
                    {RewardType::Hammer, ""},
                    {RewardType::Hammer, "icons/hammer.svg"}};
  config_test::LogTap log;
  EXPECT_EQ(mgr.GetRewardSprite(RewardType::Money), "icons/first.svg");
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(mgr.GetRewardSprite(RewardType::Trophy), "");
  EXPECT_EQ(mgr.GetRewardSprite(RewardType::Hammer), "") << "the first entry has no icon";
  // A missing type and an empty first icon end alike: an empty path and one logged error, in the
  // order of the calls.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"传入奖励类型不存在，RewardType：Trophy",
                                                    "传入奖励类型不存在，RewardType：Hammer"}));
}

// Prepares the store, the materials and the manager but does not wake the scene, so a test can
// change the manager's paths before Wake loads from them.
class GlobalModelMgrWakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store lives in memory, so the counters start fresh for each test.
    engine::PlayerStore::Install(engine::Database::kInMemory);
    config_test::DefineShippedMaterials(engine::MaterialLibrary::Global());
    mgr = scene.CreateObject("GlobalModelMgr")->AddComponent<GlobalModelMgr>();
  }
  void Wake() { runtime.ActivateScene(scene); }

  engine::Runtime runtime;
  // Refers to a scene made by runtime, so it must be declared after it: members are initialized in
  // order of declaration.
  engine::Scene& scene = runtime.CreateScene("GameScene");
  GlobalModelMgr* mgr = nullptr;
};

TEST_F(GlobalModelMgrWakeTest, WakeLoadsTheShippedPaletteLevelPathAndIcons) {
  config_test::LogTap log;
  Wake();
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  ASSERT_NE(mgr->GlobalData(), nullptr);
  EXPECT_EQ(mgr->globalData->Colors().size(), 10u);
  ASSERT_NE(mgr->LevelData, nullptr);
  EXPECT_EQ(mgr->LevelData->LevelDatas().size(), 60u);
  EXPECT_EQ(mgr->GetRewardSprite(RewardType::Money), "icons/rewards/Money.svg");
  EXPECT_EQ(mgr->GlobalModel().TotalLevelNum().Value(), 1);
}

TEST_F(GlobalModelMgrWakeTest, ABrokenFileIsLoggedWithItsNameAndTheRestStillLoads) {
  const std::string broken = config_test::Fixture("palette_unknown_material.json");
  // Must be set before Wake, which is when the file is read.
  mgr->globalDataConfig = broken;
  config_test::LogTap log;
  Wake();
  const auto errors = log.Errors();
  // One broken material makes one error, naming the file and the field, and leaves the whole
  // palette null. The level path is still loaded and the manager still registers as the instance.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(broken), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("colorTypeToColors[0].RingMat"), std::string::npos) << errors[0];
  EXPECT_EQ(mgr->GlobalData(), nullptr);
  EXPECT_NE(mgr->LevelData, nullptr);
  EXPECT_EQ(GlobalModelMgr::Instance(), mgr);
}

TEST_F(GlobalModelMgrWakeTest, IconsListedByTheSceneAreKeptAndEmptyPathsLoadNothing) {
  mgr->rewardMaps = {{RewardType::Money, "icons/scene.svg"}};
  // No such file exists, so the empty error log shows that a list already filled keeps the icon
  // file from being opened.
  mgr->rewardMapsConfig = "config/no-such-file.json";
  // An empty path means nothing to load: the pointer stays null and no error is logged.
  mgr->globalDataConfig.clear();
  mgr->levelDataConfig.clear();
  config_test::LogTap log;
  Wake();
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(mgr->GetRewardSprite(RewardType::Money), "icons/scene.svg");
  EXPECT_EQ(mgr->GlobalData(), nullptr);
  EXPECT_EQ(mgr->LevelData, nullptr);
}

}  // namespace
