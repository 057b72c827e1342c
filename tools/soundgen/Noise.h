#pragma once
// A tiny seeded generator (xorshift32), so every build writes the same samples.
#include <cstdint>

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // White noise in [-1, 1).
  float White() { return static_cast<float>(Range(-1.0, 1.0)); }

 private:
  std::uint32_t state_;
};
