#pragma once
// One album: its kind, its tab title and its pictures in order.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "frame/CollectType.h"
#include "frame/GameEnumNames.h"
#include "frame/SingleCollectData.h"

struct CollectData {
  ::CollectType CollectType = ::CollectType::Store;
  std::string Title;
  std::vector<SingleCollectData> CollectDatas;

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "CollectType", CollectType);
    engine::Visit(v, "Title", Title);
    engine::Visit(v, "CollectDatas", CollectDatas);
  }
};
