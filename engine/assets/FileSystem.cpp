// Resolution of logical names and the file functions over the back ends.
#include "engine/assets/FileSystem.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/assets/FileData.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Lanternkit {

namespace {

// Append modes count as writes, so only the two read modes require the file to exist during
// resolution.
bool IsReadMode(int mode) { return mode == kFileReadBinary || mode == kFileReadText; }

// Case-sensitive; used only for the "::" marker.
bool HasPrefix(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Prefixes of logical names ignore case like the rest of the name ("USER:", "Assets/").
bool HasPrefixIgnoringCase(std::string_view s, std::string_view lowerPrefix) {
  // Only s is folded, so lowerPrefix must already be lower case, as every caller's literal is.
  if (s.size() < lowerPrefix.size()) return false;
  for (size_t i = 0; i < lowerPrefix.size(); ++i) {
    char ch = s[i];
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (ch != lowerPrefix[i]) return false;
  }
  return true;
}

std::string WithSlashes(std::string name) {
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  return name;
}

// A relative name that stays inside its folder: not empty, no "..", no absolute path, no NUL.
bool IsContainedRelativeName(std::string_view rest) {
  // Rejects "", absolute names such as "/etc/x", and any name with an embedded NUL.
  if (rest.empty() || rest.front() == '/' || rest.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  for (;;) {
    size_t end = rest.find('/', start);
    // Each component between slashes is compared with ".." exactly. "a/../b" and "a/.." fail,
    // while "a..b" passes, and so do empty components as in "a//b".
    if (rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool IsReadableFile(const std::string& path) {
  std::error_code ec;
  // The file must be a regular file that access() reports readable for the process's real user and
  // group IDs.
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), R_OK) == 0;
}

// Existing names for a resolution with mustExist: readable and writable regular files.
bool IsUsableFile(const std::string& path) { return IsReadableFile(path) && ::access(path.c_str(), W_OK) == 0; }

// The path under folder whose components match rest ignoring case; empty when there is none.
// Names saved under one spelling are found under another, as on the game's original file systems.
std::string FindIgnoringCase(const std::string& folder, std::string_view rest) {
  fs::path current(folder);
  size_t start = 0;
  for (;;) {
    size_t end = rest.find('/', start);
    std::string part(rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // part holds no slash, so normalising it only folds case.
    std::string wanted = NormalizeLogicalName(part);
    std::error_code ec;
    fs::path exact = current / part;
    // The exact spelling is tried first. Only when it is absent is the folder listed, and the
    // first entry in listing order whose normalised name matches wins.
    if (fs::exists(exact, ec)) {
      current = exact;
    } else {
      bool found = false;
      for (fs::directory_iterator it(current, ec), stop; !ec && it != stop; it.increment(ec)) {
        if (NormalizeLogicalName(it->path().filename().string()) == wanted) {
          current = it->path();
          found = true;
          break;
        }
      }
      // Any component without a match, or a folder that cannot be listed, gives an empty result.
      if (!found) return {};
    }
    // The final component is not checked to be a file here; callers test the result with
    // IsUsableFile.
    if (end == std::string_view::npos) return current.string();
    start = end + 1;
  }
}

// Pairs a prefix's text with a pointer to the Folders member holding its folder, so one loop
// handles every prefix.
struct TFolderPrefix {
  const char* text;
  std::string TFileIndex::Folders::*folder;
};
// Checked in order; the first prefix that matches decides the outcome, success or failure.
constexpr TFolderPrefix kFolderPrefixes[] = {{"user:", &TFileIndex::Folders::userDir},
                                             {"common:", &TFileIndex::Folders::commonDir},
                                             {"desktop:", &TFileIndex::Folders::desktopDir}};

// The answer of a resolution: an index entry (valid until the index changes) or a location of its own.
struct TResolved {
  // Borrowed: points into the index.
  const TFileLocation* indexed = nullptr;
  // Owned: built for names that are not index entries.
  std::optional<TFileLocation> own;

  explicit operator bool() const { return indexed || own; }
  // Requires a non-empty result, that is, operator bool must be true.
  const TFileLocation& operator*() const { return indexed ? *indexed : *own; }
  const TFileLocation* operator->() const { return &**this; }
};

TResolved DiskLocation(std::string path) {
  TResolved resolved;
  resolved.own.emplace();
  resolved.own->kind = TFileLocation::kDisk;
  resolved.own->path = std::move(path);
  return resolved;
}

TResolved ResolveLocation(std::string_view rawName, bool mustExist, TPathTrust trust) {
  // Empty names and names containing a NUL byte never resolve.
  if (rawName.empty() || rawName.find('\0') != std::string_view::npos) return {};
  auto& index = TFileIndex::Instance();
  // The index is tried first with the raw name, since Find normalises it. An indexed name
  // therefore resolves before any trust, exclusion or existence check.
  if (const TFileLocation* hit = index.Find(rawName)) return {hit, std::nullopt};

  const std::string name = WithSlashes(std::string(rawName));
  const auto& folders = index.GetFolders();
  if (HasPrefix(name, "::")) {
    // "::" names bypass the index and the folder rules, so they are accepted only with Engine
    // trust.
    if (trust != TPathTrust::Engine) return {};
    std::string path = name.substr(2);
    if (path.empty()) return {};
    // A relative path is appended directly to exeDir, so "::final.txt" becomes exeDir +
    // "final.txt".
    if (path.front() != '/') path = folders.exeDir + path;
    // A "::" file must exist and be readable, whatever mustExist says.
    if (IsReadableFile(path)) return DiskLocation(path);
    return {};
  }
  // An excluded name is refused only when the file must exist; a write to that name still
  // resolves.
  if (mustExist && index.IsExcluded(name)) return {};
  for (const auto& prefix : kFolderPrefixes) {
    if (!HasPrefixIgnoringCase(name, prefix.text)) continue;
    std::string rest = name.substr(std::strlen(prefix.text));
    const std::string& folder = folders.*prefix.folder;
    // A matched prefix with no configured folder, or with a rest that escapes the folder, fails
    // outright instead of falling through to other rules.
    if (folder.empty() || !IsContainedRelativeName(rest)) return {};
    std::string path = folder + "/" + rest;
    // Write modes take the exact spelling whether or not the file exists. Missing folders are
    // created in OpenFile.
    if (!mustExist) return DiskLocation(path);
    if (IsUsableFile(path)) return DiskLocation(path);
    // When the exact spelling is absent, another capitalisation on disk is accepted, so
    // "user:Saves/A.dat" can find ".../saves/a.dat".
    std::string other = FindIgnoringCase(folder, rest);
    if (!other.empty() && IsUsableFile(other)) return DiskLocation(other);
    return {};
  }
  // The 7 characters of "assets/" are stripped and the rest resolved again, matching ScanFolder's
  // prefix-free keys: "assets/fonts/a.ttf" finds "fonts/a.ttf". Any other name that is not in the
  // index fails.
  if (HasPrefixIgnoringCase(name, "assets/")) return ResolveLocation(std::string_view(name).substr(7), mustExist, trust);
  return {};
}

bool IsDataFolderName(std::string_view name) {
  // "desktop:" is not included, so desktop files get no folder creation, no index entry on
  // writing, and cannot be deleted.
  return HasPrefixIgnoringCase(name, "user:") || HasPrefixIgnoringCase(name, "common:");
}

}  // namespace

std::string ResolvePath(const std::string& name, bool mustExist, TPathTrust trust) {
  auto location = ResolveLocation(name, mustExist, trust);
  // The string is for display only.
  return location ? location->ToString() : std::string();
}

bool FileExists(const std::string& name, TPathTrust trust) {
  // Checks with mustExist set, so an excluded name that is not indexed is refused, and a folder
  // file must be readable and writable.
  return static_cast<bool>(ResolveLocation(name, true, trust));
}

TFile* OpenFile(const std::string& name, int mode, TPathTrust trust) {
  // Modes outside kFileReadBinary to kFileAppendText are refused.
  if (mode < kFileReadBinary || mode > kFileAppendText) return nullptr;
  auto resolved = ResolveLocation(name, IsReadMode(mode), trust);
  if (!resolved) return nullptr;
  const std::optional<TFileLocation> location = *resolved;  // a copy: the index may change below
  std::unique_ptr<TFileData> data;
  switch (location->kind) {
    case TFileLocation::kArchive: {
      auto mapping = TArchiveTable::Instance().Mapping(location->archive);
      // The member must lie wholly inside the mapping. A slot without a mapping is logged as the
      // same read error.
      if (!mapping || location->offset + location->size > mapping->Size()) {
        LogPrintf("error reading %s from flat file", name.c_str());
        return nullptr;
      }
      // The mapping's shared ownership moves into the file, keeping the archive's bytes mapped
      // while the file is open.
      data = std::make_unique<TFlatFileMap>(std::move(mapping), location->offset, location->size);
      break;
    }
    case TFileLocation::kMemory:
      // Reads the registered block in place, so the registrant must keep it alive while the file
      // is open.
      data = std::make_unique<TMemoryFile>(static_cast<const uint8_t*>(location->address),
                                           static_cast<long>(location->size));
      break;
    case TFileLocation::kDisk:
      // For a write to a "user:" or "common:" name, missing parent folders are created. Errors are
      // ignored and show up as a failed Open.
      if (!IsReadMode(mode) && IsDataFolderName(WithSlashes(name))) {
        std::error_code ec;
        fs::create_directories(fs::path(location->path).parent_path(), ec);
      }
      data = std::make_unique<TDiskFileData>();
      break;
    case TFileLocation::kNone:
      return nullptr;
  }
  // Each back end receives location->path and the mode; the path is empty for archive and memory
  // locations.
  if (!data->Open(location->path, mode)) return nullptr;
  // A file written in the user or common folder is found by any spelling of its name from now on.
  if (!IsReadMode(mode) && location->kind == TFileLocation::kDisk && IsDataFolderName(WithSlashes(name)))
    TFileIndex::Instance().InsertLocation(name, *location);
  // The caller owns the returned TFile and releases it with CloseFile or through TFilePtr.
  return new TFile(std::move(data));
}

// Lets TFilePtr release through CloseFile, so Close runs before the TFile is deleted.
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
  // A null file, back end or buffer reads nothing and returns 0.
  return file && file->Data() && buffer ? file->Data()->Read(buffer, count) : 0;
}
long WriteFile(TFile* file, const void* buffer, long count) {
  return file && file->Data() && buffer ? file->Data()->Write(buffer, count) : 0;
}
bool SeekFile(TFile* file, long offset, int origin) { return file && file->Data() && file->Data()->Seek(offset, origin); }
// -1 when there is no file or back end.
long TellFile(TFile* file) { return file && file->Data() ? file->Data()->Tell() : -1; }
long FileSize(TFile* file) { return file && file->Data() ? file->Data()->Size() : 0; }
int GetChar(TFile* file) {
  unsigned char byte;
  // The byte is returned as 0 to 255, so a 0xFF byte is never confused with the end marker -1.
  return ReadFile(file, &byte, 1) == 1 ? byte : -1;
}
bool UngetChar(TFile* file) { return file && file->Data() && file->Data()->UngetChar(); }
// A null file counts as at the end, so read loops stop.
bool AtEnd(TFile* file) { return !file || !file->Data() || file->Data()->AtEnd(); }

bool DeleteFile(const std::string& rawName) {
  std::string name = WithSlashes(rawName);
  // Only "user:" and "common:" names are accepted, and ".." anywhere in the name, even inside
  // "a..b", refuses the delete.
  if (!IsDataFolderName(name) || name.find("..") != std::string::npos) return false;
  // Resolves with mustExist and Data trust: either an index entry, such as one created by an
  // earlier write, or a readable and writable file on disk.
  auto resolved = ResolveLocation(name, true, TPathTrust::Data);
  // Archive and memory entries are never removed.
  if (!resolved || resolved->kind != TFileLocation::kDisk) return false;
  const std::string path = resolved->path;  // a copy: erasing the index entry frees the original
  std::error_code ec;
  // The index entry is erased even when removal fails; the result reports only the removal.
  bool removed = fs::remove(path, ec);
  TFileIndex::Instance().Erase(name);
  return removed;
}

void RegisterMemoryFile(const std::string& name, const void* address, size_t size) {
  // A null address removes the name from the index whatever kind of entry it is, disk files and
  // archive members included.
  if (!address) {
    TFileIndex::Instance().Erase(name);
    return;
  }
  TFileLocation location;
  location.kind = TFileLocation::kMemory;
  location.address = address;
  location.size = size;
  // Replaces any earlier entry of the same name. OpenFile later casts the stored size to long.
  TFileIndex::Instance().InsertLocation(name, location);
}

void EnumerateFiles(const std::string& folder, const std::function<void(const std::string&)>& visit) {
  // Collected first: the visitor may change the index.
  for (const auto& name : TFileIndex::Instance().NamesUnder(folder)) visit(name);
}

bool ReadWholeFile(const std::string& name, std::string& bytes, bool textMode, TPathTrust trust, size_t maxBytes) {
  // bytes is emptied first, so it is empty after every failure.
  bytes.clear();
  TFilePtr file = OpenFilePtr(name, textMode ? kFileReadText : kFileReadBinary, trust);
  if (!file) return false;
  long size = FileSize(file.get());
  // An early refusal based on the reported size. A size of 0 or less is not trusted, and the read
  // loop enforces the cap anyway.
  if (size > 0 && static_cast<unsigned long>(size) > maxBytes) {
    LogPrintf("File %s is too large to read (%ld bytes)", name.c_str(), size);
    return false;
  }
  // The reservation is only a hint: text mode can deliver fewer bytes than the file size, because
  // carriage returns are dropped.
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  char buffer[65536];
  for (;;) {
    long n = ReadFile(file.get(), buffer, sizeof buffer);
    // Reading continues until Read returns 0 or a negative value.
    if (n <= 0) break;
    // The cap is checked before appending, so bytes never grows past maxBytes. On overflow the
    // partial content is discarded.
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
