/*
 * Checks the string and layer constants of NameCode against literal values and against each other.
 * Tables pair a constant's name with its address or number, and the tests loop over them with
 * EXPECT macros, so a bad row is reported by name and the remaining rows still run. One table
 * gives full string values; the other lists carry only addresses and feed the prefix and
 * uniqueness checks. The closing tests cover the two index lookups, whose out-of-range behaviour
 * is tested differently depending on NDEBUG. The tables are kept by hand, so a new constant is
 * covered only once a row is added for it.
 */
#include "frame/NameCode.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Keeps the address of the constant instead of a copy. Building a table at namespace scope
// therefore doesn't read the strings, and the order in which source files initialize their globals
// can't matter; the text is read when a test runs.
struct StringRow {
  // Text of the constant's identifier, used in failure messages; it plays no part in the
  // comparisons.
  const char* name;
  const std::string* value;
  // What this holds depends on the table: the complete value in kReadStrings, but just the part
  // after LevelMode in the prefix test.
  const char* expected;
};

// Integer counterpart of StringRow. The value is copied here, since an int constant needs no
// address to be compared.
struct IntRow {
  const char* name;
  int value;
  int expected;
};

// A row with no expected text, for checks that compare constants with one another or with the
// prefix. Use a StringRow when the exact value has to be fixed.
struct NamedKey {
  const char* name;
  const std::string* value;
};

// clang-format off
#define NC_ROW(constant, expected) StringRow{#constant, &NameCode::constant, expected}
// The argument is used twice, once as text and once as a member name, so the label and the address
// can't disagree: NC_KEY(pmHint) becomes NamedKey{"pmHint", &NameCode::pmHint}. Renaming or
// removing a constant in NameCode stops this file from compiling until its rows are changed.
#define NC_KEY(constant) NamedKey{#constant, &NameCode::constant}
// clang-format on

