// A busy fixture level played to its end twice with one seed gives the same simulation hash, and
// with another seed a different one; every guest leaves.
#include <gtest/gtest.h>

#include "kiv/timemanagement/TMCustomerFactory.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace FixtureAgents {
namespace {

struct LevelRun {
  uint64_t hash = 0;
  int frames = 0;
  int gone = 0;
  int lost = 0;
  unsigned money = 0;
};

LevelRun PlayBusyLevel(uint32_t seed) {
  LevelFixture fixture;
  BusyLevel busy = MakeBusyLevel(6, 2, 18);
  TestLevel& level = fixture.Build(busy.globals, busy.table, seed);
  level.GetCustomerFactory().Start(500);
  LevelRun run;
  bool ended = fixture.RunUntil(
      [&] {
        ClickForWaitingGuests(level);
        ++run.frames;
        return level.GetCustomerFactory().IsFinished() && level.GetCustomers().empty();
      },
      40000);
  EXPECT_TRUE(ended) << "the level ends with every guest gone";
  run.hash = level.SimulationHash();
  run.gone = level.guestsGone;
  run.lost = level.guestsLost;
  run.money = level.GetMoney();
  return run;
}

TEST(Determinism, OneSeedOneHashAnotherSeedAnother) {
  LevelRun first = PlayBusyLevel(7);
  LevelRun second = PlayBusyLevel(7);
  LevelRun other = PlayBusyLevel(8);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.money, second.money);
  EXPECT_EQ(first.gone, 18);
  EXPECT_GT(first.money, 0u) << "guests were served";
  EXPECT_NE(first.hash, other.hash);
}

}  // namespace
}  // namespace FixtureAgents
