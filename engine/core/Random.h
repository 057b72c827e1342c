#pragma once
// The one seedable random source of the engine.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Integers: min inclusive, max exclusive (max <= min yields min).
  static int Range(int min, int max);
  // Floats: both ends inclusive.
  static float Range(float min, float max);
  // In [0, 1].
  static float value();
  static std::mt19937& Generator();
};

}  // namespace engine
