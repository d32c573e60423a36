/*
 * Implements the Blowfish key schedule, the block transforms and the padded ECB mode. SetKey
 * rebuilds the P and S tables. EncryptBlock and DecryptBlock then only read those tables through
 * F. The byte helpers turn each 8-byte block into two big-endian words and back.
 */
#include "engine/prefs/Blowfish.h"

#include <cstring>

#include "engine/prefs/BlowfishTables.h"

namespace Lanternkit {

namespace {

uint32_t LoadBE(const uint8_t* p) {
  // Big-endian: the bytes 01 02 03 04 give 0x01020304, and StoreBE writes them back in that order.
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

void StoreBE(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

}  // namespace

void TBlowfish::SetKey(const uint8_t* key, size_t length) {
  std::memcpy(p_, BlowfishTables::kInitialP, sizeof p_);
  std::memcpy(s_, BlowfishTables::kInitialS, sizeof s_);
  // A null or empty key stops after the reset, which leaves the same tables the default
  // constructor leaves.
  if (!key || length == 0) return;
  size_t at = 0;
  for (auto& word : p_) {
    uint32_t data = 0;
    for (int k = 0; k < 4; ++k) {
      // The key is cycled through: with a 9-byte key each of the 18 words takes 4 bytes, and the
      // index wraps after every 9 bytes.
      data = data << 8 | key[at];
      at = (at + 1) % length;
    }
    word ^= data;
  }
  uint32_t left = 0, right = 0;
  // The encryption chain starts from a zero block, and each output overwrites the next table
  // words. Later blocks therefore use the tables as replaced so far: 9 blocks fill P, then 512
  // blocks fill the four S-boxes.
  for (int i = 0; i < 18; i += 2) {
    EncryptBlock(left, right);
    p_[i] = left;
    p_[i + 1] = right;
  }
  for (auto& box : s_) {
    for (int i = 0; i < 256; i += 2) {
      EncryptBlock(left, right);
      box[i] = left;
      box[i + 1] = right;
    }
  }
}

void TBlowfish::EncryptBlock(uint32_t& left, uint32_t& right) const {
  uint32_t l = left, r = right;
  // Each pass runs two rounds with the halves' roles exchanged, so no swap is needed inside the
  // loop. The crossed final assignment undoes the last round's swap.
  for (int i = 0; i < 16; i += 2) {
    l ^= p_[i];
    r ^= F(l);
    r ^= p_[i + 1];
    l ^= F(r);
  }
  l ^= p_[16];
  r ^= p_[17];
  left = r;
  right = l;
}

void TBlowfish::DecryptBlock(uint32_t& left, uint32_t& right) const {
  uint32_t l = left, r = right;
  // These are the same rounds with P taken in reverse order, 17 down to 2, then 1 and 0 last.
  for (int i = 17; i > 1; i -= 2) {
    l ^= p_[i];
    r ^= F(l);
    r ^= p_[i - 1];
    l ^= F(r);
  }
  l ^= p_[1];
  r ^= p_[0];
  left = r;
  right = l;
}

void TBlowfish::EncryptBytes(uint8_t block[8]) const {
  uint32_t l = LoadBE(block), r = LoadBE(block + 4);
  EncryptBlock(l, r);
  StoreBE(block, l);
  StoreBE(block + 4, r);
}

void TBlowfish::DecryptBytes(uint8_t block[8]) const {
  uint32_t l = LoadBE(block), r = LoadBE(block + 4);
  DecryptBlock(l, r);
  StoreBE(block, l);
  StoreBE(block + 4, r);
}

std::string TBlowfish::Encipher(std::string_view plain) const {
  // pad is 1 to 8, never 0: 13 bytes get 3 bytes of value 3 (16 in all), and 16 bytes get 8 bytes
  // of value 8 (24).
  size_t pad = 8 - plain.size() % 8;
  std::string out(plain);
  out.append(pad, static_cast<char>(pad));
  for (size_t at = 0; at < out.size(); at += 8) EncryptBytes(reinterpret_cast<uint8_t*>(out.data() + at));
  return out;
}

bool TBlowfish::Decipher(std::string_view cipher, std::string& plain) const {
  plain.clear();
  if (cipher.empty() || cipher.size() % 8 != 0) return false;
  std::string out(cipher);
  for (size_t at = 0; at < out.size(); at += 8) DecryptBytes(reinterpret_cast<uint8_t*>(out.data() + at));
  auto pad = static_cast<unsigned char>(out.back());
  if (pad < 1 || pad > 8) return false;
  out.erase(out.size() - pad);
  plain = std::move(out);
  return true;
}

}  // namespace Lanternkit