// Every string constant the game reads, with its value written out in full (the prefixed ones
// included), so a wrong suffix or a wrong LevelMode both show up here.
const std::vector<StringRow> kReadStrings = {
    NC_ROW(LevelMode, "PelmoreGames"),
    // Pool keys
    NC_ROW(PoolUIMoney, "UIMoney"),
    NC_ROW(PoolSlot, "Slot"),
    NC_ROW(PoolReceiveLinkObj, "ReceiveLinkObj"),
    NC_ROW(PoolReceiveLinkObjPos, "ReceiveLinkObjPos"),
    NC_ROW(PoolHintText, "HintText"),
    NC_ROW(PoolDragBox, "DragBox"),
    NC_ROW(PoolPedestal, "Pedestal"),
    NC_ROW(PoolStarExplosion, "StarExplosion"),
    NC_ROW(PoolRemoveRing, "RemoveRing"),
    NC_ROW(PoolWaterBlast, "Water_blast_blue"),
    NC_ROW(PoolBottleCrack, "BottleCrack"),
    NC_ROW(PoolGlassBrokenVFX, "GlassBrokenVFX"),
    // Child-object names
    NC_ROW(ObjSettingPanel_CloseBtn, "CloseBtn"),
    NC_ROW(ObjSettingPanel_SoundToggle, "SoundToggle"),
    NC_ROW(ObjSettingPanel_SoundHandle, "SoundHandle"),
    NC_ROW(ObjSettingPanel_VibrationToggle, "VibrationToggle"),
    NC_ROW(ObjSettingPanel_VibrationHandle, "VibrationHandle"),
    NC_ROW(ObjSettingPanel_MusicToggle, "MusicToggle"),
    NC_ROW(ObjSettingPanel_MusicHandle, "MusicHandle"),
    NC_ROW(UpgradePanelCloseBtn, "UpgradePanelCloseBtn"),
    NC_ROW(ObjBtn, "Btn"),
    NC_ROW(ObjFillImg, "FillImg"),
    NC_ROW(ObjNeedMoney, "NeedMoney"),
    NC_ROW(ObjMAX, "MAX"),
    NC_ROW(ObjLevelNumText, "LevelNumText"),
    NC_ROW(ObjBgmAudioSource, "BgmAudioSource"),
    NC_ROW(ObjEffectAudioSource, "EffectAudioSource"),
    NC_ROW(ObjLevelBarIcon_EnableImg, "EnableImg"),
    NC_ROW(ObjLevelBarIcon_UnEnableImg, "UnEnableImg"),
    NC_ROW(ObjLevelBarIcon_Text, "Text"),
    NC_ROW(ObjLevelBarFillBackImg, "FillBackImg"),
    NC_ROW(ObjLevelBarFillImg, "FillImg"),
    NC_ROW(ObjLinkPos, "LinkPos"),
    NC_ROW(ObjSlotStartPoint, "SlotStartPoint"),
    NC_ROW(ObjReceiveLinkObjPoint, "ReceiveLinkObjPoint"),
    NC_ROW(ObjBufferStorePoint, "BufferStorePoint"),
    NC_ROW(ObjCamLocationPoint, "CamLocationPoint"),
    NC_ROW(ObjIconImg, "Icon"),
    NC_ROW(ObjTitleText, "TitleText"),
    // Area-unlock key prefixes
    NC_ROW(PProcess, "Process"),
    NC_ROW(PUnlock, "Unlock"),
    NC_ROW(PSonUnlock, "SonUnlock"),
    // Tags
    NC_ROW(Player, "Player"),
    // Save keys
    NC_ROW(PreProcessID, "ProcessID"),
    NC_ROW(PreCurrentParentLevelNum, "ParentLevelNum"),
    NC_ROW(PreCurrentChildLevelNum, "ChildLevelNum"),
    NC_ROW(PreLastLevelNum, "PreLastLevelNum"),
    NC_ROW(PreTotalLevelNum, "TotalLevelNum"),
    NC_ROW(PreSound, "sound"),
    NC_ROW(PreVibrator, "vibrator"),
    NC_ROW(PreMusic, "music"),
    NC_ROW(TotalMoney, "TotalMoney"),
    NC_ROW(PlayerSpeedLevel, "PlayerSpeedLevel"),
    NC_ROW(PlayerCapacityLevel, "PlayerCapacityLevel"),
    NC_ROW(PlayerIncomeLevel, "PlayerIncomeLevel"),
    NC_ROW(Pre_InviteCount, "InviteCount"),
    NC_ROW(Pre_FailedCanGetProp, "FailedCanGetProp"),
    NC_ROW(Pre_PlayerHeadPortraitTipIcon, "PelmoreGamesHeadPortraitTipIcon"),
    NC_ROW(Pre_DailyBonusIndex, "PelmoreGamesDailyBonusIndex"),
    NC_ROW(Pre_DailyBonusTime, "PelmoreGamesDailyBonusTime"),
    NC_ROW(Pre_FirstDailyBonus, "PelmoreGamesFirstDailyBonus"),
    NC_ROW(Pre_CanADGetDailyBonus, "PelmoreGamesADGetDailyBonus"),
    NC_ROW(Pre_SpinWheelCount, "PelmoreGamesSpinWheelCount"),
    NC_ROW(Pre_CanADGetSpinWheel, "PelmoreGamesADGetSpinWheel"),
    NC_ROW(Pre_LevelModePlayerHeadPortraitIndex, "PelmoreGamesHeadPortraitIndex"),
    NC_ROW(Pre_LevelModeUnlockRankTips, "PelmoreGamesUnlockRankTips"),
    NC_ROW(Pre_LevelModeLeaderboardIsStart, "PelmoreGamesLeaderboardIsStart"),
    NC_ROW(Pre_LevelModeLeaderboardIsFinish, "PelmoreGamesLeaderboardIsFinish"),
    NC_ROW(Pre_LevelModeFirstShowLeaderboardPanel, "PelmoreGamesFirstShowLeaderboardPanel"),
    NC_ROW(Pre_LevelModeLeaderboardTime, "PelmoreGamesLeaderboardTime"),
    NC_ROW(Pre_LevelModeLeaderboardItemData, "PelmoreGamesLeaderboardItemData"),
    NC_ROW(Pre_LevelModeLeaderboardTrophyData, "PelmoreGamesLeaderboardTrophyData"),
    NC_ROW(Pre_LevelModeLeaderboardFirstGetTrophy, "PelmoreGamesLeaderboardFirstGetTrophy"),
    NC_ROW(Pre_LevelModeLeaderboardTrophyCountDiff, "PelmoreGamesTrophyCountDiff"),
    NC_ROW(Pre_LevelModeFirstShowLeaderboard, "PelmoreGamesFirstShowLeaderboard"),
    NC_ROW(Pre_LeaderBoardHeadPortraitIndex, "PelmoreGamesLeaderBoardHeadPortraitIndex"),
    NC_ROW(Pre_PlayerName, "PelmoreGamesPlayerName"),
    NC_ROW(ShowDragGuide, "PelmoreGamesShowDragGuide"),
    NC_ROW(Pre_LevelModeHeartCount, "PelmoreGamesHeartCount"),
    NC_ROW(Pre_LevelModeHeartPanelStartCountDown, "PelmoreGamesHeartPanelStartCountDown"),
    // Animation states
    NC_ROW(Ani_Run, "Run"),
    // Packed-asset paths
    NC_ROW(ABP_PlayerData, "_data/playerdata.asset"),
    NC_ROW(ABR_PlayerData, "PlayerData"),
    NC_ROW(ABP_LevelPre, "_prefabs/level/level"),
    NC_ROW(ABP_LevelSuf, ".prefab"),
    NC_ROW(ABR_Level, "Level"),
    // UI texts
    NC_ROW(Text_FuncBtnCountUsed, "道具次数用光！"),
    NC_ROW(Text_FuncBtn_SlotDescribe, "获得增加槽位道具！"),
    NC_ROW(Text_FuncBtn_PliersDescribe, "获得钳子道具！"),
    NC_ROW(Text_FuncBtn_ClearSlotDescribe, "获得清空槽位道具！"),
    NC_ROW(Text_Guide1, "Tap the end of the rubber band!"),
    NC_ROW(Text_Guide2, "Collect the same color rubber band to the bottle!"),
    NC_ROW(Text_Guide3, "One bottle holds three rubber band of the same color!"),
    NC_ROW(Text_Progress, ""),
    // Rewarded-video placements
    NC_ROW(pmDailyBonusPanel, "PelmoreGamesmainpanel_dailybonus"),
    NC_ROW(pmSpinWheel_MainPanel, "PelmoreGamesspinwheel_mainpanel"),
    NC_ROW(pmLeaderboardGetReward, "PelmoreGamesleaderboardpanel_getreward"),
    NC_ROW(pmCurrencyMultiplier, "PelmoreGamescurrency_multiplier"),
    NC_ROW(pmBoxUnlock, "PelmoreGamesbox_unlock"),
    NC_ROW(pmRevive, "PelmoreGamesrevive"),
    NC_ROW(pmFailBooster, "PelmoreGamesboost"),
    NC_ROW(pmBooster, "PelmoreGamesbooster"),
};

