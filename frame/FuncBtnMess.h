#pragma once
// How one booster is presented in the purchase popup.
#include <string>

#include "engine/core/Reflect.h"
#include "frame/GameEnumNames.h"
#include "frame/ButtonType.h"

struct FuncBtnMess {
  ::ButtonType ButtonType = ::ButtonType::AddSlot;
  std::string TitleText;
  // A sprite's asset path.
  std::string Icon;
  std::string DescribeText;

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "ButtonType", ButtonType);
    engine::Visit(v, "TitleText", TitleText);
    engine::Visit(v, "Icon", Icon);
    engine::Visit(v, "DescribeText", DescribeText);
  }
};
