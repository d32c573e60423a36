// sunreef-tool prefs dump FILE | prefs check FILE: reads a preferences file with the game's key.
//   dump   prints every section, slot and value (text values as text, others as hex)
//   check  exit 0 when the file reads completely, 1 (with the reason) when it does not
#include <cstdio>
#include <string>

#include "engine/prefs/PrefsFormat.h"
#include "sunreef/GameSettings.h"
#include "tools/sunreef-tool/ToolCommand.h"
#include "tools/sunreef-tool/ToolFiles.h"

namespace {

constexpr uintmax_t kMaxFileSize = 64u << 20;

// Text values are printable bytes ended by their NUL.
bool IsText(const std::string& value) {
  if (value.empty() || value.back() != '\0') return false;
  for (size_t i = 0; i + 1 < value.size(); ++i) {
    auto byte = static_cast<unsigned char>(value[i]);
    if (byte < 32 && byte != '\t' && byte != '\n') return false;
  }
  return true;
}

std::string Hex(const std::string& value) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char byte : value) {
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 15]);
  }
  return out;
}

void Dump(const Lanternkit::TPrefsSections& sections) {
  for (const auto& [name, slots] : sections) {
    std::printf("section \"%s\"\n", name.c_str());
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      if (slot == 0)
        std::printf("  global\n");
      else
        std::printf("  user %zu\n", slot - 1);
      for (const auto& [key, value] : slots[slot]) {
        if (IsText(value))
          std::printf("    %s = \"%s\"\n", key.c_str(), value.c_str());
        else
          std::printf("    %s = [%zu bytes] %s\n", key.c_str(), value.size(), Hex(value).c_str());
      }
    }
  }
}

int Prefs(const SunreefTool::Args& args) {
  if (args.size() != 2 || (args[0] != "dump" && args[0] != "check")) {
    std::fprintf(stderr, "usage: sunreef-tool prefs dump FILE\n       sunreef-tool prefs check FILE\n");
    return 2;
  }
  std::string bytes;
  if (!SunreefTool::ReadDiskFile(args[1], bytes, kMaxFileSize)) {
    std::fprintf(stderr, "prefs: cannot read %s\n", args[1].c_str());
    return 1;
  }
  auto read = Lanternkit::ReadPrefsChunks(bytes, Lanternkit::PrefsCipher(KIV::Sunreef::kEncryptionKey));
  if (args[0] == "dump") Dump(read.sections);
  if (!read.complete) {
    std::fprintf(stderr, "prefs: %s does not read completely: %s\n", args[1].c_str(), read.stop.c_str());
    return 1;
  }
  if (args[0] == "check") std::printf("%s reads completely\n", args[1].c_str());
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(prefs, "prefs", "dump|check FILE", "print or check a preferences file (the game's key)", Prefs);
