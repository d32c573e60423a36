// sunreef-tool xml FILE: the tree the engine's XML reader makes of a file (plain or "ZXML"), one
// element a line: its name, its attributes (quoted values in quotes) and, after " : ", its text.
#include <cstdio>
#include <string>

#include "engine/xml/XmlNode.h"
#include "engine/xml/XmlSource.h"
#include "tools/sunreef-tool/ToolCommand.h"
#include "tools/sunreef-tool/ToolFiles.h"

namespace {

using Lanternkit::TXmlNode;

void Print(const TXmlNode& node, int depth) {
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += node.GetName();
  for (const auto& attribute : node.Attributes()) {
    line += ' ' + attribute.name + '=';
    line += attribute.quoted ? '"' + attribute.value + '"' : attribute.value;
  }
  if (!node.GetText().empty()) line += " : " + node.GetText();
  std::printf("%s\n", line.c_str());
  for (const auto& child : node.Children()) Print(*child, depth + 1);
}

int Xml(const SunreefTool::Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: sunreef-tool xml FILE\n");
    return 2;
  }
  std::string bytes;
  if (!SunreefTool::ReadDiskFile(args[0], bytes, Lanternkit::kXmlMaxFileSize)) {
    std::fprintf(stderr, "xml: cannot read %s\n", args[0].c_str());
    return 1;
  }
  TXmlNode document;
  if (!document.LoadString(bytes)) {
    std::fprintf(stderr, "xml: %s is compressed XML that does not decode\n", args[0].c_str());
    return 1;
  }
  if (!document.GetText().empty()) std::printf(": %s\n", document.GetText().c_str());
  for (const auto& child : document.Children()) Print(*child, 0);
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(xml, "xml", "FILE", "print the tree the engine reads from an XML or ZXML file", Xml);
