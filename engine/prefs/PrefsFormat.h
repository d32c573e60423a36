// The preferences file: a sequence of chunks {4-character tag, uint32 little-endian payload length n,
// payload}, n from 1 to kMaxChunkPayload when read.
//   "IKEY"  enciphered: a section name and a NUL byte; selects the section the next chunks fill
//   "USER"  plain, n = 2: uint16 slot index (0 = global values, k + 1 = user k), at most kMaxSlotIndex
//   "KVPR"  enciphered: uint16 m, the key and its NUL (m bytes), then the value bytes
// Written: "IKEY" of the current section, then each section in name order with its "IKEY" and, per
// slot, "USER" and one "KVPR" per key in key order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Blowfish.h"

namespace Lanternkit {

constexpr uint32_t kMaxChunkPayload = 4194304;
constexpr int kMaxSlotIndex = 1024;

using TPrefsSlot = std::map<std::string, std::string>;  // key to value bytes
using TPrefsSections = std::map<std::string, std::vector<TPrefsSlot>>;

struct TPrefsReadResult {
  TPrefsSections sections;
  bool complete = false;  // the whole file was read
  std::string stop;       // why reading stopped early
};

// Reads what it can; everything before the first bad chunk is kept.
TPrefsReadResult ReadPrefsChunks(std::string_view bytes, const TBlowfish& cipher);
// The file's bytes. Sections are written in name order, led by an "IKEY" naming `current`.
std::string WritePrefsChunks(const TPrefsSections& sections, const std::string& current, const TBlowfish& cipher);

// The cipher key of a key text: brought to 12 characters (a short text padded with the filler, a long
// one cut), its last 3 characters replaced by the program's suffix, then Base64-decoded into 9 bytes.
std::string PrefsKeyBytes(std::string_view keyText);
TBlowfish PrefsCipher(std::string_view keyText);

// Largest value that still fits one chunk with its key.
size_t MaxPrefsValueSize(size_t keyLength);

}  // namespace Lanternkit
