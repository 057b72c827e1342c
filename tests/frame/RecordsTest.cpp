// The shared records, the enumeration names documents use, and the typed events on the bus.
#include <gtest/gtest.h>

#include "engine/arch/TypeEventSystem.h"
#include "engine/assets/JsonFieldReader.h"
#include "frame/CollectData.h"
#include "frame/FuncBtnMess.h"
#include "frame/FuncBtnUsedCount.h"
#include "frame/MainPanelLevelData.h"
#include "frame/MaxRewardedAdLoadedEvent.h"
#include "frame/RandomColorList.h"
#include "frame/RemoveRingEvent.h"
#include "frame/RestartMess.h"
#include "frame/UpdateAllUIEvent.h"
#include "frame/UpdateMoney.h"

namespace {

// The record is value-initialised before the reader fills it, so a plain member that the JSON
// leaves out and the reader does not touch still holds zero or its default rather than an
// indeterminate value.
template <class T>
T Read(const char* json) {
  T record{};
  engine::JsonFieldReader(engine::Json::parse(json), "doc.json", "").ReadInto(record);
  return record;
}

TEST(RecordsTest, RenumberingThePathCountsEntriesInListOrder) {
  MainPanelLevelData path;
  path.levelDatas = {SingleLevelData(5, {LevelDataLevelType::Hard}, {}),
                     SingleLevelData(9, {}, {RewardData(RewardType::Money, 30)}),
                     SingleLevelData(2, {LevelDataLevelType::Normal}, {})};
  // The list is assigned directly above, so the numbers passed to the constructors (5, 9, 2) stay
  // until this call replaces them with position plus one: 1, 2, 3.
  path.OnLevelDatasValueChange();
  ASSERT_EQ(path.LevelDatas().size(), 3u);
  EXPECT_EQ(path.LevelDatas()[0].Index, 1);
  EXPECT_EQ(path.LevelDatas()[1].Index, 2);
  EXPECT_EQ(path.LevelDatas()[2].Index, 3);
  // Types and rewards must stay with their entries. Sorting by the old numbers would have put the
  // entry numbered 2 first, and Hard would no longer lead the list.
  EXPECT_EQ(path.LevelDatas()[0].LevelTypes,
            std::vector<LevelDataLevelType>{LevelDataLevelType::Hard});
  EXPECT_EQ(path.LevelDatas()[1].RewardDatas,
            std::vector<RewardData>{RewardData(RewardType::Money, 30)});
}

// Documents write enumerations by name; the names are also save keys and ad placements.
TEST(RecordsTest, DocumentsNameEnumerationValues) {
  // The strings must match the names exactly, including the spelling MaginetProp. Both a list of
  // names and a name nested inside a list of records are covered.
  const auto level = Read<SingleLevelData>(
      R"({"Index": 4, "LevelTypes": ["Hard", "Reward"], "RewardDatas": [{"rewardType": "MaginetProp", "count": 2}]})");
  EXPECT_EQ(level.LevelTypes, (std::vector<LevelDataLevelType>{LevelDataLevelType::Hard,
                                                               LevelDataLevelType::Reward}));
  EXPECT_EQ(level.RewardDatas, std::vector<RewardData>{RewardData(RewardType::MaginetProp, 2)});

  const auto booster =
      Read<FuncBtnMess>(R"({"ButtonType": "Pliers", "TitleText": "T", "Icon": "i.svg"})");
  EXPECT_EQ(booster.ButtonType, ButtonType::Pliers);
  EXPECT_EQ(Read<FuncBtnUsedCount>(R"({"ButtonType": "ClearSlot", "UsedCount": -1})").ButtonType,
            ButtonType::ClearSlot);
  EXPECT_EQ(Read<RestartMess>(R"({"RestartType": "ClearSlots"})").RestartType,
            RestartType::ClearSlots);
  EXPECT_EQ(Read<CollectData>(R"({"CollectType": "Jewelry"})").CollectType, CollectType::Jewelry);
  EXPECT_EQ(Read<RandomColorList>(R"({"Colors": ["CobaltBlue", "Brown"]})").Colors,
            (std::vector<ColorType>{ColorType::CobaltBlue, ColorType::Brown}));

  // The opposite direction, from value to name. Changing one of these strings would also change
  // what existing saves are looked up by.
  EXPECT_EQ(GameEnumNames::NameOf(ButtonType::AddSlot), "AddSlot");
  EXPECT_EQ(GameEnumNames::NameOf(RestartType::AddReceiveObj), "AddReceiveObj");
  EXPECT_EQ(GameEnumNames::NameOf(CollectType::Store), "Store");
  EXPECT_EQ(GameEnumNames::NameOf(ColorType::Gray), "Gray");
  // A value without a name comes back as its decimal text, here "42", so NameOf alone does not
  // tell whether a value is known; IsNamed answers that.
  EXPECT_EQ(GameEnumNames::NameOf(static_cast<RewardType>(42)), "42");
  EXPECT_FALSE(GameEnumNames::IsNamed(static_cast<ColorType>(10)));
}

TEST(RecordsTest, EventsCarryTheirFieldsThroughTheBus) {
  engine::TypeEventSystem bus;
  std::vector<float> money;
  std::vector<Ring*> rings;
  int refreshes = 0, adChanges = 0;
  // The handlers capture the locals above by reference, so those must outlive every Send. The
  // returned handles are declared after the bus and are therefore destroyed before it.
  auto a = bus.Register<UpdateMoney>([&](const UpdateMoney& e) { money.push_back(e.count); });
  auto b =
      bus.Register<RemoveRingEvent>([&](const RemoveRingEvent& e) { rings.push_back(e.ring); });
  auto c = bus.Register<UpdateAllUIEvent>([&](const UpdateAllUIEvent&) { ++refreshes; });
  auto d =
      bus.Register<MaxRewardedAdLoadedEvent>([&](const MaxRewardedAdLoadedEvent&) { ++adChanges; });

  int stand = 0;  // any address stands for a band here: receivers only compare it
  Ring* band = reinterpret_cast<Ring*>(&stand);
  // Delivery happens inside Send: the checks below read the results with no frame or flush in
  // between. 125.5 has an exact float form, so comparing with equality is sound.
  bus.Send(UpdateMoney{125.5f});
  bus.Send(RemoveRingEvent{band});
  bus.Send<UpdateAllUIEvent>();
  bus.Send<MaxRewardedAdLoadedEvent>();
  bus.Send<MaxRewardedAdLoadedEvent>();

  EXPECT_EQ(money, std::vector<float>{125.5f});
  EXPECT_EQ(rings, std::vector<Ring*>{band});
  EXPECT_EQ(refreshes, 1);
  // Two sends give two calls, so equal events are not merged, and the single refresh above shows
  // that a handler gets just its own event type.
  EXPECT_EQ(adChanges, 2);
}

}  // namespace
