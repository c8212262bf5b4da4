#pragma once
// The one seedable generator behind every draw the game makes, so a seeded run
// repeats exactly.

#include <cstdint>
#include <random>

namespace hover {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }

  // Whole numbers min..max, both ends included.
  int rangeInclusive(int min, int max);
  // Whole numbers min..max-1; returns min when the range is empty.
  int rangeExclusive(int min, int maxExclusive);
  // Uniform in [min, max].
  float range(float min, float max);
  float value01() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace hover
