// Building and reading navigation graphs, and the closest-node lookup.
#include <gtest/gtest.h>

#include "engine/xml/XmlNode.h"
#include "tests/kiv/core/graphnavigation/NavGraphFixtures.h"

using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;
using NavigationTest::FixtureGraphs;

TEST_F(FixtureGraphs, AGraphFileGivesItsNodesInOrderAndItsOneWayEdges) {
  NavGraph graph = Loaded("square");
  // Node 6 is the last of seven, so the next index handed out is 7.
  ASSERT_EQ(graph.NodeCount(), 7);
  EXPECT_EQ(graph.GetNode(6).position, (TPoint{300.5f, 300.25f}));
  EXPECT_EQ(graph.GetNode(6).index, 6);
  EXPECT_EQ(graph.EdgeCount(), 13u);
  EXPECT_TRUE(graph.HasEdge(1, 5));
  EXPECT_FALSE(graph.HasEdge(5, 1)) << "level graphs are directed";
  ASSERT_EQ(graph.EdgesFrom(3).size(), 2u);
  EXPECT_EQ(graph.EdgesFrom(3)[1].cost, 2.0);
  EXPECT_EQ(graph.GetNextNodeIndex(), 7);
}

// In the messy fixture a broken value falls back to a default and the entry is kept: node 1 keeps
// its Y of 5 with X at 0. Each kind of problem is logged once as a count, not once per entry.
TEST_F(FixtureGraphs, BadEntriesAreSkippedOrDefaultedWithOneLogLine) {
  TestSupport::LogCapture log;
  NavGraph graph = Loaded("messy");
  ASSERT_EQ(graph.NodeCount(), 4);
  EXPECT_EQ(graph.GetNode(1).position, (TPoint{0, 5})) << "unreadable X";
  EXPECT_EQ(graph.GetNode(2).position, (TPoint{30, -40.5f}));
  EXPECT_EQ(graph.GetNode(3).position, (TPoint{0, 0})) << "infinite X";
  // 0->1 (the repeat is ignored), 1->2 without Cost, 2->3 with a negative one, 3->0 unreadable;
  // the edge to node 99 and the one without To are ignored.
  EXPECT_EQ(graph.EdgeCount(), 4u);
  // Of the two 0→1 edges, the first is kept with its cost of 3. A missing or unreadable cost gives
  // 1, and a negative one gives 0.
  EXPECT_EQ(graph.EdgesFrom(0)[0].cost, 3.0);
  EXPECT_EQ(graph.EdgesFrom(1)[0].cost, 1.0);
  EXPECT_EQ(graph.EdgesFrom(2)[0].cost, 0.0);
  EXPECT_EQ(graph.EdgesFrom(3)[0].cost, 1.0);
  EXPECT_EQ(log.Count("2 nodes without a valid X and Y"), 1u) << log.Joined();
  EXPECT_EQ(log.Count("2 edges with an unreadable Cost"), 1u) << log.Joined();
}

// Load first empties the graph, so a failed read of a missing file leaves none of the square
// graph's nodes behind.
TEST_F(FixtureGraphs, AFileThatCannotBeReadLeavesTheGraphEmpty) {
  TestSupport::LogCapture log;
  NavGraph graph = Loaded("square");
  EXPECT_FALSE(graph.Load("navgraph/missing.xml"));
  EXPECT_EQ(graph.NodeCount(), 0);
  EXPECT_EQ(graph.EdgeCount(), 0u);
  EXPECT_TRUE(log.Contains("Navigation graph navgraph/missing.xml could not be read"));

  // A document holding only a declaration and a comment has no root element, and LoadXml reports
  // that as a failure.
  Lanternkit::TXmlNode noRoot;
  noRoot.LoadString("<?xml version=\"1.0\"?><!-- nothing -->");
  EXPECT_FALSE(graph.LoadXml(noRoot));
  EXPECT_EQ(graph.NodeCount(), 0);

  // A readable file with no nodes counts as a success.
  EXPECT_TRUE(graph.Load("navgraph/empty.xml"));
  EXPECT_EQ(graph.NodeCount(), 0);
}

