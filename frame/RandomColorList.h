#pragma once
// One colour group: a level draws one colour from each group in turn.
#include <vector>

#include "engine/core/Reflect.h"
#include "frame/ColorType.h"
#include "frame/GameEnumNames.h"

struct RandomColorList {
  std::vector<ColorType> Colors;

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "Colors", Colors);
  }
};
