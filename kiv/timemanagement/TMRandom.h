// The simulation's one random generator (MT19937), owned by the level and seeded from the game's
// seed: guests' wishes, spawn points and every other draw that changes play come from here, never
// from the drawing or the sound, so a seed and an input replay the same level.
#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace KIV::TimeManagement {

class TMRandom {
 public:
  void Seed(uint32_t seed) {
    uint32_t key[1] = {seed};
    twister_.SeedByArray(key, 1);
    draws_ = 0;
  }
  // Uniform in [0, 1) with 53 bits: two 32-bit draws a and b give ((a >> 5) * 2^26 + (b >> 6)) / 2^53.
  double Uniform() {
    uint32_t a = Next() >> 5, b = Next() >> 6;
    return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
  }
  // Uniform index in [0, count); 0 when count is not positive.
  int Index(int count) { return count > 0 ? static_cast<int>(Uniform() * count) : 0; }
  uint32_t Next() {
    ++draws_;
    return twister_.Next();
  }
  // How many 32-bit draws were made since seeding (part of the simulation hash).
  uint64_t Draws() const { return draws_; }

 private:
  Lanternkit::TMersenneTwister twister_;
  uint64_t draws_ = 0;
};

}  // namespace KIV::TimeManagement
