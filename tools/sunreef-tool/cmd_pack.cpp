// sunreef-tool pack DIR OUT.lfp: an archive of every file under a folder, members in name order.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets/Archive.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

namespace fs = std::filesystem;

int Pack(const SunreefTool::Args& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: sunreef-tool pack DIR OUT.lfp\n");
    return 2;
  }
  const std::string& folder = args[0];
  const std::string& out = args[1];
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    std::fprintf(stderr, "pack: %s is not a folder\n", folder.c_str());
    return 1;
  }
  auto sources = Lanternkit::CollectArchiveSources(folder);
  // The archive may be written inside the folder it packs: never pack it into itself.
  std::erase_if(sources, [&](const Lanternkit::TArchiveSource& source) {
    std::error_code same;
    return fs::equivalent(source.diskPath, out, same);
  });
  std::string temporary = out + ".tmp";
  std::string error;
  if (!Lanternkit::WriteArchiveFile(temporary, sources, error)) {
    fs::remove(temporary, ec);
    std::fprintf(stderr, "pack: %s\n", error.c_str());
    return 1;
  }
  fs::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "pack: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("packed %zu files into %s\n", sources.size(), out.c_str());
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(pack, "pack", "DIR OUT.lfp", "archive every file under DIR into a .lfp archive", Pack);
