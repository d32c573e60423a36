// The engine's virtual file system: logical names ("scripts/config.lua", "user:prefs.dat",
// "common:display.xml", "::raw/disk/path") resolved through the file index, and a small file
// abstraction with disk, archive-member and memory back ends.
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
  kFileReadText = 1,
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
std::string ResolvePath(const std::string& name, bool mustExist, TPathTrust trust = TPathTrust::Data);
bool FileExists(const std::string& name, TPathTrust trust = TPathTrust::Data);
// Null when the file cannot be opened.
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
bool DeleteFile(const std::string& name);
void RegisterMemoryFile(const std::string& name, const void* address, size_t size);
// Logical names in the index that start with the folder prefix ("user:", "fonts/").
void EnumerateFiles(const std::string& folder, const std::function<void(const std::string& name)>& visit);

// Convenience: the whole file. Text mode drops carriage returns. False when it cannot be read or is
// larger than maxBytes (then with a log line).
constexpr size_t kMaxWholeFileSize = 256u * 1024 * 1024;
bool ReadWholeFile(const std::string& name, std::string& bytes, bool textMode = false,
                   TPathTrust trust = TPathTrust::Data, size_t maxBytes = kMaxWholeFileSize);

// The index of logical names; built once at engine start.
class TFileIndex {
 public:
  static TFileIndex& Instance();

  struct Folders {
    std::string exeDir;     // the folder the "assets" folder and "::" paths are relative to
    std::string userDir;    // resolved user folder (created on demand)
    std::string commonDir;  // resolved common folder
    std::string desktopDir;
  };
  // Scans exeDir/assets (archives first, then loose files), then the user and common folders.
  void Build(const Folders& folders);
  const Folders& GetFolders() const { return folders_; }
  void Clear();

  // Lower-case logical name to physical name.
  void Insert(const std::string& logicalName, const std::string& physicalName);
  void Erase(const std::string& logicalName);
  // Empty when absent.
  std::string Lookup(const std::string& logicalName) const;
  size_t Size() const;
  void ForEach(const std::function<void(const std::string& logical, const std::string& physical)>& visit) const;

 private:
  TFileIndex() = default;
  Folders folders_;
  struct Impl;
  std::shared_ptr<Impl> impl_;
  Impl& GetImpl() const;
};

// Lower case with "/" separators: the key form of logical names.
std::string NormalizeLogicalName(std::string_view name);

}  // namespace Lanternkit
