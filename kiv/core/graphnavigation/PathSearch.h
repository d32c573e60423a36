// Shortest paths on a navigation graph (Dijkstra with an indexed heap). A PathSearch keeps its
// per-node arrays between queries, so queries on a graph no larger than the last one allocate nothing.
#pragma once

#include <vector>

#include "kiv/core/graphnavigation/IndexedMinHeap.h"
#include "kiv/core/graphnavigation/NavGraph.h"

namespace KIV::Core::GraphNavigation {

class PathSearch {
 public:
  // The node path from source to target, source first. An unreachable target gives the target
  // alone. False (and an empty path) when either node is not a valid node of the graph.
  bool FindNodePath(const NavGraph& graph, int source, int target, std::vector<int>& nodePath);
  // The walk from point `from` to point `to`: the positions of the nodes from the one nearest `from`
  // to the one nearest `to`, then `to` itself. False (and nothing) for a graph without nodes.
  bool FindPath(const NavGraph& graph, Lanternkit::TPoint from, Lanternkit::TPoint to,
                std::vector<Lanternkit::TPoint>& waypoints);

  // About the last search: whether the target was reached, and the path's cost (lengths × costs).
  bool Reached() const { return reached_; }
  double Cost() const { return cost_; }

 private:
  void Search(const NavGraph& graph, int source, int target);

  std::vector<double> costToNode_;
  std::vector<const GraphEdge*> frontierEdge_;
  std::vector<const GraphEdge*> treeEdge_;
  std::vector<char> reachedNode_;  // has a frontier edge, or is the source
  IndexedMinHeap queue_;
  std::vector<int> nodePath_;
  bool reached_ = false;
  double cost_ = 0;
};

// PathSearch::FindPath with a search kept per thread.
bool FindPath(const NavGraph& graph, Lanternkit::TPoint from, Lanternkit::TPoint to,
              std::vector<Lanternkit::TPoint>& waypoints);

// The length of the straight line between two points.
double Distance(Lanternkit::TPoint a, Lanternkit::TPoint b);

}  // namespace KIV::Core::GraphNavigation
