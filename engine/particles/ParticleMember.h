// Member handles: a particle data member (or an external value) named by one 32-bit word, the signed
// base index in the low 16 bits and the size in the high 16 bits. Scripts hold them as light userdata.
#pragma once

#include <cstdint>

namespace Lanternkit {

struct TParticleMember {
  int base = 0;  // float index in the particle; -k names the k-th external value
  int size = 0;  // floats

  uint32_t Encode() const {
    return (static_cast<uint32_t>(size & 0xffff) << 16) | static_cast<uint16_t>(static_cast<int16_t>(base));
  }
  static TParticleMember Decode(uint32_t handle) {
    return {static_cast<int16_t>(handle & 0xffff), static_cast<int>(handle >> 16)};
  }
  void* ToPointer() const { return reinterpret_cast<void*>(static_cast<uintptr_t>(Encode())); }
  static TParticleMember FromPointer(const void* pointer) {
    return Decode(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)));
  }
};

}  // namespace Lanternkit
