/*
 * Implements the shared test helpers. A log capture keeps an engine log listener for its lifetime.
 * Temporary folders are named by process id and a counter, and the virtual clock is switched on
 * and off with its helper's lifetime. Paths are rooted in the source or build folder, and the file
 * also runs shell commands and reads or writes whole files.
 */
#include "tests/support/TestSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"

namespace TestSupport {

LogCapture::LogCapture() {
  // The listener captures this, so the destructor must remove it before the object goes; copying
  // is deleted for the same reason.
  handle_ = Lanternkit::TEngineLog::Instance().AddListener(
      [this](std::string_view message) { lines_.emplace_back(message); });
}

LogCapture::~LogCapture() { Lanternkit::TEngineLog::Instance().RemoveListener(handle_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) const {
  size_t n = 0;
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

std::string LogCapture::Joined() const {
  std::string all;
  for (const auto& line : lines_) all += line + "\n";
  return all;
}

TempDir::TempDir() {
  // The pid separates parallel test processes and the counter separates folders within one
  // process, so the first two in process 4242 are sunreef-test-4242-0 and sunreef-test-4242-1.
  static std::atomic<int> counter{0};
  const char* base = std::getenv("TMPDIR");
  std::filesystem::path root = base && *base ? base : "/tmp";
  path_ = (root / ("sunreef-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++))).string();
  // A leftover folder of the same name from an earlier run is emptied first.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

VirtualTime::VirtualTime(int startMs) { Lanternkit::TEngineTime::Instance().UseVirtualClock(startMs); }
VirtualTime::~VirtualTime() { Lanternkit::TEngineTime::Instance().UseRealClock(); }
void VirtualTime::Advance(int ms) { Lanternkit::TEngineTime::Instance().Advance(ms); }
void VirtualTime::Set(int ms) { Lanternkit::TEngineTime::Instance().SetVirtual(ms); }

std::string SourcePath(std::string_view relative) {
  const char* env = std::getenv("SUNREEF_SOURCE_DIR");
  // A non-empty environment value overrides the root compiled into the build.
  std::string root = env && *env ? env : SUNREEF_SOURCE_DIR;
  return root + "/" + std::string(relative);
}

std::string BuildPath(std::string_view relative) {
  const char* env = std::getenv("SUNREEF_BUILD_DIR");
  return std::string(env && *env ? env : ".") + "/" + std::string(relative);
}

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int status = pclose(pipe);
  // A command ended by a signal reports -1, and a failed popen leaves -1 with empty output.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace TestSupport
