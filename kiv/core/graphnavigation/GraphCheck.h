// Checks for level authors: edges without a way back, and nodes cut off from the main part of the
// graph (its largest strongly connected set of nodes, where every node can reach every other).
#pragma once

#include <utility>
#include <vector>

#include "kiv/core/graphnavigation/NavGraph.h"

namespace KIV::Core::GraphNavigation {

struct GraphReport {
  std::vector<std::pair<int, int>> oneWayEdges;  // from, to: edges with no edge to -> from
  std::vector<int> notReachable;                 // nodes that no walk from the main part reaches
  std::vector<int> noWayBack;                    // nodes from which no walk leads to the main part
  int mainPartSize = 0;

  bool HasProblems() const { return !oneWayEdges.empty() || !notReachable.empty() || !noWayBack.empty(); }
};

GraphReport CheckGraph(const NavGraph& graph);

// The strongly connected component of each node (numbered from 0); invalid nodes get -1.
std::vector<int> StronglyConnectedComponents(const NavGraph& graph, int* componentCount = nullptr);

}  // namespace KIV::Core::GraphNavigation
