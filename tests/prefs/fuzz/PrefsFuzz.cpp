// Fuzz harness: the preferences reader over any chunk stream. What it reads completely must write
// back to a file that reads to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/PrefsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Lanternkit::TBlowfish cipher = Lanternkit::PrefsCipher("Zq8TmW2xLp4N");
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Lanternkit::TPrefsReadResult read = Lanternkit::ReadPrefsChunks(bytes, cipher);
  if (read.sections.empty()) return 0;
  std::string current = read.sections.begin()->first;
  std::string written = Lanternkit::WritePrefsChunks(read.sections, current, cipher);
  Lanternkit::TPrefsReadResult again = Lanternkit::ReadPrefsChunks(written, cipher);
  if (!again.complete || again.sections != read.sections) std::abort();
  return 0;
}
