/*
 * Builds the tables that tie each enumerator of six enumerations to the text used for it in
 * documents and messages. IsNamed and NameOf run this first and then look a value up by its type
 * and number, so a value left out of its table counts as unnamed and prints as digits.
 */
#include "frame/GameEnumNames.h"

#include "frame/CollectType.h"
#include "frame/ColorType.h"
#include "frame/LevelDataLevelType.h"
#include "frame/RestartType.h"
#include "frame/RewardType.h"
#include "frame/ButtonType.h"

void GameEnumNames::Register() {
  // The language runs a static local's initialiser once, even with several threads calling, and
  // tries again on the next call if it throws. The initialiser must not call Register, IsNamed or
  // NameOf, as that would re-enter it while it is still running.
  static const bool done = [] {
    using engine::EnumNames;
    // GlobalData keeps colours as bits 0 to 9 and demands an entry for each of the ten, so an
    // added colour also means raising kColorTypeCount there.
    EnumNames::Register<ColorType>({{"Red", ColorType::Red},
                                    {"Green", ColorType::Green},
                                    {"Blue", ColorType::Blue},
                                    {"CobaltBlue", ColorType::CobaltBlue},
                                    {"Yellow", ColorType::Yellow},
                                    {"Purple", ColorType::Purple},
                                    {"Pink", ColorType::Pink},
                                    {"Orange", ColorType::Orange},
                                    {"Gray", ColorType::Gray},
                                    {"Brown", ColorType::Brown}});
    EnumNames::Register<RewardType>({{"None", RewardType::None},
                                     {"Money", RewardType::Money},
                                     {"Hammer", RewardType::Hammer},
                                     {"UndoProp", RewardType::UndoProp},
                                     {"BombProp", RewardType::BombProp},
                                     {"MaginetProp", RewardType::MaginetProp},
                                     {"RefreshProp", RewardType::RefreshProp},
                                     {"Power", RewardType::Power},
                                     {"Trophy", RewardType::Trophy}});
    EnumNames::Register<LevelDataLevelType>({{"Normal", LevelDataLevelType::Normal},
                                             {"Hard", LevelDataLevelType::Hard},
                                             {"Reward", LevelDataLevelType::Reward}});
    EnumNames::Register<CollectType>(
        {{"Store", CollectType::Store}, {"Jewelry", CollectType::Jewelry}});
    EnumNames::Register<RestartType>({{"AddReceiveObj", RestartType::AddReceiveObj},
                                      {"AddSlots", RestartType::AddSlots},
                                      {"ClearSlots", RestartType::ClearSlots}});
    // FuncBtnMess and FuncBtnUsedCount read their ButtonType field with these names.
    EnumNames::Register<ButtonType>({{"AddSlot", ButtonType::AddSlot},
                                     {"Pliers", ButtonType::Pliers},
                                     {"ClearSlot", ButtonType::ClearSlot}});
    // The value carries no result; it just gives the static something to hold.
    return true;
  }();
  (void)done;
}
