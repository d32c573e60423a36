/*
 * Finds shortest node paths with Dijkstra's method. Search fills per-node cost and edge arrays
 * outward from the source, FindNodePath walks the tree edges back from the target, and FindPath
 * maps two points to their closest nodes and turns the node path into waypoints. The arrays are
 * members of the PathSearch, so they carry over from one query to the next.
 */
#include "kiv/core/graphnavigation/PathSearch.h"

#include <algorithm>
#include <cmath>

namespace KIV::Core::GraphNavigation {

double Distance(Lanternkit::TPoint a, Lanternkit::TPoint b) {
  double dx = static_cast<double>(b.x) - a.x;
  double dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Every per-node array is reset to the graph's size. The heap orders node indices by costToNode_,
// so a node's cost is written before Insert or DecreaseKey.
void PathSearch::Search(const NavGraph& graph, int source, int target) {
  size_t count = static_cast<size_t>(graph.NodeCount());
  costToNode_.assign(count, 0.0);
  frontierEdge_.assign(count, nullptr);
  treeEdge_.assign(count, nullptr);
  reachedNode_.assign(count, 0);
  queue_.Reset(&costToNode_, count);

  reachedNode_[static_cast<size_t>(source)] = 1;
  queue_.Insert(source);
  while (!queue_.Empty()) {
    int n = queue_.PopMin();
    auto ni = static_cast<size_t>(n);
    // A popped node's cost is final, so its frontier edge becomes its tree edge. For the source
    // that edge is null.
    treeEdge_[ni] = frontierEdge_[ni];
    if (n == target) break;
    for (const GraphEdge& edge : graph.EdgesFrom(n)) {
      auto to = static_cast<size_t>(edge.to);
      // An edge's Cost scales its straight length: from (0,0) to (3,4) with Cost 2 adds 5 × 2 =
      // 10.
      double newCost =
          costToNode_[ni] + Distance(graph.GetNode(edge.from).position, graph.GetNode(edge.to).position) * edge.cost;
      if (!reachedNode_[to]) {
        reachedNode_[to] = 1;
        costToNode_[to] = newCost;
        queue_.Insert(edge.to);
        frontierEdge_[to] = &edge;
      } else if (costToNode_[to] > newCost && !treeEdge_[to] && queue_.Contains(edge.to)) {
        costToNode_[to] = newCost;
        queue_.DecreaseKey(edge.to);
        frontierEdge_[to] = &edge;
      }
    }
  }
}

bool PathSearch::FindNodePath(const NavGraph& graph, int source, int target, std::vector<int>& nodePath) {
  nodePath.clear();
  reached_ = false;
  cost_ = 0;
  if (!graph.IsValidNode(source) || !graph.IsValidNode(target)) return false;
  Search(graph, source, target);

  // Back from the target along the tree; an unreachable target stays alone.
  int node = target;
  nodePath.push_back(node);
  // The size bound ends the walk after NodeCount + 1 entries, whatever the tree edges hold.
  while (node != source && treeEdge_[static_cast<size_t>(node)] &&
         nodePath.size() <= static_cast<size_t>(graph.NodeCount())) {
    node = treeEdge_[static_cast<size_t>(node)]->from;
    nodePath.push_back(node);
  }
  std::reverse(nodePath.begin(), nodePath.end());
  // Reached only when the walk got back to the source. When source equals target, the path is that
  // one node with cost 0.
  reached_ = node == source;
  cost_ = reached_ ? costToNode_[static_cast<size_t>(target)] : 0;
  return true;
}

bool PathSearch::FindPath(const NavGraph& graph, Lanternkit::TPoint from, Lanternkit::TPoint to,
                          std::vector<Lanternkit::TPoint>& waypoints) {
  waypoints.clear();
  if (graph.NodeCount() == 0) return false;
  // The longest possible walk, so that later queries on this graph never grow the lists.
  size_t longest = static_cast<size_t>(graph.NodeCount()) + 1;
  if (waypoints.capacity() < longest) waypoints.reserve(longest);
  if (nodePath_.capacity() < longest) nodePath_.reserve(longest);
  // True even when the target cannot be reached; the waypoints then hold the target node's
  // position and `to`.
  if (!FindNodePath(graph, graph.ClosestNode(from), graph.ClosestNode(to), nodePath_)) return false;
  for (int node : nodePath_) waypoints.push_back(graph.GetNode(node).position);
  waypoints.push_back(to);
  return true;
}

bool FindPath(const NavGraph& graph, Lanternkit::TPoint from, Lanternkit::TPoint to,
              std::vector<Lanternkit::TPoint>& waypoints) {
  // One search per thread, so threads never share its arrays, and each thread's reserved lists
  // stay between calls.
  thread_local PathSearch search;
  return search.FindPath(graph, from, to, waypoints);
}

}  // namespace KIV::Core::GraphNavigation
