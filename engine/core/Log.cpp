/*
 * Keeps the process-wide log. Every message reaches the listeners and is counted as a script
 * failure when it matches a known prefix. When a folder is set or mirroring is on, the message is
 * stamped with the local time and written to stderr and/or logfile.txt. The file is reopened for
 * each line and written at a remembered offset, which jumps back after a banner once it passes
 * kWrapAt.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace Lanternkit {

TEngineLog& TEngineLog::Instance() {
  static TEngineLog log;
  return log;
}

std::string TEngineLog::FilePath() const {
  return folder_.empty() ? std::string() : (std::filesystem::path(folder_) / "logfile.txt").string();
}

// The previous logfile.txt is deleted and the offset reset, so each set starts a new file. An
// empty folder turns file output off. Filesystem errors are ignored through ec.
void TEngineLog::SetDirectory(const std::string& folder) {
  folder_ = folder;
  position_ = 0;
  if (folder_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::filesystem::remove(FilePath(), ec);
}

// Matches only at the very start of the message.
bool TEngineLog::IsScriptFailure(std::string_view m) {
  static const std::string_view prefixes[] = {"Lua error", "Lua Error", "DoLuaString ", "Failed to run script",
                                              "lua_resume", "TScript::RunFunction failure"};
  for (auto p : prefixes)
    if (m.substr(0, p.size()) == p) return true;
  return false;
}

void TEngineLog::Write(std::string_view message) {
  if (IsScriptFailure(message)) ++scriptFailures_;
  // Listeners get every message, even when nothing is written to a file or stderr.
  for (auto& [handle, listener] : listeners_) listener(message);
  if (folder_.empty() && !mirror_) return;

  std::time_t now = std::time(nullptr);
  char stamp[64] = "";
  ctime_r(&now, stamp);
  std::string line(stamp);
  // ctime_r ends its text with a newline, which is removed so ": " follows the date.
  if (!line.empty() && line.back() == '\n') line.pop_back();
  line += ": ";
  line += message;
  line += '\n';
  if (mirror_) std::fwrite(line.data(), 1, line.size(), stderr);
  if (!folder_.empty()) WriteToFile(line);
}

void TEngineLog::WriteToFile(const std::string& line) {
  std::string path = FilePath();
  // "r+b" keeps the existing contents so the write lands at position_. "w+b" creates the file when
  // it is missing.
  FILE* f = std::fopen(path.c_str(), "r+b");
  if (!f) f = std::fopen(path.c_str(), "w+b");
  if (!f) return;
  // Once the offset reaches kWrapAt, the banner is written at kRestartAt and the line after it.
  // The file is not truncated, so older text beyond the new end stays.
  if (position_ >= kWrapAt) {
    static const char banner[] = "\n\n\n\n ****************** LOG WRAP AROUND ******************\n\n\n\n";
    std::fseek(f, kRestartAt, SEEK_SET);
    std::fwrite(banner, 1, sizeof(banner) - 1, f);
  } else {
    std::fseek(f, position_, SEEK_SET);
  }
  std::fwrite(line.data(), 1, line.size(), f);
  position_ = std::ftell(f);
  std::fclose(f);
}

int TEngineLog::AddListener(Listener listener) {
  // Handles increase with each call; RemoveListener erases every entry carrying the handle.
  int handle = nextListener_++;
  listeners_.emplace_back(handle, std::move(listener));
  return handle;
}

void TEngineLog::RemoveListener(int handle) {
  std::erase_if(listeners_, [&](auto& entry) { return entry.first == handle; });
}

void LogMessage(std::string_view message) { TEngineLog::Instance().Write(message); }

void LogPrintf(const char* format, ...) {
  char small[1024];
  va_list args;
  va_start(args, format);
  va_list copy;
  // The copy is needed because the first vsnprintf consumes args. A message needing 1500
  // characters returns n=1500, and the second pass formats into 1501 bytes before the terminator
  // is dropped.
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(copy);
    return;
  }
  if (static_cast<size_t>(n) < sizeof small) {
    va_end(copy);
    LogMessage(std::string_view(small, n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, copy);
  va_end(copy);
  big.resize(n);
  LogMessage(big);
}

}  // namespace Lanternkit
