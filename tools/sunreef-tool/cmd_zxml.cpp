// sunreef-tool zxml IN OUT: compresses a text file into the "ZXML" form the engine reads.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets/Zxml.h"
#include "tools/sunreef-tool/ToolCommand.h"
#include "tools/sunreef-tool/ToolFiles.h"

namespace {

int Zxml(const SunreefTool::Args& args) {
  // Wrong arguments exit with 2, any other failure with 1.
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: sunreef-tool zxml IN OUT\n");
    return 2;
  }
  std::error_code ec;
  // The size is checked before reading, so a file over the engine's limit is refused with its own
  // message rather than as a read failure.
  auto size = std::filesystem::file_size(args[0], ec);
  if (ec) {
    std::fprintf(stderr, "zxml: cannot read %s\n", args[0].c_str());
    return 1;
  }
  if (size > Lanternkit::kZxmlMaxTextSize) {
    std::fprintf(stderr, "zxml: %s is larger than the engine reads (%u bytes)\n", args[0].c_str(),
                 Lanternkit::kZxmlMaxTextSize);
    return 1;
  }
  std::string text;
  if (!SunreefTool::ReadDiskFile(args[0], text, Lanternkit::kZxmlMaxTextSize)) {
    std::fprintf(stderr, "zxml: cannot read %s\n", args[0].c_str());
    return 1;
  }
  // Text already in ZXML form is refused rather than compressed twice.
  if (Lanternkit::IsZxml(text)) {
    std::fprintf(stderr, "zxml: %s is already compressed\n", args[0].c_str());
    return 1;
  }
  std::string packed = Lanternkit::CompressZxml(text);
  // An empty result from CompressZxml is treated like a failed write, so no empty OUT file is
  // written.
  if (packed.empty() || !SunreefTool::WriteDiskFile(args[1], packed)) {
    std::fprintf(stderr, "zxml: cannot write %s\n", args[1].c_str());
    return 1;
  }
  std::printf("%s: %zu bytes, compressed to %zu\n", args[1].c_str(), text.size(), packed.size());
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(zxml, "zxml", "IN OUT", "compress an XML file into the ZXML form", Zxml);
