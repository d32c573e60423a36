// Fuzz harness: the archive table reader must never read outside the bytes it is given, and every
// member it accepts must lie inside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Lanternkit::TArchiveDirectory directory = Lanternkit::ReadArchiveDirectory(bytes);
  unsigned sum = 0;
  for (const auto& member : directory.members) {
    if (static_cast<uint64_t>(member.offset) + member.size > size || !Lanternkit::IsSafeMemberName(member.name))
      std::abort();
    for (char byte : bytes.substr(member.offset, member.size)) sum += static_cast<unsigned char>(byte);
  }
  return static_cast<int>(sum & 0);
}
