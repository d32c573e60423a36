/*
 * Reads and writes "ZXML" files, a 12-byte header (magic, packed length, text length) followed by
 * a zlib stream. InflateZxml checks both header lengths against the file size, the cap and a
 * deflate ratio bound before it allocates anything. It then inflates in one Z_FINISH pass into a
 * buffer of exactly the declared size, and a spare byte catches streams that run longer.
 * CompressZxml writes the same layout with the lengths it measured.
 */
#include "engine/assets/Zxml.h"

#include <zlib.h>

#include <cstring>

#include "engine/core/LittleEndian.h"

namespace Lanternkit {

namespace {

// Stores the reason only when the caller passed somewhere to keep it, and returns false so callers
// can write `return Fail(...)`.
bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

}  // namespace

bool IsZxml(std::string_view bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "ZXML", 4) == 0; }

bool InflateZxml(std::string_view file, std::string& text, std::string* error) {
  text.clear();
  if (!IsZxml(file)) return Fail(error, "no ZXML magic");
  if (file.size() < kZxmlHeaderSize) return Fail(error, "truncated header");
  auto* header = reinterpret_cast<const unsigned char*>(file.data());
  uint32_t packedSize = LoadLE32(header + 4);
  uint32_t textSize = LoadLE32(header + 8);
  // The subtraction cannot underflow after the size check above, and comparing this way avoids
  // adding packedSize to the header size.
  if (packedSize > file.size() - kZxmlHeaderSize) return Fail(error, "compressed length beyond the end of the file");
  // Worked bound for the ratio check below: packedSize 10 allows at most 10*1032+64 = 10384
  // declared bytes, computed in 64 bits so the product cannot wrap.
  if (textSize > kZxmlMaxTextSize) return Fail(error, "uncompressed length over the limit");
  // Deflate expands at most about 1032 to 1: a larger declared length is a lie, refused before
  // anything is allocated for it.
  if (textSize > static_cast<uint64_t>(packedSize) * 1032 + 64)
    return Fail(error, "the compressed data does not inflate to the declared length");

  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return Fail(error, "zlib initialisation failed");
  text.resize(textSize);
  stream.next_in = const_cast<Bytef*>(header + kZxmlHeaderSize);
  stream.avail_in = packedSize;
  // One spare byte of output room tells a stream that is longer than declared from an exact one.
  unsigned char spare = 0;
  // With textSize 0 the spare byte is the only output room, so any byte produced makes total_out 1
  // and fails the length check.
  stream.next_out = textSize ? reinterpret_cast<Bytef*>(text.data()) : &spare;
  stream.avail_out = textSize ? textSize : 1;
  int status = inflate(&stream, Z_FINISH);
  // The buffer filled before the stream ended. A second call with the spare byte either ends the
  // stream (exact length) or writes one byte, making total_out textSize+1.
  if (status == Z_BUF_ERROR && stream.avail_out == 0 && textSize) {
    stream.next_out = &spare;
    stream.avail_out = 1;
    status = inflate(&stream, Z_FINISH);
  }
  uLong produced = stream.total_out;
  inflateEnd(&stream);
  if (status != Z_STREAM_END || produced != textSize) {
    // On failure, no partly inflated text is left behind.
    text.clear();
    return Fail(error, "the compressed data does not inflate to the declared length");
  }
  return true;
}

std::string CompressZxml(std::string_view text) {
  if (text.size() > kZxmlMaxTextSize) return {};
  // compressBound sizes the buffer for the worst case, and compress2 updates bound to the real
  // packed size used by the resize below.
  uLongf bound = compressBound(static_cast<uLong>(text.size()));
  std::string packed(bound, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &bound, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {};
  packed.resize(bound);
  std::string out = "ZXML";
  AppendLE32(out, static_cast<uint32_t>(packed.size()));
  AppendLE32(out, static_cast<uint32_t>(text.size()));
  out += packed;
  return out;
}

}  // namespace Lanternkit
