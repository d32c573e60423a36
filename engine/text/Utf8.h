// UTF-8 decoding for text layout.
#pragma once

#include <cstdint>
#include <string_view>

namespace Lanternkit {

inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Decodes the character that starts at text[pos] (pos < text.size()) and stores its byte length
// (at least 1). A malformed or truncated sequence gives U+FFFD and a length of one byte, so a scan
// always moves forward.
inline uint32_t DecodeUtf8(std::string_view text, size_t pos, int& length) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(pos);
  length = 1;
  if (lead < 0x80) return lead;
  int extra;
  uint32_t cp, minimum;
  if (lead >= 0xC2 && lead <= 0xDF) extra = 1, cp = lead & 0x1F, minimum = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) extra = 2, cp = lead & 0x0F, minimum = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) extra = 3, cp = lead & 0x07, minimum = 0x10000;
  else return kReplacementCharacter;
  if (pos + extra >= text.size()) return kReplacementCharacter;
  for (int i = 1; i <= extra; ++i) {
    uint8_t next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementCharacter;
  length = extra + 1;
  return cp;
}

}  // namespace Lanternkit
