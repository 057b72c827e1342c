#pragma once
#include "engine/arch/Bindable.h"
#include "engine/arch/IModel.h"

// The player's coin balance.
class ICoinModel : public engine::IModel {
 public:
  virtual engine::Bindable<float>& Coin() = 0;
};
