// Fuzz harness: the XML reader over any text, and reading back what it writes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/xml/XmlNode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.substr(0, 4) == "ZXML") return 0;  // the compressed form has its own harness
  Lanternkit::TXmlNode document;
  document.LoadString(text);
  // Serialising indents by depth, so its output grows with depth times size: only small inputs go
  // round again, to keep the fuzzer fast.
  if (size > 2048) return 0;
  for (const auto& child : document.Children()) {
    Lanternkit::TXmlNode again;
    again.LoadString(child->ToText());
  }
  return 0;
}
