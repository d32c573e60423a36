// The engine's virtual file system: logical names ("scripts/config.lua", "user:prefs.dat",
// "common:display.xml") resolved through the file index, and a small file abstraction with disk,
// archive-member and memory back ends.
//
// Logical names are case-insensitive and use "/" ("\\" is accepted and turned into "/"). The index is
// built once at start from the "assets" folder (".lfp" archives first, then loose files, which replace
// archive members of the same name), then the user folder ("user:") and the common folder ("common:").
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternkit {

enum TFileMode : int {
  kFileReadBinary = 0,
  kFileReadText = 1,  // drops carriage returns
  kFileWriteBinary = 2,
  kFileWriteText = 3,
  kFileAppendBinary = 4,
  kFileAppendText = 5,
};

enum TSeekOrigin : int { kSeekCurrent = 0, kSeekStart = 1, kSeekEnd = 2 };

// Back end of an open file.
class TFileData {
 public:
  virtual ~TFileData() = default;
  virtual bool Open(const std::string& physicalName, int mode) = 0;
  virtual void Close() = 0;
  virtual bool UngetChar() = 0;
  virtual bool Seek(long offset, int origin) = 0;
  virtual long Size() = 0;
  virtual long Tell() = 0;
  virtual long Read(void* buffer, long count) = 0;
  virtual long Write(const void* buffer, long count) = 0;
  virtual bool AtEnd() = 0;
};

// A handle owning one back end.
class TFile {
 public:
  explicit TFile(std::unique_ptr<TFileData> data) : data_(std::move(data)) {}
  TFileData* Data() const { return data_.get(); }

 private:
  std::unique_ptr<TFileData> data_;
};

struct TFileCloser {
  void operator()(TFile* file) const;
};
using TFilePtr = std::unique_ptr<TFile, TFileCloser>;

// Who chose a name. Names that come from scripts and data files (TPathTrust::Data, the default of
// every call below) stay inside their folders: "user:", "common:" and "desktop:" names with "..", an
// absolute path or a NUL byte are refused, and "::" raw disk paths are refused. Only the engine's own
// calls with names it built itself (settings.xml, final.txt, archives) pass TPathTrust::Engine, which
// also resolves "::path" as a disk path relative to the executable's folder.
enum class TPathTrust { Data, Engine };

// Logical to physical name; empty when it cannot be resolved (or would leave its folder).
// Physical names read "path" for disk files, "@slot:offset,size" for archive members and
// "&address,size" for memory files; they are for display only (OpenFile never parses them).
std::string ResolvePath(const std::string& name, bool mustExist, TPathTrust trust = TPathTrust::Data);
bool FileExists(const std::string& name, TPathTrust trust = TPathTrust::Data);
// Null when the file cannot be opened. Archive members and memory files open only for reading. Write
// modes on "user:" and "common:" names create the missing folders and enter the file in the index.
TFile* OpenFile(const std::string& name, int mode = kFileReadText, TPathTrust trust = TPathTrust::Data);
TFilePtr OpenFilePtr(const std::string& name, int mode = kFileReadText, TPathTrust trust = TPathTrust::Data);
void CloseFile(TFile* file);
long ReadFile(TFile* file, void* buffer, long count);
long WriteFile(TFile* file, const void* buffer, long count);
bool SeekFile(TFile* file, long offset, int origin);
long TellFile(TFile* file);
long FileSize(TFile* file);
int GetChar(TFile* file);  // one byte, or -1 at the end
bool UngetChar(TFile* file);
bool AtEnd(TFile* file);
// Only "user:" and "common:" disk files, never names with "..". Removes the file and its index entry.
bool DeleteFile(const std::string& name);
// The bytes must stay valid while registered; a null address removes the name.
void RegisterMemoryFile(const std::string& name, const void* address, size_t size);
// Logical names in the index that start with the folder prefix ("user:", "fonts/"), in name order.
void EnumerateFiles(const std::string& folder, const std::function<void(const std::string& name)>& visit);

// Convenience: the whole file. Text mode drops carriage returns. False when it cannot be read or is
// larger than maxBytes (then with a log line).
constexpr size_t kMaxWholeFileSize = 256u * 1024 * 1024;
bool ReadWholeFile(const std::string& name, std::string& bytes, bool textMode = false,
                   TPathTrust trust = TPathTrust::Data, size_t maxBytes = kMaxWholeFileSize);

// Replaces a "user:" or "common:" disk file so that a crash at any moment leaves either the old or the
// new content: the bytes go to a temporary file in the same folder, are flushed to disk and renamed
// over the old file. With keepBackup, the old file first becomes name + ".bak" (replacing an older
// backup). False, with a log line, when any step fails; the old file is then untouched.
bool ReplaceFileAtomically(const std::string& name, std::string_view bytes, bool keepBackup);
// Copies a "user:"/"common:" disk file to a new name in the same folder without replacing anything
// there: name + suffix, or name + suffix + ".1" ... ".15" when taken. Returns the logical name of the
// copy, or empty (with a log line) when no copy could be made.
std::string KeepCopyAside(const std::string& name, const std::string& suffix);

// Where a logical name lives.
struct TFileLocation {
  enum Kind { kNone, kDisk, kArchive, kMemory } kind = kNone;
  std::string path;               // disk
  int archive = -1;               // archive slot
  uint64_t offset = 0;            // archive member
  uint64_t size = 0;              // archive member, memory block
  const void* address = nullptr;  // memory block

  std::string ToString() const;
};

// The index of logical names; built once at engine start.
class TFileIndex {
 public:
  static TFileIndex& Instance();

  struct Folders {
    std::string exeDir;     // the folder the "assets" folder and "::" paths are relative to
    std::string userDir;    // resolved user folder (created on demand)
    std::string commonDir;  // resolved common folder
    std::string desktopDir;
    bool firstPeek = false;  // read the excluded names from "firstpeek.txt" instead of "final.txt"
  };
  // Registers the built-in cursor, reads the excluded names, indexes exeDir/assets (archives first,
  // then loose files), then the user and common folders (unless the setting "activex" is "1").
  void Build(const Folders& folders);
  const Folders& GetFolders() const { return folders_; }
  // Forgets every entry, the excluded names and the folders.
  void Clear();

  // Adds a disk file under the lower-case logical name.
  void Insert(const std::string& logicalName, const std::string& diskPath);
  void InsertLocation(const std::string& logicalName, const TFileLocation& location);
  void Erase(const std::string& logicalName);
  // Physical name for display; empty when absent.
  std::string Lookup(const std::string& logicalName) const;
  // Null when absent; valid until the index changes.
  const TFileLocation* Find(std::string_view logicalName) const;
  size_t Size() const;
  // Logical names that start with the (normalised) prefix, in name order.
  std::vector<std::string> NamesUnder(std::string_view prefix) const;
  void ForEach(const std::function<void(const std::string& logical, const std::string& physical)>& visit) const;

  // The excluded-files set: whitespace-separated names; "-*" clears the set.
  void AddExcludedNames(std::string_view text);
  bool IsExcluded(std::string_view name) const;

 private:
  TFileIndex() = default;
  void IndexArchives(const std::string& assetsDir);
  void ScanFolder(const std::string& folder, const std::string& logicalPrefix, const std::string& exePrefix);

  Folders folders_;
  struct Impl;
  std::shared_ptr<Impl> impl_;
  Impl& GetImpl() const;
};

// Lower case with "/" separators: the key form of logical names.
std::string NormalizeLogicalName(std::string_view name);

}  // namespace Lanternkit
