// Helpers shared by the tests: log capture, temporary folders, virtual time, source paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// Collects every engine log message while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }
  std::string Joined() const;

 private:
  int handle_;
  std::vector<std::string> lines_;
};

// A fresh folder under the build's temporary area, removed with its contents when destroyed.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Switches the engine time to a virtual clock at startMs; restores the real clock when destroyed.
class VirtualTime {
 public:
  explicit VirtualTime(int startMs = 0);
  ~VirtualTime();
  void Advance(int ms);
  void Set(int ms);
};

// Absolute path of a file in the source tree ("tests/fixtures/a.png").
std::string SourcePath(std::string_view relative);
// Path of a file in the build folder ("sunreef-tool"): SUNREEF_BUILD_DIR, else the working folder.
std::string BuildPath(std::string_view relative);

// Runs a shell command; its exit status (-1 when it did not exit normally) and its standard output.
struct CommandResult {
  int exitCode = -1;
  std::string output;
};
CommandResult RunCommand(const std::string& command);
// Whole file as bytes; empty when unreadable.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace TestSupport
