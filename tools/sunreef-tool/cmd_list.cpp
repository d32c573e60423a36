// sunreef-tool list ARCHIVE: the members of a .lfp archive with their offsets and sizes.
#include <cstdio>
#include <string>

#include "engine/assets/Archive.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

int List(const SunreefTool::Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: sunreef-tool list ARCHIVE\n");
    return 2;
  }
  auto mapping = Lanternkit::TMappedFile::Map(args[0]);
  if (!mapping) {
    std::fprintf(stderr, "list: cannot read %s\n", args[0].c_str());
    return 1;
  }
  Lanternkit::TArchiveDirectory directory = Lanternkit::ReadArchiveDirectory(mapping->Bytes());
  if (!directory.hasMagic) {
    std::fprintf(stderr, "list: %s is not an archive (no LFPK header)\n", args[0].c_str());
    return 1;
  }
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
