// Turns fuzz bytes into a particle script that the loader accepts as Lua: members, particle counts,
// statements over nested expressions of every particle function and operator (with any argument
// count and a few unknown names), spawning and an Update. So the fuzzer spends its time in the
// compiler and the evaluators rather than in Lua's syntax checker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ParticleFuzz {

class ByteSource {
 public:
  ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return position_ >= size_; }
  uint8_t Next() { return position_ < size_ ? data_[position_++] : 0; }
  int Below(int n) { return n > 0 ? Next() % n : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

std::string GenerateParticleScript(ByteSource& bytes);

}  // namespace ParticleFuzz
