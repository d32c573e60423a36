/*
 * Tests TClock against virtual engine time: it counts only while started, Pause reports whether it
 * was already paused, Start returns how long the pause lasted, and SetTime changes the reading
 * while it runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Task.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

TEST(Clock, PausesAndResumes) {
  TestSupport::VirtualTime time(12345);
  TClock clock;
  EXPECT_TRUE(clock.IsPaused());
  EXPECT_EQ(clock.GetTime(), 0);
  time.Advance(1000);
  EXPECT_EQ(clock.GetTime(), 0) << "a new clock reads 0 until started";
  EXPECT_EQ(clock.Start(), 0);
  time.Advance(500);
  EXPECT_FALSE(clock.Pause());
  EXPECT_TRUE(clock.Pause()) << "already paused";
  time.Advance(300);
  EXPECT_EQ(clock.GetTime(), 500);
  // The clock ran 500 ms, then stood still for the 300 ms pause, so it reads 500; after 200 ms
  // more it reads 700.
  EXPECT_EQ(clock.Start(), 300) << "the length of the pause";
  time.Advance(200);
  EXPECT_EQ(clock.GetTime(), 700);
  clock.Reset();
  EXPECT_TRUE(clock.IsPaused());
  EXPECT_EQ(clock.GetTime(), 0);
}

TEST(Clock, SetTimeWhileRunning) {
  TestSupport::VirtualTime time(0);
  TClock clock;
  clock.Start();
  time.Advance(100);
  // SetTime replaces the 100 ms read so far with 5000, and the 25 ms after that add on, giving
  // 5025.
  clock.SetTime(5000);
  time.Advance(25);
  EXPECT_EQ(clock.GetTime(), 5025);
}