// Values may repeat in this table: ObjFillImg and ObjLevelBarFillImg both expect "FillImg".
// Uniqueness is asked only of the save keys, pool keys and placement names, further down.
TEST(NameCodeTest, EveryReadStringConstantHasItsExactValue) {
  for (const StringRow& row : kReadStrings) {
    // A std::string is compared with a C string here, so characters are compared, not addresses.
    // For the Chinese texts this means byte for byte, and both sources have to be compiled with
    // the same character encoding.
    EXPECT_EQ(*row.value, row.expected) << row.name;
  }
}

// A layer is kept as an index, not as a mask. LayerUI is 5, and the mask bit made from it is 1 <<
// 5 = 32; storing 32 in the constant would fail here.
TEST(NameCodeTest, EveryReadLayerHasItsExactNumber) {
  const IntRow rows[] = {
      {"LayerUI", NameCode::LayerUI, 5},
      {"LayerRingBoard", NameCode::LayerRingBoard, 6},
      {"Layer13", NameCode::Layer13, 13},
      {"Layer16", NameCode::Layer16, 16},
  };
  // The label is streamed after the comparison because the numbers alone wouldn't tell which
  // constant is wrong.
  for (const IntRow& row : rows) {
    EXPECT_EQ(row.value, row.expected) << row.name;
  }
}

