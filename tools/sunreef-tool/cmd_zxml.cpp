// sunreef-tool zxml IN OUT: compresses a text file into the "ZXML" form the engine reads.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/Zxml.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

int Zxml(const SunreefTool::Args& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: sunreef-tool zxml IN OUT\n");
    return 2;
  }
  std::error_code ec;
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
  std::ifstream in(args[0], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (Lanternkit::IsZxml(text.str())) {
    std::fprintf(stderr, "zxml: %s is already compressed\n", args[0].c_str());
    return 1;
  }
  std::string packed = Lanternkit::CompressZxml(text.str());
  std::string temporary = args[1] + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(packed.data(), static_cast<std::streamsize>(packed.size()));
    if (packed.empty() || !out.flush()) {
      std::fprintf(stderr, "zxml: cannot write %s\n", args[1].c_str());
      std::filesystem::remove(temporary, ec);
      return 1;
    }
  }
  std::filesystem::rename(temporary, args[1], ec);
  if (ec) {
    std::fprintf(stderr, "zxml: cannot write %s\n", args[1].c_str());
    return 1;
  }
  std::printf("%s: %zu bytes, compressed to %zu\n", args[1].c_str(), text.str().size(), packed.size());
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(zxml, "zxml", "IN OUT", "compress an XML file into the ZXML form", Zxml);
