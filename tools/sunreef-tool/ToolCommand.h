// Subcommands of sunreef-tool register themselves with a static SUNREEF_TOOL_COMMAND object, so that
// adding a command means adding one file.
#pragma once

#include <string>
#include <vector>

namespace SunreefTool {

using Args = std::vector<std::string>;
using CommandFunction = int (*)(const Args& args);  // args exclude the command name; returns the exit code

struct Command {
  const char* name;
  const char* usage;    // one line: arguments
  const char* summary;  // one line: what it does
  CommandFunction run;
};

const std::vector<Command>& Commands();

struct CommandRegistrar {
  explicit CommandRegistrar(const Command& command);
};

}  // namespace SunreefTool

#define SUNREEF_TOOL_COMMAND(ident, name, usage, summary, function) \
  static ::SunreefTool::CommandRegistrar ident##_registrar({name, usage, summary, function})
