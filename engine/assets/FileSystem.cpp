#include "engine/assets/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Lanternkit {

std::string NormalizeLogicalName(std::string_view name) {
  std::string out(name);
  for (char& ch : out) {
    if (ch == '\\') ch = '/';
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return out;
}

// --- back ends ---

namespace {

class TDiskFileData : public TFileData {
 public:
  ~TDiskFileData() override { Close(); }
  bool Open(const std::string& path, int mode) override {
    static const char* modes[] = {"rb", "rb", "wb", "wb", "ab", "ab"};
    if (mode < 0 || mode > 5) return false;
    text_ = mode == kFileReadText;
    file_ = std::fopen(path.c_str(), modes[mode]);
    return file_ != nullptr;
  }
  void Close() override {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }
  bool UngetChar() override { return file_ && lastByte_ >= 0 && std::ungetc(lastByte_, file_) != EOF; }
  bool Seek(long offset, int origin) override {
    static const int whence[] = {SEEK_CUR, SEEK_SET, SEEK_END};
    return file_ && origin >= 0 && origin <= 2 && std::fseek(file_, offset, whence[origin]) == 0;
  }
  long Size() override {
    if (!file_) return -1;
    long here = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    long size = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return size;
  }
  long Tell() override { return file_ ? std::ftell(file_) : -1; }
  long Read(void* buffer, long count) override {
    if (!file_ || count <= 0) return 0;
    long n = static_cast<long>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
    if (text_) n = DropCarriageReturns(static_cast<char*>(buffer), n, count);
    if (n > 0) lastByte_ = static_cast<unsigned char>(static_cast<char*>(buffer)[n - 1]);
    return n;
  }
  long Write(const void* buffer, long count) override {
    if (!file_ || count <= 0) return 0;
    return static_cast<long>(std::fwrite(buffer, 1, static_cast<size_t>(count), file_));
  }
  bool AtEnd() override { return !file_ || std::feof(file_); }

 private:
  // Text mode: carriage returns are dropped and the buffer topped up from the file.
  long DropCarriageReturns(char* buffer, long n, long capacity) {
    for (;;) {
      long kept = 0;
      for (long i = 0; i < n; ++i)
        if (buffer[i] != '\r') buffer[kept++] = buffer[i];
      if (kept == n || std::feof(file_)) return kept;
      long more = static_cast<long>(std::fread(buffer + kept, 1, static_cast<size_t>(capacity - kept), file_));
      if (more <= 0) return kept;
      n = kept + more;
    }
  }
  FILE* file_ = nullptr;
  bool text_ = false;
  int lastByte_ = -1;
};

// Read-only view of bytes held elsewhere (archive members, memory files).
class TMemoryFileData : public TFileData {
 public:
  TMemoryFileData(const uint8_t* base, long size) : base_(base), size_(size) {}
  bool Open(const std::string&, int mode) override {
    text_ = mode == kFileReadText;
    return mode == kFileReadBinary || mode == kFileReadText;
  }
  void Close() override {}
  bool UngetChar() override {
    if (position_ <= 0) return false;
    --position_;
    atEnd_ = false;
    return true;
  }
  bool Seek(long offset, int origin) override {
    long base = origin == kSeekStart ? 0 : origin == kSeekEnd ? size_ : position_;
    position_ = std::clamp(base + offset, 0L, size_);
    atEnd_ = false;
    return true;
  }
  long Size() override { return size_; }
  long Tell() override { return position_; }
  long Read(void* buffer, long count) override {
    auto* out = static_cast<uint8_t*>(buffer);
    long written = 0;
    while (written < count) {
      if (position_ >= size_) {
        atEnd_ = true;
        break;
      }
      uint8_t byte = base_[position_++];
      if (text_ && byte == '\r') continue;
      out[written++] = byte;
    }
    return written;
  }
  long Write(const void*, long) override { return 0; }
  bool AtEnd() override { return atEnd_; }

 private:
  const uint8_t* base_;
  long size_;
  long position_ = 0;
  bool text_ = false;
  bool atEnd_ = false;
};

bool IsReadMode(int mode) { return mode == kFileReadBinary || mode == kFileReadText; }

bool HasPrefix(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A relative name that stays inside its folder: no "..", no absolute path, no NUL.
bool IsContainedRelativeName(std::string_view rest) {
  if (rest.find('\0') != std::string_view::npos) return false;
  if (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) return false;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find_first_of("/\\", start);
    std::string_view part = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

bool Readable(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

// --- index ---

struct TFileIndex::Impl {
  std::map<std::string, std::string> entries;
};

TFileIndex& TFileIndex::Instance() {
  static TFileIndex index;
  return index;
}

TFileIndex::Impl& TFileIndex::GetImpl() const {
  if (!impl_) const_cast<TFileIndex*>(this)->impl_ = std::make_shared<Impl>();
  return *impl_;
}

void TFileIndex::Clear() { GetImpl().entries.clear(); }

void TFileIndex::Insert(const std::string& logical, const std::string& physical) {
  GetImpl().entries[NormalizeLogicalName(logical)] = physical;
}

void TFileIndex::Erase(const std::string& logical) { GetImpl().entries.erase(NormalizeLogicalName(logical)); }

std::string TFileIndex::Lookup(const std::string& logical) const {
  auto& entries = GetImpl().entries;
  auto it = entries.find(NormalizeLogicalName(logical));
  return it == entries.end() ? std::string() : it->second;
}

size_t TFileIndex::Size() const { return GetImpl().entries.size(); }

void TFileIndex::ForEach(const std::function<void(const std::string&, const std::string&)>& visit) const {
  for (auto& [logical, physical] : GetImpl().entries) visit(logical, physical);
}

static void ScanFolder(TFileIndex& index, const fs::path& folder, const std::string& logicalPrefix) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       it != end; it.increment(ec)) {
    if (ec) break;
    if (it->is_directory(ec) && it->path().filename() == ".svn") {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    std::string relative = fs::relative(it->path(), folder, ec).generic_string();
    if (ec) continue;
    index.Insert(logicalPrefix + relative, it->path().string());
  }
}

void TFileIndex::Build(const Folders& folders) {
  folders_ = folders;
  Clear();
  ScanFolder(*this, fs::path(folders.exeDir) / "assets", "");
  if (!folders.userDir.empty()) ScanFolder(*this, folders.userDir, "user:");
  if (!folders.commonDir.empty() && folders.commonDir != folders.userDir)
    ScanFolder(*this, folders.commonDir, "common:");
}

// --- resolution ---

std::string ResolvePath(const std::string& name, bool mustExist, TPathTrust trust) {
  if (name.empty() || name.find('\0') != std::string::npos) return {};
  auto& index = TFileIndex::Instance();
  std::string hit = index.Lookup(name);
  if (!hit.empty()) return hit;

  const auto& folders = index.GetFolders();
  if (HasPrefix(name, "::")) {
    if (trust != TPathTrust::Engine) return {};
    std::string path = name.substr(2);
    if (!path.empty() && path[0] != '/') path = folders.exeDir + path;
    return Readable(path) ? path : std::string();
  }
  struct Prefix {
    const char* text;
    const std::string* folder;
  } prefixes[] = {{"user:", &folders.userDir}, {"common:", &folders.commonDir}, {"desktop:", &folders.desktopDir}};
  for (auto& prefix : prefixes) {
    if (!HasPrefix(name, prefix.text)) continue;
    std::string rest = name.substr(std::strlen(prefix.text));
    if (prefix.folder->empty() || !IsContainedRelativeName(rest)) return {};
    std::string path = *prefix.folder + "/" + rest;
    if (mustExist && !Readable(path)) return {};
    return path;
  }
  if (HasPrefix(name, "assets/") || HasPrefix(name, "assets\\")) return ResolvePath(name.substr(7), mustExist, trust);
  return {};
}

bool FileExists(const std::string& name, TPathTrust trust) { return !ResolvePath(name, true, trust).empty(); }

TFile* OpenFile(const std::string& name, int mode, TPathTrust trust) {
  if (mode < 0 || mode > 5) return nullptr;
  std::string physical = ResolvePath(name, IsReadMode(mode), trust);
  if (physical.empty()) return nullptr;
  std::unique_ptr<TFileData> data;
  if (physical[0] == '&') {
    unsigned long address = 0, size = 0;
    if (std::sscanf(physical.c_str(), "&%lu,%lu", &address, &size) != 2) return nullptr;
    data = std::make_unique<TMemoryFileData>(reinterpret_cast<const uint8_t*>(address), static_cast<long>(size));
  } else {
    if (!IsReadMode(mode)) {
      std::error_code ec;
      fs::create_directories(fs::path(physical).parent_path(), ec);
    }
    data = std::make_unique<TDiskFileData>();
  }
  if (!data->Open(physical, mode)) return nullptr;
  return new TFile(std::move(data));
}

void TFileCloser::operator()(TFile* file) const { CloseFile(file); }

TFilePtr OpenFilePtr(const std::string& name, int mode, TPathTrust trust) {
  return TFilePtr(OpenFile(name, mode, trust));
}

void CloseFile(TFile* file) {
  if (!file) return;
  if (file->Data()) file->Data()->Close();
  delete file;
}

long ReadFile(TFile* file, void* buffer, long count) {
  return file && file->Data() ? file->Data()->Read(buffer, count) : 0;
}
long WriteFile(TFile* file, const void* buffer, long count) {
  return file && file->Data() ? file->Data()->Write(buffer, count) : 0;
}
bool SeekFile(TFile* file, long offset, int origin) { return file && file->Data() && file->Data()->Seek(offset, origin); }
long TellFile(TFile* file) { return file && file->Data() ? file->Data()->Tell() : -1; }
long FileSize(TFile* file) { return file && file->Data() ? file->Data()->Size() : 0; }
int GetChar(TFile* file) {
  unsigned char byte;
  return ReadFile(file, &byte, 1) == 1 ? byte : -1;
}
bool UngetChar(TFile* file) { return file && file->Data() && file->Data()->UngetChar(); }
bool AtEnd(TFile* file) { return !file || !file->Data() || file->Data()->AtEnd(); }

bool DeleteFile(const std::string& name) {
  if (!(HasPrefix(name, "user:") || HasPrefix(name, "common:")) || name.find("..") != std::string::npos) return false;
  std::string physical = ResolvePath(name, true);
  if (physical.empty()) return false;
  std::error_code ec;
  bool removed = fs::remove(physical, ec);
  TFileIndex::Instance().Erase(name);
  return removed;
}

void RegisterMemoryFile(const std::string& name, const void* address, size_t size) {
  if (!address) {
    TFileIndex::Instance().Erase(name);
    return;
  }
  char physical[64];
  std::snprintf(physical, sizeof physical, "&%lu,%lu", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(address)),
                static_cast<unsigned long>(size));
  TFileIndex::Instance().Insert(name, physical);
}

void EnumerateFiles(const std::string& folder, const std::function<void(const std::string&)>& visit) {
  std::string prefix = NormalizeLogicalName(folder);
  TFileIndex::Instance().ForEach([&](const std::string& logical, const std::string&) {
    if (HasPrefix(logical, prefix)) visit(logical);
  });
}

bool ReadWholeFile(const std::string& name, std::string& bytes, bool textMode, TPathTrust trust, size_t maxBytes) {
  bytes.clear();
  TFilePtr file = OpenFilePtr(name, textMode ? kFileReadText : kFileReadBinary, trust);
  if (!file) return false;
  long size = FileSize(file.get());
  if (size > 0 && static_cast<unsigned long>(size) > maxBytes) {
    LogPrintf("File %s is too large to read (%ld bytes)", name.c_str(), size);
    return false;
  }
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  char buffer[65536];
  for (;;) {
    long n = ReadFile(file.get(), buffer, sizeof buffer);
    if (n <= 0) break;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      LogPrintf("File %s is too large to read", name.c_str());
      bytes.clear();
      return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace Lanternkit
