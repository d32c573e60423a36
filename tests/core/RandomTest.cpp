/*
 * Checks TMersenneTwister against fixed output sequences for both seeding paths. It also checks
 * that a default-constructed generator matches one seeded by array with four given words, and that
 * Below stays under its bound.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using Lanternkit::TMersenneTwister;

TEST(MersenneTwister, ReferenceVectorOfInitByArray) {
  const uint32_t key[4] = {0x123, 0x234, 0x345, 0x456};
  TMersenneTwister mt;
  mt.SeedByArray(key, 4);
  const uint32_t expected[] = {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u};
  for (uint32_t value : expected) EXPECT_EQ(mt.Next(), value);
  // The 1000th output of the reference run.
  for (int i = 5; i < 999; ++i) mt.Next();
  EXPECT_EQ(mt.Next(), 3460025646u);
}

TEST(MersenneTwister, ReferenceVectorOfSingleSeed) {
  TMersenneTwister mt(5489u);
  EXPECT_EQ(mt.Next(), 3499211612u);
  EXPECT_EQ(mt.Next(), 581869302u);
}

TEST(MersenneTwister, DefaultStateIsTheEngineWords) {
  const uint32_t key[4] = {0xd4c4cf4bu, 0x3e2019a7u, 0xe6489797u, 0x5746fcb5u};
  TMersenneTwister seeded, fresh;
  seeded.SeedByArray(key, 4);
  // Ten equal outputs show that the default construction seeds the state exactly as SeedByArray
  // does with these words.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fresh.Next(), seeded.Next());
}

TEST(MersenneTwister, BelowStaysInRange) {
  TMersenneTwister mt(7);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(mt.Below(6), 6u);
  // Bound 0 leaves no value below it; Below returns 0 for it.
  EXPECT_EQ(mt.Below(0), 0u);
}
