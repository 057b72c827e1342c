#include "frame/GlobalModel.h"

#include "engine/core/Log.h"
#include "frame/DataStorage.h"
#include "frame/NameCode.h"

namespace {

void Bind(engine::Bindable<int>& counter, const std::string& key) {
  counter.SetValueWithoutEvent(DataStorage::GetIntInRange(key, 1, 1, GlobalModel::kMaxLevelNum, true));
  DataStorage::SaveOnChange(counter, [key](const int& v) { DataStorage::SaveInt(key, v, true); });
}

}  // namespace

void GlobalModel::Init() {
  // What is put right is written back as one group, like the win that wrote it.
  DataStorage::Transaction([this] {
    Bind(currentParentLevelNum_, NameCode::PreCurrentParentLevelNum);
    Bind(currentChildLevelNum_, NameCode::PreCurrentChildLevelNum);
    Bind(lastLevelNum_, NameCode::PreLastLevelNum);
    Bind(totalLevelNum_, NameCode::PreTotalLevelNum);
    // The template index never runs ahead of the levels reached (after the last template it is
    // drawn from those already played). One step ahead is a win whose total was never written;
    // further ahead, the index itself is damaged.
    const int parent = currentParentLevelNum_.Value();
    const int total = totalLevelNum_.Value();
    if (parent == total + 1) {
      engine::Log::Warning("the stored template index " + std::to_string(parent) + " is one past the total level " +
                           std::to_string(total) + "; the total is put right to " + std::to_string(parent));
      totalLevelNum_.SetValue(parent);
    } else if (parent > total) {
      engine::Log::Warning("the stored template index " + std::to_string(parent) + " is past the total level " +
                           std::to_string(total) + "; it is put right to " + std::to_string(total));
      currentParentLevelNum_.SetValue(total);
    }
  });
}