// Ray casts build masks as 1 << layer, so every layer must fit a 32-bit mask and no two layers
// may share a bit.
TEST(NameCodeTest, LayersAreDistinctBitsOfAMask) {
  // The zeros merely fill the expected field, which this test doesn't read. The five layers after
  // Layer16 have no fixed number in the test above, so here they are held to the range and to
  // being distinct.
  const IntRow layers[] = {
      {"LayerUI", NameCode::LayerUI, 0},
      {"LayerRingBoard", NameCode::LayerRingBoard, 0},
      {"Layer13", NameCode::Layer13, 0},
      {"Layer16", NameCode::Layer16, 0},
      {"LayerDefault", NameCode::LayerDefault, 0},
      {"LayerTransparentFX", NameCode::LayerTransparentFX, 0},
      {"LayerIgnoreRaycast", NameCode::LayerIgnoreRaycast, 0},
      {"LayerGround", NameCode::LayerGround, 0},
      {"LayerWater", NameCode::LayerWater, 0},
  };
  // Maps a layer number to the name of the first constant that used it, so that a clash can name
  // both sides.
  std::map<int, const char*> seen;
  for (const IntRow& layer : layers) {
    // Together the two bounds allow 0 to 31. Shifting a 32-bit one by a negative count, or by 32
    // or more, is undefined in C++, so such a layer could give no usable mask.
    EXPECT_GE(layer.value, 0) << layer.name;
    EXPECT_LT(layer.value, 32) << layer.name;
    // emplace leaves an existing entry as it is and returns an iterator to it. When inserted is
    // false, it->second is therefore the earlier constant with the same number, which is what the
    // message below prints.
    auto [it, inserted] = seen.emplace(layer.value, layer.name);
    EXPECT_TRUE(inserted) << layer.name << " shares layer " << layer.value << " with "
                          << it->second;
  }
}

// The prefixed keys must be composed from LevelMode, so that the prefix and the keys cannot drift
// apart; the full values are pinned in the table test above.
TEST(NameCodeTest, PrefixedConstantsAreLevelModeFollowedByTheirSuffix) {
  // These rows reuse StringRow, but expected is now the suffix alone. For pmFailBooster the row
  // says "boost", and the value has to be "PelmoreGames" followed by "boost". A key newly built on
  // the prefix needs a row both here and in kReadStrings.
  const StringRow rows[] = {
      NC_ROW(Pre_PlayerHeadPortraitTipIcon, "HeadPortraitTipIcon"),
      NC_ROW(Pre_DailyBonusIndex, "DailyBonusIndex"),
      NC_ROW(Pre_DailyBonusTime, "DailyBonusTime"),
      NC_ROW(Pre_FirstDailyBonus, "FirstDailyBonus"),
      NC_ROW(Pre_CanADGetDailyBonus, "ADGetDailyBonus"),
      NC_ROW(Pre_SpinWheelCount, "SpinWheelCount"),
      NC_ROW(Pre_CanADGetSpinWheel, "ADGetSpinWheel"),
      NC_ROW(Pre_LevelModePlayerHeadPortraitIndex, "HeadPortraitIndex"),
      NC_ROW(Pre_LevelModeUnlockRankTips, "UnlockRankTips"),
      NC_ROW(Pre_LevelModeLeaderboardIsStart, "LeaderboardIsStart"),
      NC_ROW(Pre_LevelModeLeaderboardIsFinish, "LeaderboardIsFinish"),
      NC_ROW(Pre_LevelModeFirstShowLeaderboardPanel, "FirstShowLeaderboardPanel"),
      NC_ROW(Pre_LevelModeLeaderboardTime, "LeaderboardTime"),
      NC_ROW(Pre_LevelModeLeaderboardItemData, "LeaderboardItemData"),
      NC_ROW(Pre_LevelModeLeaderboardTrophyData, "LeaderboardTrophyData"),
      NC_ROW(Pre_LevelModeLeaderboardFirstGetTrophy, "LeaderboardFirstGetTrophy"),
      NC_ROW(Pre_LevelModeLeaderboardTrophyCountDiff, "TrophyCountDiff"),
      NC_ROW(Pre_LevelModeFirstShowLeaderboard, "FirstShowLeaderboard"),
      NC_ROW(Pre_LeaderBoardHeadPortraitIndex, "LeaderBoardHeadPortraitIndex"),
      NC_ROW(Pre_PlayerName, "PlayerName"),
      NC_ROW(ShowDragGuide, "ShowDragGuide"),
      NC_ROW(Pre_LevelModeHeartCount, "HeartCount"),
      NC_ROW(Pre_LevelModeHeartPanelStartCountDown, "HeartPanelStartCountDown"),
      NC_ROW(pmDailyBonusPanel, "mainpanel_dailybonus"),
      NC_ROW(pmSpinWheel_MainPanel, "spinwheel_mainpanel"),
      NC_ROW(pmLeaderboardGetReward, "leaderboardpanel_getreward"),
      NC_ROW(pmCurrencyMultiplier, "currency_multiplier"),
      NC_ROW(pmBoxUnlock, "box_unlock"),
      NC_ROW(pmRevive, "revive"),
      NC_ROW(pmFailBooster, "boost"),
      NC_ROW(pmBooster, "booster"),
  };
  for (const StringRow& row : rows) {
    // The literal is spelled out on purpose. If LevelMode were changed, keys composed from it
    // would change along with it and still pass the next check; this one would fail and show that
    // the stored names have moved.
    EXPECT_TRUE(row.value->starts_with("PelmoreGames")) << row.name << " = " << *row.value;
    // Joins prefix and suffix into a temporary string and compares the whole, so an extra
    // separator or a doubled prefix fails even though starts_with accepts it.
    EXPECT_EQ(*row.value, NameCode::LevelMode + row.expected) << row.name;
  }
}

