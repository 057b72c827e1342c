#pragma once
// How often one booster may be used in a level.
#include "engine/core/Reflect.h"
#include "frame/GameEnumNames.h"
#include "frame/ButtonType.h"

struct FuncBtnUsedCount {
  ::ButtonType ButtonType = ::ButtonType::AddSlot;
  // -1: unlimited.
  int UsedCount = 0;

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "ButtonType", ButtonType);
    engine::Visit(v, "UsedCount", UsedCount);
  }
};
