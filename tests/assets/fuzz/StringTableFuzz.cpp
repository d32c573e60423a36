// Fuzz harness: string-table files (plain and "ZXML") and GetString expansion of what they hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Lanternkit::TStringTable table;
  if (table.LoadBytes(bytes) <= 0) return 0;
  int expanded = 0;
  for (const auto& [label, text] : table.Strings()) {
    // Arguments that reference a label, a percent and plain text.
    table.GetString(label, {"%" + table.Strings().begin()->first + "%", "%%", "x"});
    if (++expanded == 64) break;
  }
  return 0;
}