// Every placement name is reported under the studio prefix, the unused ones too.
const std::vector<NamedKey> kPlacements = {
    NC_KEY(pmDailyBonusPanel),
    NC_KEY(pmSpinWheel_MainPanel),
    NC_KEY(pmLeaderboardGetReward),
    NC_KEY(pmCurrencyMultiplier),
    NC_KEY(pmBoxUnlock),
    NC_KEY(pmRevive),
    NC_KEY(pmFailBooster),
    NC_KEY(pmBooster),
    NC_KEY(pmStoreRenovation),
    NC_KEY(pmStoreChooseStyle),
    NC_KEY(pmStoreVIPCustomer),
    NC_KEY(pmUnLockDailyChallenge),
    NC_KEY(pmLevelObjUpgrade),
    NC_KEY(pmCurrencyLongtime),
    NC_KEY(pmCurrency),
    NC_KEY(pmStats),
    NC_KEY(pmLevelReward),
    NC_KEY(pmShopUnlock),
    NC_KEY(pmGacha),
    NC_KEY(pmSkip),
    NC_KEY(pmPowerUp),
    NC_KEY(pmPremiumLevel),
    NC_KEY(pmdailyReward),
    NC_KEY(pmEnergy),
    NC_KEY(pmHint),
    NC_KEY(pmMeta),
    NC_KEY(pmRetry),
    NC_KEY(pmPremium_choice),
    NC_KEY(pmBoosterBomb),
    NC_KEY(pmBoosterMagnetic),
    NC_KEY(pmBoosterRefresh),
    NC_KEY(pmBoosterUndo),
    NC_KEY(pmDailChallengeRetry),
    NC_KEY(pmDCAddCup),
    NC_KEY(pmGetClothes),
};

// Covers the placements that have no row in kReadStrings as well. Their exact suffix isn't fixed
// anywhere in these tests, just that there is one.
TEST(NameCodeTest, EveryPlacementNameCarriesThePrefixAndASuffix) {
  for (const NamedKey& key : kPlacements) {
    // Uses LevelMode itself instead of a literal; the prefix's own text is already fixed by the
    // first row of kReadStrings.
    EXPECT_TRUE(key.value->starts_with(NameCode::LevelMode)) << key.name << " = " << *key.value;
    // A string starts with itself, so a placement equal to the bare prefix would pass the check
    // above. The strict comparison asks for at least one more character: the prefix has 12, so a
    // name needs 13 or more.
    EXPECT_GT(key.value->size(), NameCode::LevelMode.size()) << key.name;
  }
}

