// Little-endian integers in byte buffers: loads from memory the caller has checked, appends to
// output, and TByteReader, which checks every read of untrusted data against the bytes that remain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Lanternkit {

inline uint16_t LoadLE16(const void* at) {
  const auto* p = static_cast<const uint8_t*>(at);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t LoadLE32(const void* at) {
  const auto* p = static_cast<const uint8_t*>(at);
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

inline void AppendLE16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8));
}

inline void AppendLE32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Reads a byte buffer front to back. A read that would pass the end returns false and consumes
// nothing, so a caller can stop at the first failure without checking sizes itself.
class TByteReader {
 public:
  TByteReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0) {}
  explicit TByteReader(std::string_view bytes) : TByteReader(bytes.data(), bytes.size()) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return size_ - position_; }

  bool U8(uint8_t& value) {
    if (Remaining() < 1) return false;
    value = data_[position_++];
    return true;
  }
  bool U32(uint32_t& value) {
    if (Remaining() < 4) return false;
    value = LoadLE32(data_ + position_);
    position_ += 4;
    return true;
  }
  bool I32(int32_t& value) {
    uint32_t bits;
    if (!U32(bits)) return false;
    std::memcpy(&value, &bits, 4);
    return true;
  }
  bool F32(float& value) {
    uint32_t bits;
    if (!U32(bits)) return false;
    std::memcpy(&value, &bits, 4);
    return true;
  }
  bool Skip(size_t count) {
    if (Remaining() < count) return false;
    position_ += count;
    return true;
  }
  // The next `count` bytes, in place.
  bool Bytes(size_t count, std::string_view& bytes) {
    if (Remaining() < count) return false;
    bytes = std::string_view(reinterpret_cast<const char*>(data_ + position_), count);
    position_ += count;
    return true;
  }
  // What remains starts with `prefix` (nothing is consumed).
  bool LooksAt(std::string_view prefix) const {
    return Remaining() >= prefix.size() && std::memcmp(data_ + position_, prefix.data(), prefix.size()) == 0;
  }
  // Consumes `tag` when what remains starts with it.
  bool Tag(std::string_view tag) { return LooksAt(tag) && Skip(tag.size()); }
  // What remains is a start of `tag` cut off by the end of the data.
  bool EndsInsideTag(std::string_view tag) const {
    return Remaining() > 0 && Remaining() < tag.size() && std::memcmp(data_ + position_, tag.data(), Remaining()) == 0;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

}  // namespace Lanternkit
