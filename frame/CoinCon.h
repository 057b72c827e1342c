#pragma once
#include <memory>

#include "engine/arch/Architecture.h"
#include "frame/CoinModel.h"

// The architecture that holds the coin balance; built on first access, which loads it.
class CoinCon : public engine::Architecture<CoinCon> {
 protected:
  void Init() override { RegisterModel<ICoinModel>(std::make_shared<CoinModel>()); }
};
