// The one MT19937 generator all particle systems share. It exists while any system does: the first
// system creates it, seeded with four words from the engine's random generator (so a run started with
// a fixed seed replays its effects), and the last one deletes it.
#pragma once

#include <cstdint>

namespace Lanternkit {

class TMersenneTwister;

class TParticleRandom {
 public:
  // Counts a system; the first creates and seeds the generator.
  static void Acquire();
  // The last release deletes the generator.
  static void Release();
  static int Users();

  // Uniform in [0, 1) from one 32-bit output.
  static float NextFloat();
  // Uniform in [0, 1) with 53 bits from two outputs.
  static double NextDouble();

  // Replaces the state (tests and tools that want a given sequence without an engine context).
  static void Seed(const uint32_t words[4]);

 private:
  static TMersenneTwister& Generator();
};

}  // namespace Lanternkit
