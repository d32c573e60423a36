/*
 * Keeps the whole preferences file in memory as sections, each a vector of slots, and serves reads
 * and writes from the current section only. Slot index 0 holds the global values and index k + 1
 * holds user k, so every public user number is shifted by one. The constructor derives the cipher
 * before Load runs. Load sets loadedCompletely_ and fileIsGood_, and Save reads fileIsGood_ to
 * decide whether the file on disk may become the backup.
 */
#include "engine/prefs/Prefs.h"

#include <cstring>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Settings.h"

namespace Lanternkit {

namespace {

// This 64 MiB cap is passed to every ReadWholeFile call here, for both the file and its backup.
constexpr size_t kMaxPrefsFileSize = 64u * 1024 * 1024;

// ASCII-only lower-casing; other bytes pass unchanged.
TString ToLower(TString text) {
  for (char& ch : text)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return text;
}

}  // namespace

// An empty section name becomes "unknown". cipher_ must be set before Load, which deciphers with
// it.
TPrefs::TPrefs(bool writable, const TString& section, const TString& fileName)
    : current_(ToLower(section.empty() ? TString("unknown") : section)), fileName_(fileName), writable_(writable) {
  TString key = GetSetting("encryptionkey");
  if (key.empty()) LogMessage("ERROR: No encryption key set before TPrefs construction!");
  cipher_ = PrefsCipher(key);
  Load();
}

// A missing file leaves the store complete and empty but not good, so the first save has no
// earlier file to keep as a backup.
void TPrefs::Load() {
  sections_.clear();
  loadedCompletely_ = true;
  fileIsGood_ = false;
  std::string bytes;
  if (!FileExists(fileName_) || !ReadWholeFile(fileName_, bytes, false, TPathTrust::Data, kMaxPrefsFileSize)) {
    if (FileExists(fileName_)) {
      loadedCompletely_ = false;
      LogPrintf("Preferences file %s cannot be read", fileName_.c_str());
    }
  } else if (bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == '>') {
    loadedCompletely_ = false;
    LogPrintf("Preferences file %s is in the old text form; starting empty", fileName_.c_str());
  } else {
    // A partial read keeps every section read before the bad chunk.
    TPrefsReadResult read = ReadPrefsChunks(bytes, cipher_);
    sections_ = std::move(read.sections);
    loadedCompletely_ = read.complete;
    fileIsGood_ = read.complete;
    if (!read.complete) LogPrintf("Preferences file %s is damaged: %s", fileName_.c_str(), read.stop.c_str());
  }
  // operator[] creates an empty slot vector, so the current section exists even in an empty store.
  sections_[current_];  // the current section always exists
  if (loadedCompletely_) return;

  // Keep the unreadable file before any save can replace it (a read-only store never replaces it).
  if (writable_ && FileExists(fileName_) && KeepCopyAside(fileName_, ".damaged").empty()) {
    writable_ = false;
    LogPrintf("Preferences will not be saved in this run, so that %s is not lost", fileName_.c_str());
  }
  std::string backup;
  // The backup replaces the partial read only when it reads completely and holds at least one
  // section; otherwise what was read from the damaged file stays.
  if (FileExists(fileName_ + ".bak") &&
      ReadWholeFile(fileName_ + ".bak", backup, false, TPathTrust::Data, kMaxPrefsFileSize)) {
    TPrefsReadResult read = ReadPrefsChunks(backup, cipher_);
    if (read.complete && !read.sections.empty()) {
      LogPrintf("Preferences restored from the backup %s.bak", fileName_.c_str());
      sections_ = std::move(read.sections);
      sections_[current_];
    }
  }
}

bool TPrefs::Save() {
  if (!writable_) return false;
  // The whole map is written each time. fileIsGood_ becomes true only after a successful write.
  if (!ReplaceFileAtomically(fileName_, WritePrefsChunks(sections_, current_, cipher_), fileIsGood_)) return false;
  fileIsGood_ = true;
  return true;
}

const TPrefsSlot* TPrefs::Slot(int user) const {
  // Values below -1 are rejected here, so user + 1 is never negative when it is cast to size_t.
  // For example, user 2 needs at least 4 slots.
  if (user < -1) return nullptr;
  auto section = sections_.find(current_);
  if (section == sections_.end() || static_cast<size_t>(user + 1) >= section->second.size()) return nullptr;
  return &section->second[user + 1];
}

TString TPrefs::GetString(const TString& key, const TString& defaultValue, int user) const {
  const TPrefsSlot* slot = Slot(user);
  if (!slot) return defaultValue;
  auto it = slot->find(key);
  if (it == slot->end()) return defaultValue;
  // Stored text carries a trailing NUL. c_str() cuts at the first NUL, so a binary value with
  // embedded zeros comes back truncated.
  return TString(it->second.c_str());  // text ends at its NUL
}

int TPrefs::GetInt(const TString& key, int defaultValue, int user) const {
  // The default goes through text and is parsed back, so a missing key yields defaultValue itself.
  return TextToInt(GetString(key, std::to_string(defaultValue), user).c_str());
}

int TPrefs::GetBinary(const TString& key, void* buffer, int size, int user) const {
  const TPrefsSlot* slot = Slot(user);
  if (!slot) return 0;
  auto it = slot->find(key);
  if (it == slot->end()) return -1;
  int length = static_cast<int>(it->second.size());
  // Example: a 10-byte value with size 8 returns 10 and copies nothing, so callers can size their
  // buffer and call again.
  if (!buffer || size < length) return length;
  std::memcpy(buffer, it->second.data(), it->second.size());
  return 0;
}

bool TPrefs::Store(const TString& key, std::string bytes, int user, bool save) {
  if (user < -1 || user > kMaxUser) {
    LogPrintf("Preferences: user %d is out of range; %s not stored", user, key.c_str());
    return false;
  }
  // The key's length plus its NUL is written as a uint16, hence the limit. MaxPrefsValueSize keeps
  // the enciphered record within one chunk.
  if (key.size() >= 0xffff || bytes.size() > MaxPrefsValueSize(key.size())) {
    LogPrintf("Preferences: value of %.64s is too large; not stored", key.c_str());
    return false;
  }
  auto& slots = sections_[current_];
  // Growing the vector fills any gap with empty slots: storing for user 3 in an empty section
  // gives 5 slots, and users 0 to 2 stay empty.
  if (slots.size() < static_cast<size_t>(user + 2)) slots.resize(user + 2);
  slots[user + 1][key] = std::move(bytes);
  // Without save this returns true and changes memory only.
  return !save || Save();
}

bool TPrefs::SetString(const TString& key, const TString& value, int user, bool save) {
  std::string bytes = value;
  bytes.push_back('\0');
  return Store(key, std::move(bytes), user, save);
}

bool TPrefs::SetInt(const TString& key, int value, int user, bool save) {
  return SetString(key, std::to_string(value), user, save);
}

bool TPrefs::SetBinary(const TString& key, const void* data, int length, int user, bool save) {
  if (length < 0 || (!data && length > 0)) return false;
  // A null data pointer is allowed only with length 0; the empty literal then serves as the source
  // of zero bytes.
  return Store(key, std::string(static_cast<const char*>(data ? data : ""), static_cast<size_t>(length)), user, save);
}

int TPrefs::GetUserCount() const {
  auto section = sections_.find(current_);
  if (section == sections_.end() || section->second.empty()) return 0;
  // Slot 0 is the global slot, so it is not counted.
  return static_cast<int>(section->second.size() - 1);
}

bool TPrefs::RemoveUser(int user) {
  if (user < 0 || user >= GetUserCount()) return false;
  auto& slots = sections_[current_];
  // Later users move down by one index. Nothing is written until the next Save.
  slots.erase(slots.begin() + user + 1);
  return true;
}

}  // namespace Lanternkit
