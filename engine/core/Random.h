// The reference 32-bit Mersenne Twister (MT19937) with init-by-array seeding.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Lanternkit {

class TMersenneTwister {
 public:
  // Until seeded, the generator holds the init-by-array state of the engine's four default words.
  TMersenneTwister();
  explicit TMersenneTwister(uint32_t seed) { Seed(seed); }

  void Seed(uint32_t seed);
  void SeedByArray(const uint32_t* key, size_t length);
  uint32_t Next();
  // Uniform in [0, 1).
  double NextDouble() { return Next() * (1.0 / 4294967296.0); }
  // Uniform integer in [0, n) (0 when n is 0).
  uint32_t Below(uint32_t n) { return n ? static_cast<uint32_t>(NextDouble() * n) : 0; }

 private:
  static constexpr int N = 624;
  uint32_t state_[N];
  int index_ = N + 1;
};

}  // namespace Lanternkit