// Every save key, read or not: all live in the same stores.
const std::vector<NamedKey> kSaveKeys = {
    NC_KEY(PreProcessID),
    NC_KEY(PreCurrentParentLevelNum),
    NC_KEY(PreCurrentChildLevelNum),
    NC_KEY(PreLastLevelNum),
    NC_KEY(PreTotalLevelNum),
    NC_KEY(PreSound),
    NC_KEY(PreVibrator),
    NC_KEY(PreMusic),
    NC_KEY(TotalMoney),
    NC_KEY(PlayerSpeedLevel),
    NC_KEY(PlayerCapacityLevel),
    NC_KEY(PlayerIncomeLevel),
    NC_KEY(Pre_InviteCount),
    NC_KEY(Pre_FailedCanGetProp),
    NC_KEY(Pre_PlayerHeadPortraitTipIcon),
    NC_KEY(Pre_DailyBonusIndex),
    NC_KEY(Pre_DailyBonusTime),
    NC_KEY(Pre_FirstDailyBonus),
    NC_KEY(Pre_CanADGetDailyBonus),
    NC_KEY(Pre_SpinWheelCount),
    NC_KEY(Pre_CanADGetSpinWheel),
    NC_KEY(Pre_LevelModePlayerHeadPortraitIndex),
    NC_KEY(Pre_LevelModeUnlockRankTips),
    NC_KEY(Pre_LevelModeLeaderboardIsStart),
    NC_KEY(Pre_LevelModeLeaderboardIsFinish),
    NC_KEY(Pre_LevelModeFirstShowLeaderboardPanel),
    NC_KEY(Pre_LevelModeLeaderboardTime),
    NC_KEY(Pre_LevelModeLeaderboardItemData),
    NC_KEY(Pre_LevelModeLeaderboardTrophyData),
    NC_KEY(Pre_LevelModeLeaderboardFirstGetTrophy),
    NC_KEY(Pre_LevelModeLeaderboardTrophyCountDiff),
    NC_KEY(Pre_LevelModeFirstShowLeaderboard),
    NC_KEY(Pre_LeaderBoardHeadPortraitIndex),
    NC_KEY(Pre_PlayerName),
    NC_KEY(ShowDragGuide),
    NC_KEY(Pre_LevelModeHeartCount),
    NC_KEY(Pre_LevelModeHeartPanelStartCountDown),
    NC_KEY(LevelNum),
    NC_KEY(PreCameraTarget),
    NC_KEY(PreBeginnerGuidance),
    NC_KEY(PreData),
    NC_KEY(Pre_MyScore),
    NC_KEY(Pre_PlayerHeadPortraitIndex),
    NC_KEY(Pre_LeaderboardItemData),
    NC_KEY(Pre_LeaderboardTrophyData),
    NC_KEY(Pre_LeaderboardTime),
    NC_KEY(Pre_FirstShowLeaderboardPanel),
    NC_KEY(Pre_LeaderboardTrophyCountDiff),
    NC_KEY(Pre_LeaderboardIsStart),
    NC_KEY(Pre_LeaderboardIsFinish),
    NC_KEY(Pre_LeaderboardFirstGetTrophy),
    NC_KEY(Pre_LevelModeFirstEnterGame),
    NC_KEY(Pre_PlayerWearClothesData),
    NC_KEY(Pre_PlayerUnlockClothesData),
    NC_KEY(Pre_PlayerNewClothes_Hat),
    NC_KEY(Pre_PlayerNewClothes_Coat),
    NC_KEY(Pre_PlayerNewClothes_Shoes),
};

// The last five entries, from PoolCoin on, have no row in kReadStrings: their values may change
// freely as long as they stay non-empty and differ from the other pool keys. One key may begin
// with another, as "ReceiveLinkObj" and "ReceiveLinkObjPos" do, because whole strings are
// compared.
const std::vector<NamedKey> kPoolKeys = {
    NC_KEY(PoolUIMoney),
    NC_KEY(PoolSlot),
    NC_KEY(PoolReceiveLinkObj),
    NC_KEY(PoolReceiveLinkObjPos),
    NC_KEY(PoolHintText),
    NC_KEY(PoolDragBox),
    NC_KEY(PoolPedestal),
    NC_KEY(PoolStarExplosion),
    NC_KEY(PoolRemoveRing),
    NC_KEY(PoolWaterBlast),
    NC_KEY(PoolBottleCrack),
    NC_KEY(PoolGlassBrokenVFX),
    NC_KEY(PoolCoin),
    NC_KEY(PoolUICoin),
    NC_KEY(PoolMoney),
    NC_KEY(PoolUIFallMoney),
    NC_KEY(PoolConfettiDirectionalRainbow),
};

