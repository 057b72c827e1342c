/*
 * Loads the saved balance first and only then hooks up saving, so loading triggers no save through
 * that hook.
 */
#include "frame/CoinModel.h"

#include "frame/DataStorage.h"
#include "frame/NameCode.h"

void CoinModel::Init() {
  coin_.SetValueWithoutEvent(DataStorage::GetFloatInRange(NameCode::TotalMoney, 0.0f, 0.0f, kMaxCoin, true));
  DataStorage::SaveOnChange(coin_, [](const float& v) { DataStorage::SaveFloat(NameCode::TotalMoney, v, true); });
}
