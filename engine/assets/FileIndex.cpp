// The file index: logical names to locations, the excluded-files set and the start-up scan.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/Archive.h"
#include "engine/assets/BuiltinCursor.h"
#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace Lanternkit {

namespace {

// Upper bound in bytes for the exclusion list. Build skips the file when its size on disk is not
// below this value, and ReadWholeFile is capped at it as well.
constexpr size_t kMaxExclusionFileSize = 100000;

// Lower-cases into a reusable buffer: lookups of short names do not allocate.
std::string_view NormalizeInto(std::string_view name, std::string& buffer) {
  buffer.assign(name);
  for (char& ch : buffer) {
    // Backslashes become forward slashes and only ASCII A to Z are folded, so "Fonts\\Big.TTF" and
    // "fonts/big.ttf" give the same key. Other bytes, including UTF-8 sequences, pass through
    // unchanged.
    if (ch == '\\') ch = '/';
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  // The view points into buffer, so it stays valid only until the next call that reuses that
  // buffer.
  return buffer;
}

// substr clamps to the string's length, so a prefix longer than s compares unequal, and an empty
// prefix matches everything.
bool HasPrefix(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// Allocating form of NormalizeInto, for keys that are stored, such as map entries and excluded
// names.
std::string NormalizeLogicalName(std::string_view name) {
  std::string out;
  NormalizeInto(name, out);
  return out;
}

std::string TFileLocation::ToString() const {
  // 96 bytes is more than the longest text either printf format below can produce.
  char text[96];
  switch (kind) {
    case kDisk:
      return path;
    case kArchive:
      // Example: a member of slot 2 at offset 4096 with 300 bytes prints "@2:4096,300". Offset and
      // size are cast to long to match %ld.
      std::snprintf(text, sizeof text, "@%d:%ld,%ld", archive, static_cast<long>(offset), static_cast<long>(size));
      return text;
    case kMemory:
      // The block's address is printed as a decimal integer, followed by the block's size.
      std::snprintf(text, sizeof text, "&%lu,%lu", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(address)),
                    static_cast<unsigned long>(size));
      return text;
    // kNone gives an empty string, the same answer Lookup gives for an absent name.
    case kNone:
      break;
  }
  return {};
}

// The ordered map serves enumeration; the hash table over the same keys (views of the map's own
// keys, which never move) serves look-ups with one probe instead of a walk down a tree.
struct TFileIndex::Impl {
  // A node-based map, so the address of each key and value stays fixed until that entry is erased,
  // which hashed relies on.
  std::map<std::string, TFileLocation, std::less<>> entries;
  // Each view and pointer refers into a node of entries. Every insertion into or erasure from
  // entries must be mirrored here, as InsertLocation and Erase do.
  std::unordered_map<std::string_view, TFileLocation*> hashed;
  std::set<std::string, std::less<>> excluded;
};

TFileIndex& TFileIndex::Instance() {
  // A function-local static, created on first use.
  static TFileIndex index;
  return index;
}

TFileIndex::Impl& TFileIndex::GetImpl() const {
  // Impl is created lazily, even from const methods (hence the const_cast), so a
  // default-constructed index works before Build.
  if (!impl_) const_cast<TFileIndex*>(this)->impl_ = std::make_shared<Impl>();
  return *impl_;
}

void TFileIndex::Clear() {
  // hashed is cleared before entries, so at no point does it hold views of freed map keys.
  GetImpl().hashed.clear();
  GetImpl().entries.clear();
  GetImpl().excluded.clear();
  // Folders are reset too, so folder-prefixed names fail to resolve until the next Build.
  folders_ = Folders{};
}

void TFileIndex::Insert(const std::string& logical, const std::string& diskPath) {
  TFileLocation location;
  location.kind = TFileLocation::kDisk;
  location.path = diskPath;
  InsertLocation(logical, location);
}

void TFileIndex::InsertLocation(const std::string& logical, const TFileLocation& location) {
  auto& impl = GetImpl();
  // The key is normalised, so "Fonts\\A.TTF" and "fonts/a.ttf" share one entry. For an existing
  // name only the value is replaced in the same node, so the hashed pointer already refers to the
  // new location and needs no update.
  auto [it, inserted] = impl.entries.insert_or_assign(NormalizeLogicalName(logical), location);
  if (inserted) impl.hashed.emplace(std::string_view(it->first), &it->second);
}

void TFileIndex::Erase(const std::string& logical) {
  auto& impl = GetImpl();
  auto it = impl.entries.find(NormalizeLogicalName(logical));
  if (it == impl.entries.end()) return;
  // The hashed entry goes first, while the key it views is still alive.
  impl.hashed.erase(std::string_view(it->first));
  impl.entries.erase(it);
}

const TFileLocation* TFileIndex::Find(std::string_view logical) const {
  // Each thread has its own buffer, so a look-up stops allocating once the buffer has grown large
  // enough.
  thread_local std::string buffer;
  auto& hashed = GetImpl().hashed;
  auto it = hashed.find(NormalizeInto(logical, buffer));
  // The pointer aims into a map node and stays valid until that entry is erased or the index is
  // cleared.
  return it == hashed.end() ? nullptr : it->second;
}

std::string TFileIndex::Lookup(const std::string& logical) const {
  const TFileLocation* location = Find(logical);
  return location ? location->ToString() : std::string();
}

size_t TFileIndex::Size() const { return GetImpl().entries.size(); }

std::vector<std::string> TFileIndex::NamesUnder(std::string_view prefix) const {
  std::string key = NormalizeLogicalName(prefix);
  std::vector<std::string> names;
  auto& entries = GetImpl().entries;
  // lower_bound jumps to the first key not below the prefix. Keys sharing the prefix are
  // contiguous in sorted order, so the walk stops at the first key without it. Example: "maps/"
  // visits "maps/a" and "maps/b", then stops at "maps0".
  for (auto it = entries.lower_bound(key); it != entries.end() && HasPrefix(it->first, key); ++it)
    names.push_back(it->first);
  return names;
}

void TFileIndex::ForEach(const std::function<void(const std::string&, const std::string&)>& visit) const {
  // Visits entries in key order, passing the physical name as ToString formats it.
  for (auto& [logical, location] : GetImpl().entries) visit(logical, location.ToString());
}

void TFileIndex::AddExcludedNames(std::string_view text) {
  auto& excluded = GetImpl().excluded;
  size_t at = 0;
  while (at < text.size()) {
    // Names are separated by any run of spaces, tabs, CR or LF, so one name per line and several
    // names per line both work.
    size_t start = text.find_first_not_of(" \t\r\n", at);
    if (start == std::string_view::npos) break;
    size_t end = text.find_first_of(" \t\r\n", start);
    // When no separator follows, the name runs to the end of the text.
    std::string name = NormalizeLogicalName(text.substr(start, end == std::string_view::npos ? end : end - start));
    at = end == std::string_view::npos ? text.size() : end;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    // "-*" empties every name gathered so far, including earlier names in the same text. Names
    // after it are added again.
    if (name == "-*")
      excluded.clear();
    else
      excluded.insert(std::move(name));
  }
}

bool TFileIndex::IsExcluded(std::string_view name) const {
  auto& excluded = GetImpl().excluded;
  // An empty set needs no normalisation.
  if (excluded.empty()) return false;
  thread_local std::string buffer;
  // Only an exact match of the whole normalised name counts. A folder name keeps its files out
  // only because ScanFolder stops descending into that folder.
  return excluded.count(NormalizeInto(name, buffer)) != 0;
}

// --- building ---

void TFileIndex::Build(const Folders& folders) {
  // Build starts from an empty index, so calling it again rebuilds everything.
  Clear();
  folders_ = folders;
  // The built-in cursor is registered first, so an archive member or loose file with the same
  // logical name replaces it.
  RegisterMemoryFile(kBuiltinCursorName, BuiltinCursorPng().data(), BuiltinCursorPng().size());

  std::string exclusions;
  // exeDir is joined without a separator. The same file name is then read through "::", which
  // Engine trust resolves relative to exeDir.
  std::string exclusionFile = folders.exeDir + (folders.firstPeek ? "firstpeek.txt" : "final.txt");
  std::error_code ec;
  // The list is read in text mode, and both the size check and maxBytes keep it below
  // kMaxExclusionFileSize. A missing or oversized file leaves the set empty. Exclusions are read
  // before any indexing, so they apply to everything scanned next.
  if (fs::is_regular_file(exclusionFile, ec) && fs::file_size(exclusionFile, ec) < kMaxExclusionFileSize &&
      ReadWholeFile("::" + std::string(folders.firstPeek ? "firstpeek.txt" : "final.txt"), exclusions, true,
                    TPathTrust::Engine, kMaxExclusionFileSize))
    AddExcludedNames(exclusions);

  std::string assetsDir = (fs::path(folders.exeDir) / "assets").string();
  // Archives are indexed before loose files, so a loose file with the same logical name replaces
  // the archive member.
  IndexArchives(assetsDir);
  ScanFolder(assetsDir, "", "assets/");
  // With "activex" set to "1", only the assets folder is indexed.
  if (GetSetting("activex") != "1") {
    // An empty exePrefix means user and common files are checked against exclusions only under
    // their prefixed logical names.
    if (!folders.userDir.empty()) ScanFolder(folders.userDir, "user:", "");
    if (!folders.commonDir.empty()) ScanFolder(folders.commonDir, "common:", "");
  }
}

// Archives directly in the assets folder, in name order: later ones replace earlier members.
void TFileIndex::IndexArchives(const std::string& assetsDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // An iterator error ends the listing quietly, so a missing assets folder yields no archives.
  for (fs::directory_iterator it(assetsDir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Any regular file whose name contains ".lfp" is a candidate; the magic bytes below decide.
    if (name.find(".lfp") != std::string::npos && it->is_regular_file(ec)) names.push_back(name);
  }
  // Name order makes a later archive win a duplicate member, because InsertLocation replaces the
  // earlier location.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    // An archive can be excluded by its bare file name or by "assets/" plus that name.
    if (IsExcluded(name) || IsExcluded("assets/" + name)) continue;
    std::string path = (fs::path(assetsDir) / name).string();
    char magic[4] = {};
    std::ifstream in(path, std::ios::binary);
    // Only files that start with the four bytes "LFPK" are mapped. Files shorter than four bytes
    // fail the read and are skipped.
    if (!in.read(magic, 4) || std::memcmp(magic, "LFPK", 4) != 0) continue;  // not an archive
    // The slot number is stored in each member's location, and OpenFile later asks TArchiveTable
    // for the mapping by that slot.
    int slot = TArchiveTable::Instance().Map(path);
    auto mapped = TArchiveTable::Instance().Mapping(slot);
    if (!mapped) continue;
    TArchiveDirectory directory = ReadArchiveDirectory(mapped->Bytes());
    // Problems are logged, but the members listed in the directory are still indexed.
    for (const auto& problem : directory.problems) LogPrintf("Archive %s: %s", path.c_str(), problem.c_str());
    for (const auto& member : directory.members) {
      // Member names are checked as stored in the archive, without "assets/".
      if (IsExcluded(member.name)) continue;
      TFileLocation location;
      location.kind = TFileLocation::kArchive;
      location.archive = slot;
      location.offset = member.offset;
      location.size = member.size;
      InsertLocation(member.name, location);
    }
  }
}

// Loose files: "folder/a/b.txt" becomes logicalPrefix + "a/b.txt". An excluded name (as a logical
// name, or relative to the executable's folder through exePrefix) drops the file or the whole folder.
void TFileIndex::ScanFolder(const std::string& folder, const std::string& logicalPrefix,
                            const std::string& exePrefix) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  const fs::path root(folder);
  // The length of the root's generic form is cut from each entry's generic path to get the entry's
  // relative name.
  const size_t rootLength = root.generic_string().size();
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    // Example: root "/game/assets" and entry "/game/assets/fonts/a.ttf" give "/fonts/a.ttf". The
    // loop below strips the leading slash, leaving "fonts/a.ttf".
    std::string relative = it->path().generic_string().substr(rootLength);
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    bool directory = it->is_directory(ec);
    // Each entry is checked as its logical name and, for the assets folder, also as "assets/" plus
    // the relative path, the form written relative to the executable's folder.
    bool excluded = IsExcluded(logicalPrefix + relative) || (!exePrefix.empty() && IsExcluded(exePrefix + relative));
    if (directory) {
      // Excluded folders and ".svn" folders are not descended into, so nothing below them is
      // indexed. A folder itself never becomes an entry.
      if (excluded || it->path().filename() == ".svn") it.disable_recursion_pending();
      continue;
    }
    // Only regular files are indexed; other entry types are skipped.
    if (excluded || !it->is_regular_file(ec)) continue;
    // Insert normalises the logical name, while the disk path keeps its spelling on disk.
    Insert(logicalPrefix + relative, it->path().string());
  }
}

}  // namespace Lanternkit
