// A 64-bit FNV-1a hash of the simulation's state, fed field by field. Two runs of one level with the
// same seed and input give the same hash; floats go in by their bits, so any drift shows.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace KIV::TimeManagement {

class TMHash {
 public:
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      value_ ^= bytes[i];
      value_ *= 1099511628211ull;
    }
  }
  void Add(int64_t v) { Add(&v, sizeof v); }
  void Add(uint64_t v) { Add(&v, sizeof v); }
  void Add(int v) { Add(static_cast<int64_t>(v)); }
  void Add(unsigned v) { Add(static_cast<uint64_t>(v)); }
  void Add(bool v) { Add(static_cast<int64_t>(v)); }
  void Add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Add(static_cast<uint64_t>(bits));
  }
  void Add(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Add(bits);
  }
  void Add(std::string_view text) {
    Add(static_cast<uint64_t>(text.size()));
    Add(text.data(), text.size());
  }
  void Add(const char* text) { Add(std::string_view(text ? text : "")); }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

}  // namespace KIV::TimeManagement
