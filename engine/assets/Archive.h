// ".lfp" packed archives, little-endian: the magic "LFPK", a uint32 entry count, then per entry a
// uint8 name length L, L name bytes ("/" separators, no terminator), a uint32 offset from the start of
// the file and a uint32 size. Member data is stored uncompressed.
//
// Nothing in an archive is trusted: the table is read only as far as the file reaches, and members
// whose data lies outside the file or whose names could leave the archive's folder are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternkit {

struct TArchiveMember {
  std::string name;  // as stored (any case)
  uint32_t offset = 0;
  uint32_t size = 0;
};

struct TArchiveDirectory {
  bool hasMagic = false;
  bool complete = false;              // every entry was read and accepted
  std::vector<TArchiveMember> members;
  std::vector<std::string> problems;  // one line per skipped entry or early stop
};

// Reads the entry table of a whole archive held in memory.
TArchiveDirectory ReadArchiveDirectory(std::string_view bytes);

// A relative member name that stays inside its folder: not empty, no NUL, no ":" or "\\", no
// absolute path, no "." or ".." component, no empty component.
bool IsSafeMemberName(std::string_view name);

struct TArchiveSource {
  std::string name;      // member name, "/" separators
  std::string diskPath;  // where its bytes are read from
};

// Writes an archive of the sources in the order given. False, with the reason in `error`, when a
// name is unsafe or longer than 255 bytes, a source cannot be read, or the archive would pass 4 GiB.
bool WriteArchiveFile(const std::string& path, const std::vector<TArchiveSource>& sources, std::string& error);

// Every regular file under the folder, sorted by member name ("/" separators); `.svn` folders skipped.
std::vector<TArchiveSource> CollectArchiveSources(const std::string& folder);

// A read-only memory mapping of a whole file, unmapped when the last holder lets go.
class TMappedFile {
 public:
  static std::shared_ptr<TMappedFile> Map(const std::string& path);
  ~TMappedFile();
  TMappedFile(const TMappedFile&) = delete;
  TMappedFile& operator=(const TMappedFile&) = delete;

  const uint8_t* Data() const { return data_; }
  size_t Size() const { return size_; }
  std::string_view Bytes() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  TMappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  const uint8_t* data_;
  size_t size_;
};

// The process-wide table of mapped archives. A slot keeps its number for the life of the process;
// mapping an archive again replaces the slot's mapping (files still open on the old mapping keep it).
class TArchiveTable {
 public:
  static TArchiveTable& Instance();
  // The slot of the archive path, re-mapped; -1 (and "Failed to open flat file %s") when it cannot be mapped.
  int Map(const std::string& path);
  std::shared_ptr<TMappedFile> Mapping(int slot) const;
  const std::string& PathOf(int slot) const;
  size_t SlotCount() const { return slots_.size(); }

 private:
  struct Slot {
    std::string path;
    std::shared_ptr<TMappedFile> mapping;
  };
  std::vector<Slot> slots_;
};

}  // namespace Lanternkit
