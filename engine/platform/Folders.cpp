/*
 * Locates folders on a Linux-style system from /proc, environment variables and the XDG user-dirs
 * file. Each function works on its own and returns an empty string when the location cannot be
 * found, except ExecutableFolder, which falls back to "./".
 */
#include "engine/platform/Folders.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Lanternkit {

static std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string ExecutableFolder() {
  char path[PATH_MAX];
  // One byte is kept back for the terminator, since readlink does not write one.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  path[n] = '\0';
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder + "/";
}

std::string FindDataFolder(const std::string& exeFolder, const std::vector<std::string>& installedFolders) {
  // The empty entry comes first, so an assets folder beside the executable wins over the installed
  // folders. Example: exeFolder /opt/sr/bin/ joined with ../share/games/sunreef normalizes to
  // /opt/sr/share/games/sunreef.
  std::vector<std::string> candidates{""};
  candidates.insert(candidates.end(), installedFolders.begin(), installedFolders.end());
  for (const auto& relative : candidates) {
    std::filesystem::path folder = (std::filesystem::path(exeFolder) / relative).lexically_normal();
    std::error_code ec;
    if (std::filesystem::is_directory(folder / "assets", ec)) {
      std::string text = folder.string();
      return text.back() == '/' ? text : text + "/";
    }
  }
  return {};
}

std::string DesktopFolder() {
  std::string home = Env("HOME");
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DESKTOP_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    // Lines look like XDG_DESKTOP_DIR="$HOME/Desktop": the quotes are stripped and a leading $HOME
    // is expanded, and values that are still not absolute are skipped.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  if (!home.empty() && std::filesystem::is_directory(home + "/Desktop")) return home + "/Desktop";
  return {};
}

std::string RuntimeFolder() {
  std::string runtime = Env("XDG_RUNTIME_DIR");
  return (!runtime.empty() && runtime[0] == '/' && std::filesystem::is_directory(runtime)) ? runtime : "";
}

}  // namespace Lanternkit
