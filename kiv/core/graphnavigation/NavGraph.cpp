/*
 * Keeps nodes and their outgoing edge lists in two parallel vectors indexed by node index, with a
 * set of from/to keys that rejects a second edge between the same pair.
 */
#include "kiv/core/graphnavigation/NavGraph.h"

#include <cmath>

namespace KIV::Core::GraphNavigation {

int NavGraph::AddNode(const NavGraphNode& node) {
  // An index already in the list replaces that node and keeps its edges; any other index is
  // appended, so a node given index 7 in a three-node graph becomes node 3.
  if (node.index >= 0 && node.index < nextNodeIndex_) {
    nodes_[static_cast<size_t>(node.index)] = node;
    return node.index;
  }
  // Appended nodes take their real position in the list, whatever index they came with.
  NavGraphNode appended = node;
  appended.index = nextNodeIndex_++;
  nodes_.push_back(appended);
  edges_.emplace_back();
  return appended.index;
}

bool NavGraph::AddOneEdge(const GraphEdge& edge) {
  // A duplicate pair keeps its first edge and that edge's cost.
  if (!edgeKeys_.insert(EdgeKey(edge.from, edge.to)).second) return false;
  edges_[static_cast<size_t>(edge.from)].push_back(edge);
  return true;
}

void NavGraph::AddEdge(const GraphEdge& edge) {
  if (!IsValidNode(edge.from) || !IsValidNode(edge.to)) return;
  AddOneEdge(edge);
  // Undirected graphs store the reverse edge too, with the same cost.
  if (!isDigraph_) AddOneEdge(GraphEdge(edge.to, edge.from, edge.cost));
}

const NavGraphNode& NavGraph::GetNode(int index) const {
  static const NavGraphNode kInvalid;
  return index >= 0 && index < NodeCount() ? nodes_[static_cast<size_t>(index)] : kInvalid;
}

const std::vector<GraphEdge>& NavGraph::EdgesFrom(int index) const {
  static const std::vector<GraphEdge> kNone;
  return index >= 0 && index < NodeCount() ? edges_[static_cast<size_t>(index)] : kNone;
}

int NavGraph::ClosestNode(Lanternkit::TPoint point) const {
  double best = kFarDistance;
  // An empty graph, or one with no node nearer than kFarDistance, gives node 0; on a tie the
  // earlier node is kept.
  int bestIndex = 0;
  for (const auto& node : nodes_) {
    if (!node.IsValid()) continue;
    double dx = static_cast<double>(node.position.x) - point.x;
    double dy = static_cast<double>(node.position.y) - point.y;
    double distance = std::sqrt(dx * dx + dy * dy);
    if (distance < best) {
      best = distance;
      bestIndex = node.index;
    }
  }
  return bestIndex;
}

void NavGraph::Clear() {
  nodes_.clear();
  edges_.clear();
  edgeKeys_.clear();
  nextNodeIndex_ = 0;
}

}  // namespace KIV::Core::GraphNavigation
