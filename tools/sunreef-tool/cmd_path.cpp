// sunreef-tool path: shortest walks on a level's navigation graph, and a check of the graph for
// one-way edges and cut-off nodes, for level authors.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/xml/XmlNode.h"
#include "kiv/core/graphnavigation/GraphCheck.h"
#include "kiv/core/graphnavigation/PathSearch.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;

// Prints both forms to stderr and returns 2, the exit code this command uses for bad arguments, so
// callers can return its value directly.
int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool path GRAPH.xml FROM TO\n"
               "       sunreef-tool path --check GRAPH.xml\n"
               "FROM and TO are node numbers or level positions X,Y (the nearest node is used)\n");
  return 2;
}

// Two decimals at most, without trailing zeros.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  // The %.2f text always holds a '.', so the zero stripping below stops there at the latest: 2.50
  // becomes 2.5, 3.00 becomes 3, and -0.001 prints as -0.00, strips to -0 and is shown as 0.
  std::string out(text);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

std::string Position(TPoint p) { return Number(p.x).append(",").append(Number(p.y)); }

// Accepts only a finite number that uses the whole text: "1.5x" fails on the leftover x, "1e50"
// fails because it overflows a float, and "inf" parses but fails the finiteness test.
bool ParseFloat(const std::string& text, float& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtof(text.c_str(), &end);
  return !text.empty() && errno == 0 && end && *end == '\0' && std::isfinite(value);
}

// One end of a path as given on the command line: a node number when isNode is set, otherwise a
// level position; only the matching field is filled.
struct Endpoint {
  bool isNode = false;
  int node = -1;
  TPoint point;
};

bool ParseEndpoint(const std::string& text, Endpoint& endpoint) {
  // A comma selects the position form, split at the first comma, so "1,2,3" leaves "2,3" for y,
  // which ParseFloat rejects.
  size_t comma = text.find(',');
  if (comma != std::string::npos) {
    endpoint.isNode = false;
    return ParseFloat(text.substr(0, comma), endpoint.point.x) && ParseFloat(text.substr(comma + 1), endpoint.point.y);
  }
  char* end = nullptr;
  errno = 0;
  long node = std::strtol(text.c_str(), &end, 10);
  // The node must be a whole base-10 number from 0 to 1000000000, which keeps the int cast in
  // range; whether the node exists is checked once the graph is loaded.
  if (text.empty() || errno != 0 || !end || *end != '\0' || node < 0 || node > 1000000000) return false;
  endpoint.isNode = true;
  endpoint.node = static_cast<int>(node);
  return true;
}

bool LoadGraph(const std::string& fileName, NavGraph& graph) {
  // The author names a file on disk; read it through the file layer as a raw path.
  std::error_code error;
  std::string absolute = std::filesystem::absolute(fileName, error).string();
  Lanternkit::TXmlNode document;
  // Failing to make the path absolute, to read the file or to build a graph from it all give the
  // same message; callers turn false into exit code 2.
  if (error || !document.LoadEngineFile("::" + absolute) || !graph.LoadXml(document, fileName)) {
    std::fprintf(stderr, "path: cannot read a navigation graph from %s\n", fileName.c_str());
    return false;
  }
  return true;
}

// Exits 2 when the graph cannot be read, 1 when any one-way edge, unreachable node or node with no
// way back is found, and 0 otherwise.
int Check(const std::string& fileName) {
  NavGraph graph;
  if (!LoadGraph(fileName, graph)) return 2;
  GraphReport report = CheckGraph(graph);
  for (auto [from, to] : report.oneWayEdges) std::printf("one-way edge %d -> %d\n", from, to);
  size_t problems = report.oneWayEdges.size();
  // Nodes are walked in index order and each report list is scanned for the current node, so
  // cut-off nodes print sorted by number, each with its position.
  for (int node = 0; node < graph.NodeCount(); ++node) {
    std::string where = Position(graph.GetNode(node).position);
    for (int cutOff : report.notReachable)
      if (cutOff == node) std::printf("node %d at %s cannot be reached from the main part\n", node, where.c_str());
    for (int cutOff : report.noWayBack)
      if (cutOff == node) std::printf("node %d at %s has no way back to the main part\n", node, where.c_str());
  }
  problems += report.notReachable.size() + report.noWayBack.size();
  std::printf("%d nodes, %zu edges, main part %d nodes: ", graph.NodeCount(), graph.EdgeCount(), report.mainPartSize);
  if (problems == 0) {
    std::printf("no problems\n");
    return 0;
  }
  std::printf("%zu problems\n", problems);
  return 1;
}

// Sums the straight segments between consecutive points, so zero or one point gives 0; for (0,0),
// (3,4), (3,10) it gives 5 + 6 = 11.
double PolylineLength(const std::vector<TPoint>& points) {
  double length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

int Path(const std::string& fileName, const std::string& fromText, const std::string& toText) {
  Endpoint from, to;
  if (!ParseEndpoint(fromText, from) || !ParseEndpoint(toText, to)) return Usage();
  NavGraph graph;
  if (!LoadGraph(fileName, graph)) return 2;
  if (graph.NodeCount() == 0) {
    std::printf("no path: the graph has no nodes\n");
    return 1;
  }
  // Only node numbers are range checked; a position always resolves to a node through ClosestNode.
  for (const Endpoint* end : {&from, &to}) {
    if (end->isNode && !graph.IsValidNode(end->node)) {
      std::fprintf(stderr, "path: the graph has no node %d (nodes 0 to %d)\n", end->node, graph.NodeCount() - 1);
      return 2;
    }
  }
  int source = from.isNode ? from.node : graph.ClosestNode(from.point);
  int target = to.isNode ? to.node : graph.ClosestNode(to.point);
  PathSearch search;
  std::vector<int> nodes;
  search.FindNodePath(graph, source, target, nodes);
  // FindNodePath fills nodes, and success is read from Reached afterwards rather than from a
  // return value.
  if (!search.Reached()) {
    std::printf("no path: node %d cannot be reached from node %d\n", target, source);
    return 1;
  }
  std::vector<TPoint> points;
  std::string line = "path:";
  for (int node : nodes) {
    line.append(" ").append(std::to_string(node));
    points.push_back(graph.GetNode(node).position);
  }
  std::printf("%s\nlength: %s\ncost: %s\n", line.c_str(), Number(PolylineLength(points)).c_str(),
              Number(search.Cost()).c_str());
  // For a position end the point itself is added before or after the nodes, so the walk length
  // also counts the leg to the nearest node: from (0,0) with nearest node (3,4) the walk is 5
  // longer.
  if (!from.isNode || !to.isNode) {
    // The walk a character makes: from its own position through the nodes to the exact end point.
    if (!from.isNode) points.insert(points.begin(), from.point);
    if (!to.isNode) points.push_back(to.point);
    std::string walk = "walk:";
    for (TPoint p : points) walk.append(" ").append(Position(p));
    std::printf("%s\nwalk length: %s\n", walk.c_str(), Number(PolylineLength(points)).c_str());
  }
  return 0;
}

// Two arguments starting with --check run the check, three not starting with it look for a path,
// and any other shape prints the usage.
int RunPath(const SunreefTool::Args& args) {
  if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
  if (args.size() == 3 && args[0] != "--check") return Path(args[0], args[1], args[2]);
  return Usage();
}

}  // namespace

SUNREEF_TOOL_COMMAND(path, "path", "GRAPH.xml FROM TO | --check GRAPH.xml",
                     "shortest walk between two nodes or points of a navigation graph, or check the graph", RunPath);
