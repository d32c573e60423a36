// sunreef-tool list ARCHIVE: the members of a .lfp archive with their offsets and sizes.
#include <cstdio>
#include <string>

#include "tools/sunreef-tool/ToolArchive.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

// Takes exactly one archive. Every member that was read is listed before the archive's problems go
// to standard error, and an incomplete directory gives exit code 1 even though members were
// listed.
int List(const SunreefTool::Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: sunreef-tool list ARCHIVE\n");
    return 2;
  }
  SunreefTool::OpenedArchive archive;
  if (!SunreefTool::OpenArchive("list", args[0], archive)) return 1;
  const Lanternkit::TArchiveDirectory& directory = archive.directory;
  std::printf("%10s %10s  %s\n", "offset", "size", "name");
  for (const auto& member : directory.members)
    std::printf("%10u %10u  %s\n", member.offset, member.size, member.name.c_str());
  for (const auto& problem : directory.problems) std::fprintf(stderr, "list: %s: %s\n", args[0].c_str(), problem.c_str());
  if (!directory.complete) {
    std::fprintf(stderr, "list: %s is damaged\n", args[0].c_str());
    return 1;
  }
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(list, "list", "ARCHIVE", "list the members of a .lfp archive (exit 1 when damaged)", List);
