// Path queries on level-sized and larger navigation graphs, and delayed telegrams through a
// dispatcher. Heap allocations are counted with a replaced operator new and reported per item.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "kiv/core/agents/MessageDispatcher.h"
#include "kiv/core/graphnavigation/PathSearch.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Not inlined, so that the compiler does not pair malloc and free across the replaced operators.
__attribute__((noinline)) void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The aligned forms, used by memory resources, are counted too.
__attribute__((noinline)) void* operator new(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  size_t alignment = static_cast<size_t>(align);
  if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

using namespace KIV::Core;
using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;

namespace {

uint32_t NextRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// A resort-like graph: a jittered grid of walkways, both ways, with a few one-way shortcuts and
// costly edges.
NavGraph LevelGraph(int width, int height) {
  NavGraph graph;
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      graph.AddNode(
          NavGraphNode(graph.NodeCount(), {x * 40.0f + NextRandom(seed) % 15, y * 30.0f + NextRandom(seed) % 11}));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int n = y * width + x;
      double cost = NextRandom(seed) % 8 == 0 ? 3.0 : 1.0;
      if (x + 1 < width) graph.AddEdge(GraphEdge(n, n + 1, cost)), graph.AddEdge(GraphEdge(n + 1, n, cost));
      if (y + 1 < height) graph.AddEdge(GraphEdge(n, n + width)), graph.AddEdge(GraphEdge(n + width, n));
      if (x + 1 < width && y + 1 < height && NextRandom(seed) % 4 == 0) graph.AddEdge(GraphEdge(n, n + width + 1));
    }
  }
  return graph;
}

void RunPathQueries(benchmark::State& state, int width, int height, int queriesPerIteration) {
  NavGraph graph = LevelGraph(width, height);
  const float maxX = width * 40.0f, maxY = height * 30.0f;
  std::vector<TPoint> walk;
  std::vector<std::pair<TPoint, TPoint>> queries;
  uint32_t seed = 777;
  for (int i = 0; i < queriesPerIteration; ++i) {
    TPoint a{static_cast<float>(NextRandom(seed) % 1000) / 1000 * maxX,
             static_cast<float>(NextRandom(seed) % 1000) / 1000 * maxY};
    TPoint b{static_cast<float>(NextRandom(seed) % 1000) / 1000 * maxX,
             static_cast<float>(NextRandom(seed) % 1000) / 1000 * maxY};
    queries.emplace_back(a, b);
  }
  FindPath(graph, {0, 0}, {maxX, maxY}, walk);  // warm-up
  long allocationsBefore = gAllocations.load();
  size_t waypoints = 0;
  for (auto _ : state) {
    for (const auto& [from, to] : queries) {
      FindPath(graph, from, to, walk);
      waypoints += walk.size();
    }
    benchmark::DoNotOptimize(waypoints);
  }
  long allocations = gAllocations.load() - allocationsBefore;
  int64_t items = state.iterations() * queriesPerIteration;
  state.SetItemsProcessed(items);
  state.counters["us_per_query"] =
      benchmark::Counter(static_cast<double>(items) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs/query"] = static_cast<double>(allocations) / static_cast<double>(items);
  state.counters["nodes"] = graph.NodeCount();
  state.counters["edges"] = static_cast<double>(graph.EdgeCount());
}

// 10,000 queries on a 500-node graph per iteration.
void BM_PathQueries500Nodes(benchmark::State& state) { RunPathQueries(state, 25, 20, 10000); }
BENCHMARK(BM_PathQueries500Nodes)->Unit(benchmark::kMillisecond);

// A level-sized graph of 200 nodes.
void BM_PathQueries200Nodes(benchmark::State& state) { RunPathQueries(state, 20, 10, 10000); }
BENCHMARK(BM_PathQueries200Nodes)->Unit(benchmark::kMillisecond);

class Sink : public Object {
 public:
  bool HandleMessage(const Telegram& telegram) override {
    handled += telegram.message;
    return true;
  }
  int64_t handled = 0;
};

// 100,000 delayed telegrams between 200 agents, sent in bursts of range(0) a frame with delays up to
// range(1) ms, and delivered frame by frame on a 16 ms clock step until the queue is empty.
void BM_DelayedTelegrams(benchmark::State& state) {
  const int burst = static_cast<int>(state.range(0));
  const int maxDelay = static_cast<int>(state.range(1));
  const int kTelegrams = 100000;
  auto& engineTime = Lanternkit::TEngineTime::Instance();
  engineTime.UseVirtualClock(0);
  std::vector<std::unique_ptr<Sink>> agents;
  for (int i = 0; i < 200; ++i) agents.push_back(std::make_unique<Sink>());
  long allocations = 0;
  size_t peakQueue = 0;
  for (auto _ : state) {
    Lanternkit::TClock clock;
    clock.Start();
    MessageDispatcher dispatcher(&clock);
    uint32_t seed = 99;
    long allocationsBefore = gAllocations.load();
    int sent = 0;
    while (sent < kTelegrams || dispatcher.QueuedCount() > 0) {
      for (int i = 0; i < burst && sent < kTelegrams; ++i, ++sent) {
        const auto& from = agents[NextRandom(seed) % agents.size()];
        const auto& to = agents[NextRandom(seed) % agents.size()];
        dispatcher.Send(1 + static_cast<int>(NextRandom(seed) % static_cast<uint32_t>(maxDelay)), from->GetId(),
                        to->GetId(), 1001 + static_cast<int>(NextRandom(seed) % 52));
      }
      peakQueue = std::max(peakQueue, dispatcher.QueuedCount());
      engineTime.Advance(16);
      dispatcher.DeliverDue();
    }
    allocations += gAllocations.load() - allocationsBefore;
  }
  engineTime.UseRealClock();
  int64_t items = state.iterations() * kTelegrams;
  state.SetItemsProcessed(items);
  state.counters["us_per_telegram"] =
      benchmark::Counter(static_cast<double>(items) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs/telegram"] = static_cast<double>(allocations) / static_cast<double>(items);
  state.counters["peak queue"] = static_cast<double>(peakQueue);
}
// A level's load (a few hundred waiting), and a stress load (tens of thousands waiting).
BENCHMARK(BM_DelayedTelegrams)->Args({20, 500})->Args({500, 5000})->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
