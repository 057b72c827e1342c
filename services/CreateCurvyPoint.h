#pragma once
// Left from a path tool: making its points is not needed by any scene of this game.
#include "engine/core/Component.h"

class CreateCurvyPoint : public engine::Component {
 public:
  void CreatePoint() {}
};
