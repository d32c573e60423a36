/*
 * Reads and writes a flat archive: the tag "LFPK", a 32-bit entry count, then for each member a
 * one-byte name length, the name and 32-bit offset and size, followed by the members' data.
 * WriteArchiveFile sizes the table first, so the offsets can point past it, then copies each file
 * after it; CollectArchiveSources supplies the files of a folder sorted by name.
 * ReadArchiveDirectory checks each entry's name and bounds and records problems instead of
 * failing. TMappedFile maps a whole file read-only, and TArchiveTable keeps a process-wide list of
 * such mappings addressed by slot index.
 */
#include "engine/assets/Archive.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/LittleEndian.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Lanternkit {

namespace {

// Control bytes become '?', so "a\nb" reads "a?b" and the name stays on one line in a problem
// message.
std::string Printable(std::string_view name) {
  std::string out;
  for (char ch : name) out += (static_cast<unsigned char>(ch) < 32 || ch == 127) ? '?' : ch;
  return out;
}

}  // namespace

// Accepts only relative names split by '/' with no empty, "." or ".." part: "fonts/a.mvec" passes,
// while "a//b", "../x", "/x", "x/" and "c:x" fail.
bool IsSafeMemberName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  for (char ch : name)
    if (ch == '\0' || ch == ':' || ch == '\\') return false;
  size_t start = 0;
  for (;;) {
    size_t end = name.find('/', start);
    std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

TArchiveDirectory ReadArchiveDirectory(std::string_view bytes) {
  TArchiveDirectory directory;
  TByteReader in(bytes);
  uint32_t count = 0;
  // A missing tag or count gives an empty directory with hasMagic left unset.
  if (!in.Tag("LFPK") || !in.U32(count)) return directory;
  directory.hasMagic = true;
  bool accepted = true;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t length = 0;
    std::string_view name;
    uint32_t offset = 0, memberSize = 0;
    // A truncated entry ends reading at once, and complete is never assigned on this path.
    if (!in.U8(length) || !in.Bytes(length, name) || !in.U32(offset) || !in.U32(memberSize)) {
      char line[96];
      std::snprintf(line, sizeof line, "entry table ends after %u of %u entries", i, count);
      directory.problems.push_back(line);
      return directory;
    }
    if (!IsSafeMemberName(name)) {
      directory.problems.push_back("member name '" + Printable(name) + "' skipped: not a plain relative name");
      accepted = false;
      continue;
    }
    // Summed in 64 bits so a large offset plus size cannot wrap: 0xFFFFFFF0 + 0x20 is rejected
    // instead of becoming 0x10.
    if (static_cast<uint64_t>(offset) + memberSize > bytes.size()) {
      directory.problems.push_back("member " + std::string(name) + " skipped: its data lies outside the archive");
      accepted = false;
      continue;
    }
    directory.members.push_back({std::string(name), offset, memberSize});
  }
  // Set true only when every entry was read and none was skipped.
  directory.complete = accepted;
  return directory;
}

bool WriteArchiveFile(const std::string& path, const std::vector<TArchiveSource>& sources, std::string& error) {
  // 8 covers the tag and the count; each entry adds 1 + name length + 8, so one member "a.png"
  // makes 22.
  uint64_t tableSize = 8;
  for (const auto& source : sources) {
    if (!IsSafeMemberName(source.name)) {
      error = "unsafe member name '" + Printable(source.name) + "'";
      return false;
    }
    // The length must fit the single length byte of the entry.
    if (source.name.size() > 255) {
      error = "member name longer than 255 bytes: " + source.name;
      return false;
    }
    tableSize += 1 + source.name.size() + 8;
  }
  std::string table = "LFPK";
  AppendLE32(table, static_cast<uint32_t>(sources.size()));
  uint64_t offset = tableSize;
  std::vector<uint64_t> sizes;
  for (const auto& source : sources) {
    std::error_code ec;
    uint64_t memberSize = fs::file_size(source.diskPath, ec);
    if (ec) {
      error = "cannot read " + source.diskPath;
      return false;
    }
    // Offsets and sizes are stored in 32 bits, so each member must end below 4 GiB.
    if (offset + memberSize > 0xffffffffull) {
      error = "the archive would pass 4 GiB";
      return false;
    }
    table.push_back(static_cast<char>(source.name.size()));
    table += source.name;
    AppendLE32(table, static_cast<uint32_t>(offset));
    AppendLE32(table, static_cast<uint32_t>(memberSize));
    sizes.push_back(memberSize);
    offset += memberSize;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  out.write(table.data(), static_cast<std::streamsize>(table.size()));
  std::vector<char> buffer(1 << 16);
  for (size_t i = 0; i < sources.size(); ++i) {
    std::ifstream in(sources[i].diskPath, std::ios::binary);
    uint64_t left = sizes[i];
    // Copies exactly the size written to the table; a file that shrank leaves `left` above zero,
    // and bytes a file gained are not copied.
    while (in && left > 0) {
      in.read(buffer.data(), static_cast<std::streamsize>(std::min<uint64_t>(left, buffer.size())));
      std::streamsize got = in.gcount();
      if (got <= 0) break;
      out.write(buffer.data(), got);
      left -= static_cast<uint64_t>(got);
    }
    if (left != 0) {
      error = sources[i].diskPath + " changed while it was packed";
      return false;
    }
  }
  out.flush();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::vector<TArchiveSource> CollectArchiveSources(const std::string& folder) {
  std::vector<TArchiveSource> sources;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // .svn folders are skipped without descending into them.
    if (it->is_directory(ec) && it->path().filename() == ".svn") {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    sources.push_back({fs::relative(it->path(), folder, ec).generic_string(), it->path().string()});
  }
  std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return sources;
}

// --- mappings ---

std::shared_ptr<TMappedFile> TMappedFile::Map(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  // Empty files are rejected because mmap refuses a length of zero.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
    ::close(fd);
    return nullptr;
  }
  auto size = static_cast<size_t>(info.st_size);
  void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (base == MAP_FAILED) return nullptr;
  return std::shared_ptr<TMappedFile>(new TMappedFile(static_cast<const uint8_t*>(base), size));
}

TMappedFile::~TMappedFile() { ::munmap(const_cast<uint8_t*>(data_), size_); }

TArchiveTable& TArchiveTable::Instance() {
  static TArchiveTable table;
  return table;
}

int TArchiveTable::Map(const std::string& path) {
  auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& slot) { return slot.path == path; });
  auto mapping = TMappedFile::Map(path);
  if (!mapping) LogPrintf("Failed to open flat file %s", path.c_str());
  // Mapping a known path again replaces that slot's mapping in place, so slot numbers stay stable;
  // on failure the slot holds null and -1 is returned. Earlier shared pointers keep the old
  // mapping alive.
  if (it != slots_.end()) {
    it->mapping = mapping;
    return mapping ? static_cast<int>(it - slots_.begin()) : -1;
  }
  if (!mapping) return -1;
  slots_.push_back({path, mapping});
  return static_cast<int>(slots_.size() - 1);
}

std::shared_ptr<TMappedFile> TArchiveTable::Mapping(int slot) const {
  return slot >= 0 && static_cast<size_t>(slot) < slots_.size() ? slots_[slot].mapping : nullptr;
}

const std::string& TArchiveTable::PathOf(int slot) const {
  // An empty static string, so a reference can still be returned for a bad slot.
  static const std::string none;
  return slot >= 0 && static_cast<size_t>(slot) < slots_.size() ? slots_[slot].path : none;
}

}  // namespace Lanternkit
