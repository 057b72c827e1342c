#pragma once

// Sent on every change of the coin balance.
struct UpdateMoney {
  // The new balance.
  float count = 0.0f;
};
