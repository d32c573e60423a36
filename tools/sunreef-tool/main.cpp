// sunreef-tool: one executable for every content tool (scripts, archives, fonts, animations, ...).
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/sunreef-tool/ToolCommand.h"

// Lists each registered command, its name and usage padded to 44 columns and then its summary.
static void PrintHelp(FILE* out) {
  std::fprintf(out, "usage: sunreef-tool COMMAND [ARGS...]\n       sunreef-tool --version\n\ncommands:\n");
  for (const auto& command : SunreefTool::Commands()) {
    std::string head = std::string(command.name) + " " + command.usage;
    std::fprintf(out, "  %-44s %s\n", head.c_str(), command.summary);
  }
}

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
      !std::strcmp(argv[1], "help")) {
    // Without a command the help is an error, on stderr with exit 2; asked for, it goes to stdout
    // with exit 0.
    PrintHelp(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  if (!std::strcmp(argv[1], "--version")) {
    std::printf("sunreef-tool %s\n", SUNREEF_VERSION_TEXT);
    return 0;
  }
  // The command name must match exactly; its function gets the arguments after the name.
  for (const auto& command : SunreefTool::Commands()) {
    if (std::strcmp(command.name, argv[1]) == 0) {
      SunreefTool::Args args(argv + 2, argv + argc);
      return command.run(args);
    }
  }
  std::fprintf(stderr, "sunreef-tool: unknown command '%s' (see sunreef-tool --help)\n", argv[1]);
  return 2;
}
