#include "frame/CoinModel.h"

#include "frame/DataStorage.h"
#include "frame/NameCode.h"

void CoinModel::Init() {
  coin_.SetValueWithoutEvent(DataStorage::GetFloat(NameCode::TotalMoney, 0.0f, true));
  coin_.Register([](const float& v) { DataStorage::SaveFloat(NameCode::TotalMoney, v, true); });
}
