// The navigation graph of a level: nodes at level positions joined by edges. A level's graph is
// directed, so every edge is one-way exactly as its file lists it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "kiv/core/graphnavigation/GraphNode.h"

namespace Lanternkit {
class TXmlNode;
}

namespace KIV::Core::GraphNavigation {

class NavGraph {
 public:
  // Bounds for graphs read from files; level graphs hold tens of nodes.
  static constexpr int kMaxNodes = 100000;
  static constexpr size_t kMaxEdges = 1000000;
  // The closest-node scan starts from this distance.
  static constexpr double kFarDistance = 10000000.0;

  explicit NavGraph(bool isDigraph = true) : isDigraph_(isDigraph) {}

  // A node whose index is already in use overwrites that node (its edges stay); any other node is
  // appended and gets the next index. Returns the node's index.
  int AddNode(const NavGraphNode& node);
  // Ignored when an end is not a valid node or the edge from -> to exists already. An undirected
  // graph also adds the reverse edge under the same rule.
  void AddEdge(const GraphEdge& edge);

  bool IsValidNode(int index) const {
    return index >= 0 && index < NodeCount() && nodes_[static_cast<size_t>(index)].IsValid();
  }
  // An invalid node for an index out of range.
  const NavGraphNode& GetNode(int index) const;
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  const std::vector<GraphEdge>& EdgesFrom(int index) const;
  size_t EdgeCount() const { return edgeKeys_.size(); }
  bool HasEdge(int from, int to) const { return edgeKeys_.count(EdgeKey(from, to)) != 0; }
  bool IsDigraph() const { return isDigraph_; }
  int GetNextNodeIndex() const { return nextNodeIndex_; }

  // Index of the node nearest to the point (the lower index on a tie); 0 for a graph without nodes.
  int ClosestNode(Lanternkit::TPoint point) const;

  // Replaces the graph with the content of a navigation graph file (a data name). A file that cannot
  // be read leaves the graph empty and logs one line. False in that case.
  bool Load(const std::string& fileName);
  // The same from a parsed document; false when it has no root element.
  bool LoadXml(const Lanternkit::TXmlNode& document, const std::string& fileName = "");
  void Clear();

 private:
  static uint64_t EdgeKey(int from, int to) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32) | static_cast<uint32_t>(to);
  }
  bool AddOneEdge(const GraphEdge& edge);

  std::vector<NavGraphNode> nodes_;
  std::vector<std::vector<GraphEdge>> edges_;  // per node, the edges leaving it
  std::unordered_set<uint64_t> edgeKeys_;
  bool isDigraph_;
  int nextNodeIndex_ = 0;
};

}  // namespace KIV::Core::GraphNavigation
