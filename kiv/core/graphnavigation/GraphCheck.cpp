/*
 * Builds plain adjacency lists from a NavGraph and runs iterative graph walks over them.
 * Kosaraju's two-pass method numbers the strongly connected components. CheckGraph picks the
 * largest component as the main part, then walks forward and backward from one of its nodes to
 * find nodes cut off in either direction.
 */
#include "kiv/core/graphnavigation/GraphCheck.h"

#include <algorithm>

namespace KIV::Core::GraphNavigation {

namespace {

using Adjacency = std::vector<std::vector<int>>;

Adjacency Forward(const NavGraph& graph) {
  Adjacency out(static_cast<size_t>(graph.NodeCount()));
  for (int n = 0; n < graph.NodeCount(); ++n)
    for (const auto& edge : graph.EdgesFrom(n)) out[static_cast<size_t>(n)].push_back(edge.to);
  return out;
}

Adjacency Reversed(const Adjacency& forward) {
  Adjacency out(forward.size());
  for (size_t n = 0; n < forward.size(); ++n)
    for (int to : forward[n]) out[static_cast<size_t>(to)].push_back(static_cast<int>(n));
  return out;
}

std::vector<char> ReachableFrom(const Adjacency& adjacency, int start) {
  std::vector<char> seen(adjacency.size(), 0);
  // Depth-first with an explicit stack; the start itself counts as reached.
  std::vector<int> pending{start};
  seen[static_cast<size_t>(start)] = 1;
  while (!pending.empty()) {
    int n = pending.back();
    pending.pop_back();
    for (int to : adjacency[static_cast<size_t>(n)]) {
      if (!seen[static_cast<size_t>(to)]) {
        seen[static_cast<size_t>(to)] = 1;
        pending.push_back(to);
      }
    }
  }
  return seen;
}

}  // namespace

std::vector<int> StronglyConnectedComponents(const NavGraph& graph, int* componentCount) {
  // Kosaraju: finishing order on the graph, then components on the reversed graph. Both passes are
  // iterative, so large graphs cannot exhaust the stack.
  Adjacency forward = Forward(graph);
  Adjacency backward = Reversed(forward);
  size_t count = forward.size();
  std::vector<int> order;
  std::vector<char> visited(count, 0);
  // Each entry is a node and the next of its edges to try, standing in for recursion; a node joins
  // order only once all its edges are tried.
  std::vector<std::pair<int, size_t>> stack;  // node, next edge
  for (size_t start = 0; start < count; ++start) {
    // Invalid nodes never start a walk, so unless an edge reaches them they stay out of order and
    // keep component -1.
    if (visited[start] || !graph.IsValidNode(static_cast<int>(start))) continue;
    visited[start] = 1;
    stack.push_back({static_cast<int>(start), 0});
    while (!stack.empty()) {
      auto& [node, next] = stack.back();
      const auto& edges = forward[static_cast<size_t>(node)];
      if (next < edges.size()) {
        int to = edges[next++];
        if (!visited[static_cast<size_t>(to)]) {
          visited[static_cast<size_t>(to)] = 1;
          stack.push_back({to, 0});
        }
      } else {
        order.push_back(node);
        stack.pop_back();
      }
    }
  }
  std::vector<int> component(count, -1);
  int components = 0;
  std::vector<int> pending;
  // Taking nodes in reverse finishing order and flooding the reversed graph confines each flood to
  // a single component.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (component[static_cast<size_t>(*it)] != -1) continue;
    component[static_cast<size_t>(*it)] = components;
    pending.push_back(*it);
    while (!pending.empty()) {
      int n = pending.back();
      pending.pop_back();
      for (int from : backward[static_cast<size_t>(n)]) {
        if (component[static_cast<size_t>(from)] == -1) {
          component[static_cast<size_t>(from)] = components;
          pending.push_back(from);
        }
      }
    }
    ++components;
  }
  if (componentCount) *componentCount = components;
  return component;
}

GraphReport CheckGraph(const NavGraph& graph) {
  GraphReport report;
  for (int n = 0; n < graph.NodeCount(); ++n)
    for (const auto& edge : graph.EdgesFrom(n))
      if (!graph.HasEdge(edge.to, edge.from)) report.oneWayEdges.emplace_back(edge.from, edge.to);
  if (graph.NodeCount() == 0) return report;

  int components = 0;
  std::vector<int> component = StronglyConnectedComponents(graph, &components);
  // The main part: the largest component, the one with the lowest node on a tie.
  std::vector<int> sizes(static_cast<size_t>(components), 0);
  for (int c : component)
    if (c >= 0) ++sizes[static_cast<size_t>(c)];
  int mainComponent = -1;
  int representative = -1;
  for (int n = 0; n < graph.NodeCount(); ++n) {
    int c = component[static_cast<size_t>(n)];
    if (c < 0) continue;
    // Strict > keeps the earlier component on a tie, and representative changes only with it, so
    // it is the lowest node of the main part.
    if (mainComponent < 0 || sizes[static_cast<size_t>(c)] > sizes[static_cast<size_t>(mainComponent)]) {
      mainComponent = c;
      representative = n;
    }
  }
  // No node got a component, so the report keeps a main part size of 0.
  if (representative < 0) return report;
  report.mainPartSize = sizes[static_cast<size_t>(mainComponent)];

  // Any main-part node gives the same sets. Example: edges 0-1 both ways and 1 -> 2 give parts {0,
  // 1} and {2}; every node is reached from 0, but node 2 has no way back, and (1, 2) is one-way.
  Adjacency forward = Forward(graph);
  std::vector<char> reached = ReachableFrom(forward, representative);
  std::vector<char> leadsBack = ReachableFrom(Reversed(forward), representative);
  for (int n = 0; n < graph.NodeCount(); ++n) {
    if (!graph.IsValidNode(n)) continue;
    if (!reached[static_cast<size_t>(n)]) report.notReachable.push_back(n);
    if (!leadsBack[static_cast<size_t>(n)]) report.noWayBack.push_back(n);
  }
  return report;
}

}  // namespace KIV::Core::GraphNavigation
