// "ZXML" compressed text files: the magic "ZXML", the compressed length and the uncompressed length
// (both unsigned 32-bit little-endian) and a zlib stream. Used for XML documents and string tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Lanternkit {

constexpr size_t kZxmlHeaderSize = 12;
// Larger declared texts are refused rather than allocated.
constexpr uint32_t kZxmlMaxTextSize = 64u * 1024 * 1024;

// True when the bytes start with the magic "ZXML".
bool IsZxml(std::string_view bytes);

// Inflates a whole "ZXML" file into text. False, with a short reason in `error`, when the header's
// lengths do not fit the file or the cap, or when the stream does not inflate to exactly the declared
// length.
bool InflateZxml(std::string_view fileBytes, std::string& text, std::string* error = nullptr);

// The "ZXML" file for a text (best compression). Empty for texts beyond the cap.
std::string CompressZxml(std::string_view text);

}  // namespace Lanternkit
