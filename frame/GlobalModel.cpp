#include "frame/GlobalModel.h"

#include "frame/DataStorage.h"
#include "frame/NameCode.h"

namespace {

void Bind(engine::Bindable<int>& counter, const std::string& key) {
  counter.SetValueWithoutEvent(DataStorage::GetInt(key, 1, true));
  counter.Register([key](const int& v) { DataStorage::SaveInt(key, v, true); });
}

}  // namespace

void GlobalModel::Init() {
  Bind(currentParentLevelNum_, NameCode::PreCurrentParentLevelNum);
  Bind(currentChildLevelNum_, NameCode::PreCurrentChildLevelNum);
  Bind(lastLevelNum_, NameCode::PreLastLevelNum);
  Bind(totalLevelNum_, NameCode::PreTotalLevelNum);
}
