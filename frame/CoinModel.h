#pragma once
#include "frame/ICoinModel.h"

// The coin balance: read from the preference store when the model initialises (nobody is told)
// and saved on every change. Only CoinManager writes it.
class CoinModel : public ICoinModel {
 public:
  engine::Bindable<float>& Coin() override { return coin_; }

 protected:
  void Init() override;

 private:
  engine::Bindable<float> coin_{0.0f};
};
