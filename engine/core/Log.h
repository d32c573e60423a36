// The engine log: "logfile.txt" in the log folder, one line per message ("<ctime>: <message>"),
// wrapping around to byte 51200 once the file passes 100 kB.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lanternkit {

class TEngineLog {
 public:
  using Listener = std::function<void(std::string_view message)>;

  static TEngineLog& Instance();

  // Sets the folder of "logfile.txt": creates the folder and deletes an old log file there.
  // An empty folder turns file output off.
  void SetDirectory(const std::string& folder);
  const std::string& Directory() const { return folder_; }
  std::string FilePath() const;

  // Headless runs mirror every line to standard error.
  void SetMirrorToStderr(bool mirror) { mirror_ = mirror; }

  void Write(std::string_view message);

  // Lines that report a script failure ("Lua error: ...", "Failed to run script ...", ...);
  // counted so that a strict run can fail.
  size_t ScriptFailureCount() const { return scriptFailures_; }
  static bool IsScriptFailure(std::string_view message);

  // Listeners see every message (tests capture the log with them). Returns a handle for removal.
  int AddListener(Listener listener);
  void RemoveListener(int handle);

  static constexpr long kWrapAt = 102401;
  static constexpr long kRestartAt = 51200;

 private:
  TEngineLog() = default;
  void WriteToFile(const std::string& line);

  std::string folder_;
  long position_ = 0;
  bool mirror_ = false;
  size_t scriptFailures_ = 0;
  int nextListener_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

// printf-style convenience: LogPrintf("Failed to open flat file %s", name).
void LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogMessage(std::string_view message);

}  // namespace Lanternkit
