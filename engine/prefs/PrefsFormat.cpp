/*
 * Encodes and decodes the chunked preferences file and derives its cipher key from a key text. The
 * reader walks the chunks while tracking the section being filled and the slot selected by the
 * last USER chunk. It checks each length before slicing and stops at the first bad chunk, keeping
 * what came before. The writer emits the same structure. MaxPrefsValueSize ties the limits checked
 * in TPrefs::Store to the reader's kMaxChunkPayload.
 */
#include "engine/prefs/PrefsFormat.h"

#include <cstring>

#include "engine/core/LittleEndian.h"

namespace Lanternkit {

namespace {

// Constants of the key derivation; every build that reads the same files must keep them.
constexpr char kKeyFiller = 'R';
constexpr char kKeySuffix[] = "s3f";
// 12 Base64 characters are three groups of 24 bits, which give 9 key bytes.
constexpr size_t kKeyTextLength = 12;

// Only the first 4 characters of tag are written; the length is written as little-endian 32 bits.
void AppendChunk(std::string& out, const char tag[5], std::string_view payload) {
  out.append(tag, 4);
  AppendLE32(out, static_cast<uint32_t>(payload.size()));
  out.append(payload);
}

// Base64 digit value; characters outside the alphabet count as 0.
unsigned Base64Value(char ch) {
  // This is the standard Base64 alphabet: 'A' is 0, 'a' is 26, '0' is 52.
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
  if (ch >= '0' && ch <= '9') return ch - '0' + 52;
  if (ch == '+') return 62;
  if (ch == '/') return 63;
  return 0;
}

std::string ToLower(std::string text) {
  for (char& ch : text)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return text;
}

}  // namespace

std::string PrefsKeyBytes(std::string_view keyText) {
  // Because the last 3 of the 12 characters are always overwritten, only the first 9 characters of
  // keyText affect the key. A 3-character text gets 6 filler characters before the suffix.
  std::string text(keyText.substr(0, kKeyTextLength));
  text.resize(kKeyTextLength, kKeyFiller);
  text.replace(kKeyTextLength - 3, 3, kKeySuffix);
  std::string key;
  for (size_t i = 0; i < kKeyTextLength; i += 4) {
    // Each 4 characters give 24 bits, which are split high byte first into 3 key bytes.
    uint32_t group = Base64Value(text[i]) << 18 | Base64Value(text[i + 1]) << 12 | Base64Value(text[i + 2]) << 6 |
                     Base64Value(text[i + 3]);
    key.push_back(static_cast<char>(group >> 16));
    key.push_back(static_cast<char>((group >> 8) & 0xff));
    key.push_back(static_cast<char>(group & 0xff));
  }
  return key;
}

TBlowfish PrefsCipher(std::string_view keyText) {
  std::string key = PrefsKeyBytes(keyText);
  TBlowfish cipher;
  cipher.SetKey(reinterpret_cast<const uint8_t*>(key.data()), key.size());
  return cipher;
}

size_t MaxPrefsValueSize(size_t keyLength) {
  // The payload 2 + key + NUL + value is padded by 1 to 8 bytes to a multiple of 8 that must not pass
  // kMaxChunkPayload, so it may hold at most kMaxChunkPayload - 1 bytes.
  size_t fixed = 2 + keyLength + 1;
  // Example for keyLength 5: fixed is 8 and the limit is 4194295. The record is then 4194303
  // bytes, which pads by 1 to exactly kMaxChunkPayload.
  return fixed >= kMaxChunkPayload ? 0 : kMaxChunkPayload - 1 - fixed;
}

TPrefsReadResult ReadPrefsChunks(std::string_view bytes, const TBlowfish& cipher) {
  TPrefsReadResult result;
  // Returns the sections read so far with complete still false.
  auto stop = [&](const char* why) {
    result.stop = why;
    return result;
  };
  // section stays null until the first IKEY. Each IKEY resets slot to 0, so a KVPR that directly
  // follows an IKEY fills the global slot.
  std::vector<TPrefsSlot>* section = nullptr;
  size_t slot = 0;
  size_t at = 0;
  std::string plain;
  while (at < bytes.size()) {
    // The checks compare against the remaining byte count, so at + 8 + length is formed only after
    // it is known to fit.
    if (bytes.size() - at < 8) return stop("a chunk header is cut short");
    std::string_view tag = bytes.substr(at, 4);
    uint32_t length = LoadLE32(bytes.data() + at + 4);
    if (length == 0 || length > kMaxChunkPayload) return stop("a chunk length is out of range");
    if (bytes.size() - at - 8 < length) return stop("a chunk is cut short");
    std::string_view payload = bytes.substr(at + 8, length);
    at += 8 + length;

    if (tag == "USER") {
      if (!section) return stop("a USER chunk comes before any IKEY");
      if (length != 2) return stop("a USER chunk has the wrong length");
      // USER payloads are not enciphered. Resizing here keeps an empty slot even when no KVPR
      // follows it.
      slot = LoadLE16(payload.data());
      if (slot > static_cast<size_t>(kMaxSlotIndex)) return stop("a USER slot index is too large");
      if (section->size() < slot + 1) section->resize(slot + 1);
      continue;
    }
    if (tag != "IKEY" && tag != "KVPR") return stop("an unknown chunk tag");
    if (tag == "KVPR" && !section) return stop("a KVPR chunk comes before any IKEY");
    // A wrong key or damaged bytes that leave an impossible padding count stop the read here.
    if (!cipher.Decipher(payload, plain)) return stop("a chunk does not decipher");
    if (tag == "IKEY") {
      size_t nul = plain.find('\0');
      // The name ends at its first NUL, or takes the whole text when there is none. Lower-casing
      // merges names that differ only in case.
      section = &result.sections[ToLower(plain.substr(0, nul))];
      slot = 0;
      continue;
    }
    // KVPR
    if (plain.size() < 2) return stop("a KVPR record is cut short");
    // m counts the key and its NUL. For example, with m = 4 the key is at bytes 2 to 4, the NUL at
    // byte 5, and the value from byte 6 on.
    size_t keyLength = LoadLE16(plain.data());
    if (keyLength < 1 || plain.size() < keyLength + 2 || plain[keyLength + 1] != '\0')
      return stop("a KVPR key is cut short");
    if (section->size() < slot + 1) section->resize(slot + 1);
    (*section)[slot][plain.substr(2, keyLength - 1)] = plain.substr(2 + keyLength);
  }
  // Empty input reads as complete with no sections; non-empty input needs at least one IKEY.
  if (result.sections.empty() && !bytes.empty()) return stop("no IKEY chunk");
  result.complete = true;
  return result;
}

std::string WritePrefsChunks(const TPrefsSections& sections, const std::string& current, const TBlowfish& cipher) {
  std::string out;
  // This leading IKEY only selects the current section, so the section exists on reading even when
  // it holds nothing. The section is then written again in its name order.
  AppendChunk(out, "IKEY", cipher.Encipher(current + std::string(1, '\0')));
  for (const auto& [name, slots] : sections) {
    AppendChunk(out, "IKEY", cipher.Encipher(name + std::string(1, '\0')));
    for (size_t i = 0; i < slots.size(); ++i) {
      std::string index;
      AppendLE16(index, static_cast<uint16_t>(i));
      // A USER chunk is written for every slot, even an empty one, so the number of slots survives
      // a save and load.
      AppendChunk(out, "USER", index);
      for (const auto& [key, value] : slots[i]) {
        std::string record;
        // This length field has the same meaning as m on reading, so the two sides agree.
        AppendLE16(record, static_cast<uint16_t>(key.size() + 1));
        record += key;
        record.push_back('\0');
        record += value;
        AppendChunk(out, "KVPR", cipher.Encipher(record));
      }
    }
  }
  return out;
}

}  // namespace Lanternkit
