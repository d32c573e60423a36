/*
 * CommandRegistrar constructions append to one shared list; Commands() returns it sorted by name.
 */
#include "tools/sunreef-tool/ToolCommand.h"

#include <algorithm>
#include <cstring>

namespace SunreefTool {

// Built on first use, so registrars running during static initialisation never find it
// unconstructed.
static std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

const std::vector<Command>& Commands() {
  auto& commands = Registry();
  std::sort(commands.begin(), commands.end(),
            [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
  return commands;
}

CommandRegistrar::CommandRegistrar(const Command& command) { Registry().push_back(command); }

}  // namespace SunreefTool
