/*
 * Draws whole numbers and floats from one shared engine, so a result depends on the seed and on
 * the order of earlier draws.
 */
#include "engine/core/Random.hpp"

#include <utility>

namespace hover {

int Random::rangeInclusive(int min, int max) {
  if (max < min) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(engine_);
}

int Random::rangeExclusive(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float Random::range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Equal ends return without a draw, which leaves the engine's sequence where it was.
  if (max == min) return min;
  // Map 53 random bits onto [0, 1] so both ends can come up.
  const double u = static_cast<double>(engine_() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(min + (max - min) * u);
}

}  // namespace hover
