/*
 * Keeps one game per user by holding a non-blocking exclusive flock on a file named after the
 * executable. The lock lasts as long as the object keeps its descriptor open, and the destructor
 * releases it.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace Lanternkit {

TInstanceLock::~TInstanceLock() {
  if (fd_ >= 0) close(fd_);
}

// Example: /usr/games/sunreef gives usrgamessunreef_MUTEX; names longer than 200 characters keep
// only their last 200 before the suffix is added.
std::string TInstanceLock::LockName(const std::string& executablePath) {
  std::string name;
  for (char ch : executablePath)
    if (ch != '/' && ch != ':' && ch != '\\') name += ch;
  if (name.size() > 200) name = name.substr(name.size() - 200);
  return name + "_MUTEX";
}

bool TInstanceLock::Acquire(const std::string& folder, const std::string& executablePath) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string path = folder + "/" + LockName(executablePath);
  // O_NOFOLLOW: the lock file is never a link planted by someone else.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    LogPrintf("Single-instance lock unavailable in %s; continuing", folder.c_str());
    return true;
  }
  // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

}  // namespace Lanternkit
