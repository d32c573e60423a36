// The authoring checks: one-way edges and nodes cut off from the main part of the graph.
#include <gtest/gtest.h>

#include "kiv/core/graphnavigation/GraphCheck.h"
#include "tests/kiv/core/graphnavigation/NavGraphFixtures.h"

using namespace KIV::Core::GraphNavigation;
using NavigationTest::FixtureGraphs;

// In the square fixture only the edge 1→5 lacks its reverse. Node 6 is reached from nowhere, and
// no edge from nodes 5 or 6 leads back into the five-node main part.
TEST_F(FixtureGraphs, TheCheckFindsOneWayEdgesAndCutOffNodes) {
  GraphReport report = CheckGraph(Loaded("square"));
  EXPECT_EQ(report.oneWayEdges, (std::vector<std::pair<int, int>>{{1, 5}}));
  EXPECT_EQ(report.mainPartSize, 5);
  EXPECT_EQ(report.notReachable, (std::vector<int>{6}));
  EXPECT_EQ(report.noWayBack, (std::vector<int>{5, 6}));
  EXPECT_TRUE(report.HasProblems());
}

TEST(GraphCheck, ASoundGraphHasNoProblems) {
  // An undirected graph stores each edge in both directions, so the chain 0–1–2–3 has no one-way
  // edge and forms one part of four nodes.
  NavGraph graph(false);
  for (int i = 0; i < 4; ++i) graph.AddNode(NavGraphNode(i, {static_cast<float>(i), 0}));
  for (int i = 0; i < 3; ++i) graph.AddEdge(GraphEdge(i, i + 1));
  GraphReport report = CheckGraph(graph);
  EXPECT_FALSE(report.HasProblems());
  EXPECT_EQ(report.mainPartSize, 4);
  EXPECT_FALSE(CheckGraph(NavGraph()).HasProblems()) << "nothing to check";
}

TEST(GraphCheck, ComponentsOfALongChainNeedNoDeepRecursion) {
  // One long directed cycle and a tail hanging off it.
  NavGraph graph;
  // With 50,000 nodes on one cycle, a search that recursed once per node would nest 50,000 calls
  // deep.
  const int count = 200000 / 4;
  for (int i = 0; i < count; ++i) graph.AddNode(NavGraphNode(i, {static_cast<float>(i), 0}));
  // Edges 0→1 through (count-12)→(count-11), plus (count-11)→0, close a cycle of count-10 nodes.
  // The tail from count-11 to count-1 adds ten more nodes.
  for (int i = 0; i + 1 < count - 10; ++i) graph.AddEdge(GraphEdge(i, i + 1));
  graph.AddEdge(GraphEdge(count - 11, 0));
  for (int i = count - 11; i + 1 < count; ++i) graph.AddEdge(GraphEdge(i, i + 1));
  int components = 0;
  std::vector<int> component = StronglyConnectedComponents(graph, &components);
  // The cycle is one component and each of the ten tail nodes is its own, so there are 11 in all.
  EXPECT_EQ(components, 11);
  EXPECT_EQ(component[0], component[static_cast<size_t>(count - 11)]);
  GraphReport report = CheckGraph(graph);
  EXPECT_EQ(report.mainPartSize, count - 10);
  EXPECT_EQ(report.noWayBack.size(), 10u);
  // The tail hangs off the cycle, so every tail node is reachable but none can return.
  EXPECT_TRUE(report.notReachable.empty());
}
