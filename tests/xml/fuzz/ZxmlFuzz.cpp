// Fuzz harness: "ZXML" data. The input is everything after the magic: the two lengths and the stream.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/xml/XmlNode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = "ZXML";
  bytes.append(reinterpret_cast<const char*>(data), size);
  Lanternkit::TXmlNode document;
  document.LoadString(bytes);
  return 0;
}
