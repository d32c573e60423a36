// Blowfish (16 rounds, 32-bit words big-endian) in electronic-codebook mode, with the padding of the
// preferences file: c bytes of value c, c = 8 - (length mod 8), so the output is always longer.
// This hides the file's text from casual reading; it gives no integrity and no real secrecy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Lanternkit {

class TBlowfish {
 public:
  TBlowfish() { SetKey(nullptr, 0); }
  // Keys of 1 to 56 bytes; an empty key leaves the initial tables.
  void SetKey(const uint8_t* key, size_t length);

  void EncryptBlock(uint32_t& left, uint32_t& right) const;
  void DecryptBlock(uint32_t& left, uint32_t& right) const;
  // Single 8-byte blocks, big-endian words.
  void EncryptBytes(uint8_t block[8]) const;
  void DecryptBytes(uint8_t block[8]) const;

  // Pads and enciphers.
  std::string Encipher(std::string_view plain) const;
  // Deciphers and removes the padding; false (and `plain` empty) when the length is not a whole number
  // of blocks or the padding count is impossible.
  bool Decipher(std::string_view cipher, std::string& plain) const;

 private:
  uint32_t F(uint32_t x) const {
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xff]) ^ s_[2][(x >> 8) & 0xff]) + s_[3][x & 0xff];
  }
  uint32_t p_[18];
  uint32_t s_[4][256];
};

}  // namespace Lanternkit
