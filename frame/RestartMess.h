#pragma once
// How one rescue option is presented after a loss.
#include <string>

#include "engine/core/Reflect.h"
#include "frame/GameEnumNames.h"
#include "frame/RestartType.h"

struct RestartMess {
  ::RestartType RestartType = ::RestartType::AddReceiveObj;
  // A sprite's asset path.
  std::string Icon;
  std::string DescribeText;

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "RestartType", RestartType);
    engine::Visit(v, "Icon", Icon);
    engine::Visit(v, "DescribeText", DescribeText);
  }
};
