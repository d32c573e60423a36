// Crash-safe replacement of small data files (the preferences) and keeping damaged files aside.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Lanternkit {

namespace {

// Compares the first seven characters after NormalizeLogicalName: "user:" matches on five of them,
// while "common:" needs all seven.
bool IsDataFolderName(std::string_view name) {
  std::string head = NormalizeLogicalName(name.substr(0, 7));
  return head.substr(0, 5) == "user:" || head == "common:";
}

// The disk path of a "user:"/"common:" name, or empty.
std::string DataFolderPath(const std::string& name) {
  if (!IsDataFolderName(name)) return {};
  std::string physical = ResolvePath(name, false);
  // A failed resolution, or a resolved path starting with '@' or '&', gives empty, and the callers
  // refuse the name.
  if (physical.empty() || physical[0] == '@' || physical[0] == '&') return {};
  return physical;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried, and a partial write advances the view. A zero-byte write
    // counts as failure so the loop cannot spin forever.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes a new file (flags decide whether an existing one is replaced) and flushes it to disk.
bool WriteDurably(const std::string& path, std::string_view bytes, int flags) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
  if (fd < 0) return false;
  // fsync runs before close so the data is on disk before any rename publishes it. A failed close
  // also counts as failure, and any failure removes the partial file.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

bool ReadAll(const std::string& path, std::string& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The old file becomes path.bak through a temporary name, so that a crash leaves a whole backup.
bool MakeBackup(const std::string& path) {
  std::string backup = path + ".bak";
  std::string staging = backup + ".tmp";
  ::unlink(staging.c_str());
  // A hard link gives the staging copy without copying any bytes. Where linking fails, the bytes
  // are read and written durably instead.
  if (::link(path.c_str(), staging.c_str()) != 0) {
    std::string bytes;
    if (!ReadAll(path, bytes) || !WriteDurably(staging, bytes, O_TRUNC)) return false;
  }
  // rename swaps the staged copy over any older backup in one step, so a crash leaves either the
  // previous backup or the new one under path.bak.
  return ::rename(staging.c_str(), backup.c_str()) == 0;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& name, std::string_view bytes, bool keepBackup) {
  std::string path = DataFolderPath(name);
  if (path.empty()) {
    LogPrintf("Cannot save %s: not a file in the user or common folder", name.c_str());
    return false;
  }
  fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::string temporary = path + ".tmp";
  // The new content goes to path.tmp first. The real file is touched only by the rename below, so
  // a failed write leaves the old file intact.
  if (!WriteDurably(temporary, bytes, O_TRUNC)) {
    LogPrintf("Cannot save %s: writing the new file failed (%s)", name.c_str(), std::strerror(errno));
    return false;
  }
  // A failed backup is only logged; the save still goes ahead.
  if (keepBackup && fs::is_regular_file(path, ec) && !MakeBackup(path))
    LogPrintf("Saving %s: the previous file could not be kept as a backup", name.c_str());
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    LogPrintf("Cannot save %s: replacing the old file failed (%s)", name.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  // Flushing the folder makes the rename itself durable.
  SyncFolder(folder);
  // Records the name against its disk path so later lookups through the file index find the new
  // file.
  TFileIndex::Instance().Insert(name, path);
  return true;
}

std::string KeepCopyAside(const std::string& name, const std::string& suffix) {
  std::string path = DataFolderPath(name);
  std::string bytes;
  if (path.empty() || !ReadAll(path, bytes)) {
    LogPrintf("Cannot keep a copy of %s", name.c_str());
    return {};
  }
  // Tries the suffix alone, then suffix.1 up to suffix.15. Any error other than an existing name
  // ends the search early.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string tail = suffix;
    if (attempt) tail.append(".").append(std::to_string(attempt));
    // O_EXCL: an earlier copy is never replaced.
    if (WriteDurably(path + tail, bytes, O_EXCL)) {
      SyncFolder(fs::path(path).parent_path());
      TFileIndex::Instance().Insert(name + tail, path + tail);
      return name + tail;
    }
    if (errno != EEXIST) break;
  }
  LogPrintf("Cannot keep a copy of %s: no free name", name.c_str());
  return {};
}

}  // namespace Lanternkit
