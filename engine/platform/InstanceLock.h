// One running game per user: an exclusive lock on a file in a per-user folder.
#pragma once

#include <string>

namespace Lanternkit {

class TInstanceLock {
 public:
  TInstanceLock() = default;
  ~TInstanceLock();
  TInstanceLock(const TInstanceLock&) = delete;
  TInstanceLock& operator=(const TInstanceLock&) = delete;

  // Lock name from the executable's path with every "/" and ":" removed, in the given folder.
  // Returns false when another process holds the lock (the caller exits quietly); a lock that cannot
  // be created at all is not an error (the game runs).
  bool Acquire(const std::string& folder, const std::string& executablePath);
  static std::string LockName(const std::string& executablePath);

 private:
  int fd_ = -1;
};

}  // namespace Lanternkit