// Re-adding index 0 replaces its position but keeps its edges. Index 9 lies beyond the next index
// 2, and a default node has an invalid index; both are appended, at 2 and 3, with their index
// rewritten to match.
TEST(NavGraph, AddNodeOverwritesUsedIndicesAndAppendsTheRest) {
  NavGraph graph;
  EXPECT_EQ(graph.AddNode(NavGraphNode(0, {1, 1})), 0);
  EXPECT_EQ(graph.AddNode(NavGraphNode(1, {2, 2})), 1);
  graph.AddEdge(GraphEdge(0, 1));
  EXPECT_EQ(graph.AddNode(NavGraphNode(0, {5, 5})), 0) << "overwritten";
  EXPECT_EQ(graph.GetNode(0).position, (TPoint{5, 5}));
  EXPECT_TRUE(graph.HasEdge(0, 1)) << "its edges stay";
  // An index beyond the next one, or an invalid one, is appended at the next index.
  EXPECT_EQ(graph.AddNode(NavGraphNode(9, {3, 3})), 2);
  EXPECT_EQ(graph.AddNode(NavGraphNode()), 3);
  EXPECT_EQ(graph.GetNode(3).index, 3);
  EXPECT_EQ(graph.NodeCount(), 4);
  // A lookup out of range, above or below, gives an invalid node instead of failing.
  EXPECT_FALSE(graph.GetNode(4).IsValid());
  EXPECT_FALSE(graph.GetNode(-1).IsValid());
}

// Each graph also gets a duplicate 0→1 edge with cost 9, an edge to the missing node 2 and one
// from index -1. Only the first 0→1 edge survives. The undirected graph also stores 1→0 with the
// same cost 4, so its count is 2.
TEST(NavGraph, EdgesNeedValidEndsAndAreNotRepeated) {
  NavGraph directed, undirected(false);
  for (NavGraph* graph : {&directed, &undirected}) {
    graph->AddNode(NavGraphNode(0, {0, 0}));
    graph->AddNode(NavGraphNode(1, {1, 0}));
    graph->AddEdge(GraphEdge(0, 1, 4));
    graph->AddEdge(GraphEdge(0, 1, 9));
    graph->AddEdge(GraphEdge(0, 2));
    graph->AddEdge(GraphEdge(-1, 0));
  }
  EXPECT_EQ(directed.EdgeCount(), 1u);
  EXPECT_FALSE(directed.HasEdge(1, 0));
  EXPECT_EQ(undirected.EdgeCount(), 2u);
  ASSERT_TRUE(undirected.HasEdge(1, 0));
  EXPECT_EQ(undirected.EdgesFrom(1)[0].cost, 4.0);
  EXPECT_EQ(directed.EdgesFrom(0)[0].cost, 4.0) << "the first edge stays";
}

// With no nodes, ClosestNode answers 0. Ties go to the lower index: (5,0) is 5 from both node 0
// and node 1, (5,5) is √50 from nodes 0, 1 and 2, and nodes 1 and 3 share (10,0). (5,6) is √41
// from node 2 but √61 from nodes 0 and 1.
TEST(NavGraph, ClosestNodePrefersTheLowerIndexOnATie) {
  NavGraph graph;
  EXPECT_EQ(graph.ClosestNode({5, 5}), 0) << "no nodes";
  graph.AddNode(NavGraphNode(0, {0, 0}));
  graph.AddNode(NavGraphNode(1, {10, 0}));
  graph.AddNode(NavGraphNode(2, {0, 10}));
  graph.AddNode(NavGraphNode(3, {10, 0}));
  const std::pair<TPoint, int> cases[] = {
      {{5, 0}, 0}, {{5, 5}, 0}, {{6, 0}, 1}, {{10, 0}, 1}, {{0, 9}, 2}, {{5, 6}, 2}, {{-3, -4}, 0},
  };
  for (const auto& [point, expected] : cases)
    EXPECT_EQ(graph.ClosestNode(point), expected) << point.x << "," << point.y;
  // Beyond the scan's starting distance no node is closer: index 0.
  EXPECT_EQ(graph.ClosestNode({2e7f, 0}), 0);
}
