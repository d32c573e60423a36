// Shortest paths on the fixture graphs, checked by hand against the drawing in square.xml.
#include <gtest/gtest.h>

#include <cmath>

#include "kiv/core/graphnavigation/PathSearch.h"
#include "tests/kiv/core/graphnavigation/NavGraphFixtures.h"

using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;
using NavigationTest::FixtureGraphs;
using Points = std::vector<TPoint>;

// A walk's cost sums each edge's length times its cost factor. With sides of 100, the path 0→1→2
// costs 200.
TEST_F(FixtureGraphs, NodePathsAreTheCheapestWalks) {
  NavGraph graph = Loaded("square");
  // √5000 ≈ 70.71, the length of a step of 50 in both x and y.
  const double diagonal = std::sqrt(50.0 * 50.0 * 2);
  struct Case {
    int from, to;
    std::vector<int> path;
    double cost;
  };
  const Case cases[] = {
      {0, 2, {0, 1, 2}, 200},  // 0-3 costs 2: via 3 would be 300
      {2, 0, {2, 1, 0}, 200},
      {3, 1, {3, 2, 1}, 200},
      {4, 0, {4, 2, 1, 0}, diagonal + 200},  // the direct edge costs 10 × 70.7
      {0, 4, {0, 1, 2, 4}, 200 + diagonal},
      {0, 5, {0, 1, 5}, 200},
      {1, 1, {1}, 0},
  };
  // One search object serves every case, so nothing from one query may leak into the next.
  PathSearch search;
  std::vector<int> path;
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.from << " -> " << test.to);
    ASSERT_TRUE(search.FindNodePath(graph, test.from, test.to, path));
    EXPECT_EQ(path, test.path);
    EXPECT_TRUE(search.Reached());
    EXPECT_NEAR(search.Cost(), test.cost, 1e-9);
  }
}

// For a target the start cannot reach, the search still succeeds but returns the target node
// alone; only Reached tells the two outcomes apart. Node 5 has no way back and node 6 cannot be
// reached, as CheckGraph also reports.
TEST_F(FixtureGraphs, AnUnreachableTargetGivesTheTargetNodeAlone) {
  NavGraph graph = Loaded("square");
  PathSearch search;
  std::vector<int> path;
  for (auto [from, to] : {std::pair{5, 0}, std::pair{0, 6}, std::pair{6, 2}}) {
    ASSERT_TRUE(search.FindNodePath(graph, from, to, path));
    EXPECT_EQ(path, std::vector<int>{to});
    EXPECT_FALSE(search.Reached());
  }
  // Index 7 is one past the last node, so the query fails and clears the path.
  EXPECT_FALSE(search.FindNodePath(graph, 0, 7, path)) << "not a node";
  EXPECT_TRUE(path.empty());
}

TEST_F(FixtureGraphs, AOneWayEdgeIsWalkedOneWayOnly) {
  NavGraph graph = Loaded("oneway");
  Points walk;
  ASSERT_TRUE(FindPath(graph, {-5, 1}, {104, -2}, walk));
  EXPECT_EQ(walk, (Points{{0, 0}, {100, 0}, {104, -2}}));
  // Back from near B to near A: no edge leads there, so the walk heads straight for A's node.
  ASSERT_TRUE(FindPath(graph, {104, -2}, {-5, 1}, walk));
  EXPECT_EQ(walk, (Points{{0, 0}, {-5, 1}}));
}

TEST_F(FixtureGraphs, WalksRunFromTheNodeNearestTheStartToTheExactEndPoint) {
  NavGraph graph = Loaded("square");
  Points walk;
  // (1,2) is nearest node (0,0) and (98,103) is nearest (100,100), so the walk is the node path
  // between them plus the end point.
  ASSERT_TRUE(FindPath(graph, {1, 2}, {98, 103}, walk));
  EXPECT_EQ(walk, (Points{{0, 0}, {100, 0}, {100, 100}, {98, 103}}));
  ASSERT_TRUE(FindPath(graph, {3, 3}, {4, 4}, walk));
  EXPECT_EQ(walk, (Points{{0, 0}, {4, 4}})) << "both ends nearest the same node";
}

// When the graph has no nodes, both entry points fail and clear an output list that was not empty.
TEST(PathSearch, AGraphWithoutNodesHasNoPath) {
  NavGraph graph;
  Points walk{{1, 1}};
  EXPECT_FALSE(FindPath(graph, {0, 0}, {10, 10}, walk));
  EXPECT_TRUE(walk.empty());
  std::vector<int> path{3};
  PathSearch search;
  EXPECT_FALSE(search.FindNodePath(graph, 0, 0, path));
  EXPECT_TRUE(path.empty());
}

TEST(PathSearch, TheSearchStopsAtTheTargetButKeepsEarlierFixedEdges) {
  // A cheaper way to 2 is found after 2 was first reached: the key is lowered and the path follows it.
  NavGraph graph;
  for (TPoint p : {TPoint{0, 0}, TPoint{10, 0}, TPoint{20, 0}, TPoint{10, 50}})
    graph.AddNode(NavGraphNode(graph.NodeCount(), p));
  graph.AddEdge(GraphEdge(0, 2, 5));  // 20 × 5 = 100
  graph.AddEdge(GraphEdge(0, 1));     // 10
  graph.AddEdge(GraphEdge(1, 2));     // 10
  // The edges 0→3 and 3→2 are each √2600 ≈ 51 long, so the way through node 3 costs about 102.
  graph.AddEdge(GraphEdge(0, 3));
  graph.AddEdge(GraphEdge(3, 2));
  graph.AddEdge(GraphEdge(2, 0));  // back to the source: ignored
  PathSearch search;
  std::vector<int> path;
  ASSERT_TRUE(search.FindNodePath(graph, 0, 2, path));
  EXPECT_EQ(path, (std::vector<int>{0, 1, 2}));
  // Of 100 direct, 20 through node 1 and about 102 through node 3, the path through node 1 wins.
  EXPECT_DOUBLE_EQ(search.Cost(), 20);
}

// Nodes 0 and 1 coincide, so the edge between them has length zero. Both are equally near the
// start, and node 0 wins as the lower index. Every coordinate must still come out finite.
TEST(PathSearch, ZeroCostEdgesAndCoincidentNodesGiveFinitePaths) {
  NavGraph graph;
  graph.AddNode(NavGraphNode(0, {5, 5}));
  graph.AddNode(NavGraphNode(1, {5, 5}));
  graph.AddNode(NavGraphNode(2, {50, 5}));
  graph.AddEdge(GraphEdge(0, 1, 0));
  graph.AddEdge(GraphEdge(1, 0, 0));
  graph.AddEdge(GraphEdge(1, 2, 0));
  Points walk;
  ASSERT_TRUE(FindPath(graph, {0, 0}, {60, 5}, walk));
  EXPECT_EQ(walk, (Points{{5, 5}, {5, 5}, {50, 5}, {60, 5}}));
  for (auto p : walk) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