// Walks one list and remembers which constant first used each value. A list is checked on its own,
// so a pool key equal to a save key goes unnoticed here. Listing the same constant twice also
// fails, with the same name on both sides of the message.
void ExpectUniqueNonEmpty(const std::vector<NamedKey>& keys) {
  std::map<std::string, const char*> seen;
  for (const NamedKey& key : keys) {
    // Needed besides the map check, which would notice an empty value only when a second one
    // turned up.
    EXPECT_FALSE(key.value->empty()) << key.name;
    // The map is keyed by a copy of the text, not by the pointer: two different constants have
    // different addresses, so a pointer key would miss equal values.
    auto [it, inserted] = seen.emplace(*key.value, key.name);
    EXPECT_TRUE(inserted) << key.name << " and " << it->second << " share \"" << *key.value << "\"";
  }
}

// Two save keys with one value would overwrite each other's data.
TEST(NameCodeTest, SaveKeysAreUnique) {
  // Several constants have close names, such as Pre_LeaderboardTime and
  // Pre_LevelModeLeaderboardTime, and each needs a value of its own. The comparison is exact, so a
  // difference in letter case alone counts as distinct.
  ExpectUniqueNonEmpty(kSaveKeys);
}

// Two pools under one key would hand out each other's templates.
TEST(NameCodeTest, PoolKeysAreUnique) {
  ExpectUniqueNonEmpty(kPoolKeys);
}

// Two placements under one name would merge in the ad reports.
TEST(NameCodeTest, PlacementNamesAreUnique) {
  // pmFailBooster and pmBooster are the closest read pair, "PelmoreGamesboost" and
  // "PelmoreGamesbooster"; they pass because complete names are compared.
  ExpectUniqueNonEmpty(kPlacements);
}

TEST(NameCodeTest, ProgressTextIsEmpty) {
  EXPECT_TRUE(NameCode::Text_Progress.empty());
}

// Compares addresses, not text. That shows the lookups return a reference to the constant itself,
// and it would tell two constants apart even if their texts were equal.
TEST(NameCodeTest, TriosReturnTheirConstantsInOrder) {
  // The order of this array is the contract: index 0 is the slot text, 1 the pliers text and 2 the
  // clear-slot text. Reordering the lookup without its callers would show the wrong description.
  const std::string* const boosters[] = {&NameCode::Text_FuncBtn_SlotDescribe,
                                         &NameCode::Text_FuncBtn_PliersDescribe,
                                         &NameCode::Text_FuncBtn_ClearSlotDescribe};
  const std::string* const guides[] = {&NameCode::Text_Guide1, &NameCode::Text_Guide2,
                                       &NameCode::Text_Guide3};
  for (int i = 0; i < 3; ++i) {
    // For i = 1 the lookup has to return the very object Text_FuncBtn_PliersDescribe, not a copy
    // with the same text.
    EXPECT_EQ(&NameCode::FuncBtnDescribe(i), boosters[i]) << "booster index " << i;
    EXPECT_EQ(&NameCode::GuideText(i), guides[i]) << "guide index " << i;
  }
}

#ifndef NDEBUG
// Built only while assert is active. A death test runs its statement in a child process, so the
// abort ends that child and the loop carries on. The DeathTest ending of the suite name makes
// googletest run it ahead of ordinary suites.
TEST(NameCodeDeathTest, TrioIndexOutsideZeroToTwoAsserts) {
  // The nearest invalid values on either side of 0 to 2, where an off-by-one bound would show
  // first.
  for (int index : {-1, 3}) {
    // The second argument is a pattern searched for in the child's error output. Asking for the
    // function's name keeps an unrelated crash from passing as the expected one.
    EXPECT_DEATH(NameCode::FuncBtnDescribe(index), "FuncBtnDescribe") << index;
    EXPECT_DEATH(NameCode::GuideText(index), "GuideText") << index;
  }
}
#else
// With NDEBUG defined, assert compiles to nothing, so the lookups still have to refuse a bad index
// by throwing instead of reading past the three entries.
TEST(NameCodeTest, TrioIndexOutsideZeroToTwoThrows) {
  for (int index : {-1, 3}) {
    // Accepts std::out_of_range and types derived from it; another exception type, or a normal
    // return, fails.
    EXPECT_THROW(NameCode::FuncBtnDescribe(index), std::out_of_range) << index;
    EXPECT_THROW(NameCode::GuideText(index), std::out_of_range) << index;
  }
}
#endif

}  // namespace
