// The simulation of a busy level without drawing: 30 guests and 10 staff in one level, every frame
// through the game's update (telegrams, timers, stations, staff, guests), plus a player's clicks.
// Reports the time per 16 ms frame and the heap allocations per frame once every guest is in.
#include <benchmark/benchmark.h>

#include <string_view>

#include "kiv/timemanagement/TMCustomerFactory.h"
#include "tests/kiv/timemanagement/LevelFixture.h"
#include "tests/support/CountedAllocations.h"

namespace {

using namespace FixtureAgents;

// Frames while the waves arrive and the staff serve: guests spawn, walk, queue, wait and are
// served; commands and markers come and go.
void BM_BusyPhaseFrame(benchmark::State& state) {
  LevelFixture fixture;
  BusyLevel busy = MakeBusyLevel(30, 10, 30, 600000, 60);
  TestLevel& level = fixture.Build(busy.globals, busy.table, 1);
  level.GetCustomerFactory().Start(0);
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    allocations += TestSupport::CountAllocations([&] {
      ClickForWaitingGuests(level);
      fixture.Frame();
    });
    ++frames;
  }
  state.counters["guests"] = static_cast<double>(level.GetCustomers().size());
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
}
BENCHMARK(BM_BusyPhaseFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// Every guest in and served: 30 guests consuming and 10 staff back at rest.
void BM_SteadyFrame(benchmark::State& state) {
  LevelFixture fixture;
  BusyLevel busy = MakeBusyLevel(30, 10, 30, 600000, 60);
  TestLevel& level = fixture.Build(busy.globals, busy.table, 1);
  level.GetCustomerFactory().Start(0);
  auto everyoneServed = [&] {
    for (auto* guest : level.LiveCustomers())
      if (std::string_view(guest->StateName()) != "GuestConsuming") return false;
    return true;
  };
  fixture.RunUntil([&] {
    ClickForWaitingGuests(level);
    return level.GetCustomerFactory().IsFinished() && everyoneServed();
  });
  fixture.Frames(60);  // the staff walk back
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    allocations += TestSupport::CountAllocations([&] {
      ClickForWaitingGuests(level);
      fixture.Frame();
    });
    ++frames;
  }
  state.counters["guests"] = static_cast<double>(level.GetCustomers().size());
  state.counters["staff"] = static_cast<double>(level.GetEmployees().size());
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A whole fixture level, from the first wave to the last guest leaving.
void BM_WholeFixtureLevel(benchmark::State& state) {
  for (auto _ : state) {
    LevelFixture fixture;
    BusyLevel busy = MakeBusyLevel(6, 2, 18);
    TestLevel& level = fixture.Build(busy.globals, busy.table, 7);
    level.GetCustomerFactory().Start(500);
    int frames = 0;
    fixture.RunUntil([&] {
      ClickForWaitingGuests(level);
      ++frames;
      return level.GetCustomerFactory().IsFinished() && level.GetCustomers().empty();
    });
    state.counters["game_seconds"] = frames * 0.016;
  }
}
BENCHMARK(BM_WholeFixtureLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
