/*
 * Produces repeatable random numbers from four words of state. Seed fills them, NextU64 advances
 * them, and each distribution draws through it, so adding or removing a draw shifts every later
 * result.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widening first keeps the full int range from overflowing. With span 10, limit ends in 610 and
  // UINT64_MAX in 615, so only the top six values are redrawn.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection keeps the draw uniform.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = NextU64();
  while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

// The top 24 bits fit a float exactly, giving 0 to 1 - 2^-24.
float Random::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>(1 << 24); }

float Random::Range(float min, float max) {
  float v = min + (max - min) * Value();
  if (v < min) v = min;
  if (v > max) v = max;
  return v;
}

}  // namespace engine
