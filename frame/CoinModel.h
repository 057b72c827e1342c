#pragma once
#include "frame/ICoinModel.h"

// The coin balance: read from the preference store when the model initialises (nobody is told;
// a balance that is negative, not finite or past kMaxCoin is put right and saved) and saved on
// every change. Only CoinManager writes it.
class CoinModel : public ICoinModel {
 public:
  static constexpr float kMaxCoin = 1e9f;

  engine::Bindable<float>& Coin() override { return coin_; }

 protected:
  void Init() override;

 private:
  engine::Bindable<float> coin_{0.0f};
};
