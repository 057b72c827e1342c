#pragma once
#include <memory>

#include "engine/arch/Architecture.h"
#include "frame/GlobalModel.h"

// The architecture that holds the level counters.
class _GlobalModel : public engine::Architecture<_GlobalModel> {
 protected:
  void Init() override { RegisterModel<IGlobalModel>(std::make_shared<GlobalModel>()); }
};
