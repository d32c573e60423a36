// Reading a navigation graph file: a root element (any name) with "Nodes" (children with "X" and "Y")
// and "Edges" (children with "Cost", "From" and "To"); child element names are not checked.
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/xml/XmlNode.h"
#include "kiv/core/graphnavigation/NavGraph.h"

namespace KIV::Core::GraphNavigation {

namespace {

using Lanternkit::TXmlNode;

// Declarations, doctypes and comments stay in the tree as nodes; they are not elements.
bool IsElement(const TXmlNode& node) {
  const auto& name = node.GetName();
  return !name.empty() && name[0] != '?' && name[0] != '!';
}

std::string_view WithoutPlus(const std::string& text) {
  std::string_view view(text);
  if (!view.empty() && view[0] == '+') view.remove_prefix(1);
  return view;
}

// A finite decimal number; false when the text is not one.
bool ParseNumber(const std::string& text, double& value) {
  std::string_view view = WithoutPlus(text);
  auto result = std::from_chars(view.data(), view.data() + view.size(), value);
  return result.ec == std::errc() && result.ptr == view.data() + view.size() && std::isfinite(value);
}

// The integer at the start of the text ("3" and "3.0" both read 3); false when there is none.
bool ParseInteger(const std::string& text, long& value) {
  std::string_view view = WithoutPlus(text);
  auto result = std::from_chars(view.data(), view.data() + view.size(), value);
  return result.ec == std::errc() && value >= INT_MIN && value <= INT_MAX;
}

struct LoadProblems {
  int badPositions = 0;
  int badCosts = 0;
  bool tooManyNodes = false;
  bool tooManyEdges = false;
};

}  // namespace

bool NavGraph::Load(const std::string& fileName) {
  Clear();
  TXmlNode document;
  if (!document.LoadFile(fileName)) {
    Lanternkit::LogPrintf("Navigation graph %s could not be read", fileName.c_str());
    return false;
  }
  return LoadXml(document, fileName);
}

bool NavGraph::LoadXml(const TXmlNode& document, const std::string& fileName) {
  Clear();
  const TXmlNode* root = nullptr;
  for (const auto& child : document.Children()) {
    if (IsElement(*child)) {
      root = child.get();
      break;
    }
  }
  if (!root) {
    Lanternkit::LogPrintf("Navigation graph %s has no root element", fileName.c_str());
    return false;
  }

  LoadProblems problems;
  if (const TXmlNode* list = root->FindChild("Nodes")) {
    for (const auto& child : list->Children()) {
      if (!IsElement(*child)) continue;
      if (NodeCount() >= kMaxNodes) {
        problems.tooManyNodes = true;
        break;
      }
      double x = 0, y = 0;
      bool good = ParseNumber(child->GetAttribute("X"), x);
      good = ParseNumber(child->GetAttribute("Y"), y) && good;
      if (!good) ++problems.badPositions;
      AddNode(NavGraphNode(NodeCount(), {static_cast<float>(x), static_cast<float>(y)}));
    }
  }
  if (const TXmlNode* list = root->FindChild("Edges")) {
    for (const auto& child : list->Children()) {
      if (!IsElement(*child)) continue;
      if (EdgeCount() >= kMaxEdges) {
        problems.tooManyEdges = true;
        break;
      }
      long from = -1, to = -1, cost = 1;
      if (!ParseInteger(child->GetAttribute("From"), from)) from = -1;
      if (!ParseInteger(child->GetAttribute("To"), to)) to = -1;
      std::string costText = child->GetAttribute("Cost");
      if (!costText.empty() && !ParseInteger(costText, cost)) {
        cost = 1;
        ++problems.badCosts;
      } else if (cost < 0) {
        // The search needs costs that never shorten a path.
        cost = 0;
        ++problems.badCosts;
      }
      AddEdge(GraphEdge(static_cast<int>(from), static_cast<int>(to), static_cast<double>(cost)));
    }
  }

  if (problems.badPositions)
    Lanternkit::LogPrintf("Navigation graph %s: %d nodes without a valid X and Y position (0 used)", fileName.c_str(),
                          problems.badPositions);
  if (problems.badCosts)
    Lanternkit::LogPrintf("Navigation graph %s: %d edges with an unreadable Cost (1 used) or a negative one (0 used)",
                          fileName.c_str(), problems.badCosts);
  if (problems.tooManyNodes || problems.tooManyEdges)
    Lanternkit::LogPrintf("Navigation graph %s is larger than %d nodes or %zu edges; the rest is ignored",
                          fileName.c_str(), kMaxNodes, kMaxEdges);
  return true;
}

}  // namespace KIV::Core::GraphNavigation
