// The persistent key-value store of player profiles and options, saved as one enciphered file
// ("user:prefs.dat"). It keeps a global slot and numbered user slots per section; only the current
// section is read and written through this interface, every other section found in the file is kept.
//
// Keeping the player's data safe:
//  - Saves replace the file atomically (temporary file, flush, rename); the previous good file is kept
//    as prefs.dat.bak.
//  - A file that cannot be read completely (damaged, truncated, another key, the old text form) is
//    copied aside as prefs.dat.damaged (never replacing an earlier copy) before anything is written.
//    The store then starts from the backup when that reads completely, else from what could be read.
//    If no copy can be made, the store does not save during this run.
//  - The key comes from the setting "encryptionkey" and is never logged. The cipher only hides the
//    text from casual reading: store nothing secret here.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/prefs/PrefsFormat.h"

namespace Lanternkit {

class TPrefs {
 public:
  // Reads the key from "encryptionkey" (logs when it is empty and goes on with the empty text), then
  // loads the file. `section` is lower-cased.
  explicit TPrefs(bool writable, const TString& section = "unknown", const TString& fileName = "user:prefs.dat");

  // user -1 is the global slot, 0 and up the users.
  TString GetString(const TString& key, const TString& defaultValue, int user = -1) const;
  int GetInt(const TString& key, int defaultValue, int user = -1) const;
  // 0 when the user slot does not exist (or the value was copied), -1 when the key is absent, the
  // value's length when buffer is null or smaller than the value.
  int GetBinary(const TString& key, void* buffer, int size, int user = -1) const;

  // Store the value (text values with their NUL); with save, the whole file is written at once.
  // False when refused (user below -1 or above the file's limit, key or value too large) or when
  // the save failed.
  bool SetString(const TString& key, const TString& value, int user = -1, bool save = true);
  bool SetInt(const TString& key, int value, int user = -1, bool save = true);
  bool SetBinary(const TString& key, const void* data, int length, int user = -1, bool save = true);

  int GetUserCount() const;
  // Removes user slot `user` (0 <= user < GetUserCount()); higher users move down by one.
  bool RemoveUser(int user);

  // Writes the whole file when writable; true when written.
  bool Save();
  // Reads the file again, replacing what the store holds.
  void Load();

  bool IsWritable() const { return writable_; }
  const TString& SectionName() const { return current_; }
  // False after a load that met a damaged file.
  bool LoadedCompletely() const { return loadedCompletely_; }

  static constexpr int kMaxUser = kMaxSlotIndex - 1;

 private:
  const TPrefsSlot* Slot(int user) const;
  bool Store(const TString& key, std::string bytes, int user, bool save);

  TString current_;
  TString fileName_;
  bool writable_;
  bool loadedCompletely_ = true;
  bool fileIsGood_ = false;  // the file on disk may become the backup
  TBlowfish cipher_;
  TPrefsSections sections_;
};

}  // namespace Lanternkit
