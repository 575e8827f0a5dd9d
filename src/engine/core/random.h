#pragma once
// The game's only source of chance: a seeded xoshiro256** generator with its own
// distributions, so the same seed gives the same game on every standard library.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // [min, max], single precision as the game's rules use it.
  float Range(float min, float max);
  // [0, 1].
  float Value();

 private:
  uint64_t s_[4];
};

}  // namespace engine
