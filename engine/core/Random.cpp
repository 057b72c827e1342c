/*
 * Both Range overloads draw from one function-local generator, so reseeding affects them together.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 gen(5489u);
  return gen;
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
  return min + (max - min) * u;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
