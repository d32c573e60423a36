// Nodes and edges of a navigation graph.
#pragma once

#include "engine/core/Types.h"

namespace KIV::Core::GraphNavigation {

class GraphNode {
 public:
  static constexpr int kInvalidIndex = -1;

  GraphNode() = default;
  explicit GraphNode(int nodeIndex) : index(nodeIndex) {}
  virtual ~GraphNode() = default;
  GraphNode(const GraphNode&) = default;
  GraphNode& operator=(const GraphNode&) = default;

  bool IsValid() const { return index != kInvalidIndex; }

  int index = kInvalidIndex;  // position in the graph's node list; -1 marks an invalid node
};

// A point of the level that characters walk through.
class NavGraphNode : public GraphNode {
 public:
  NavGraphNode() = default;
  NavGraphNode(int nodeIndex, Lanternkit::TPoint nodePosition) : GraphNode(nodeIndex), position(nodePosition) {}

  Lanternkit::TPoint position;  // level (display) coordinates
  void* extraInfo = nullptr;    // not owned; unused by the game
};

// A one-way connection; `cost` multiplies the edge's length in the search.
class GraphEdge {
 public:
  GraphEdge() = default;
  GraphEdge(int fromIndex, int toIndex, double edgeCost = 1.0) : from(fromIndex), to(toIndex), cost(edgeCost) {}

  int from = GraphNode::kInvalidIndex;
  int to = GraphNode::kInvalidIndex;
  double cost = 1.0;
};

}  // namespace KIV::Core::GraphNavigation
