// Path queries reuse their scratch storage: once warm, a query on a graph no larger than before does
// not touch the heap. Counted with the replaced global operator new of tests/support.
#include <gtest/gtest.h>

#include "kiv/core/graphnavigation/DestinationManager.h"
#include "kiv/core/graphnavigation/PathSearch.h"
#include "tests/support/CountedAllocations.h"

using TestSupport::gAllocations;
using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;

namespace {

// A grid of w × h nodes joined to their right and lower neighbours both ways.
NavGraph Grid(int w, int h) {
  NavGraph graph;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) graph.AddNode(NavGraphNode(y * w + x, {x * 40.0f, y * 30.0f}));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int n = y * w + x;
      if (x + 1 < w) graph.AddEdge(GraphEdge(n, n + 1)), graph.AddEdge(GraphEdge(n + 1, n));
      if (y + 1 < h) graph.AddEdge(GraphEdge(n, n + w)), graph.AddEdge(GraphEdge(n + w, n));
    }
  }
  return graph;
}

struct Body : DestinationManager::Walker {
  TPoint GetPosition() const override { return position; }
  void SetPosition(const TPoint& p) override { position = p; }
  TPoint position;
};

}  // namespace

TEST(PathQueries, DoNotAllocateOnceWarm) {
  NavGraph graph = Grid(20, 10);
  std::vector<TPoint> walk;
  FindPath(graph, {0, 0}, {760, 270}, walk);  // warm-up: the longest walk on this grid
  long before = gAllocations;
  for (int i = 0; i < 200; ++i) {
    TPoint from{static_cast<float>(i * 37 % 760), static_cast<float>(i * 11 % 270)};
    TPoint to{static_cast<float>(i * 53 % 760), static_cast<float>(i * 29 % 270)};
    ASSERT_TRUE(FindPath(graph, from, to, walk));
  }
  EXPECT_EQ(gAllocations - before, 0);

  // A walker re-planning and walking reuses its waypoint list the same way.
  Body body;
  DestinationManager manager(&body, {20, 20});
  manager.SetCarryOver(true);
  manager.GoTo({760, 270}, graph);
  manager.GoTo({0, 0}, graph);
  before = gAllocations;
  for (int i = 0; i < 50; ++i) {
    manager.GoTo({static_cast<float>(i * 53 % 760), static_cast<float>(i * 29 % 270)}, graph);
    for (int f = 0; f < 10; ++f) manager.Update(0.1);
  }
  EXPECT_EQ(gAllocations - before, 0);
}
