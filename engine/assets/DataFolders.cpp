/*
 * Works out the user, common and desktop folders from the engine paths, the environment and the
 * settings, then creates the user folder. Setting values used as folder names are checked and
 * replaced by their defaults when unsafe. All results lose trailing slashes, so later joins with
 * '/' give single separators.
 */
#include "engine/assets/DataFolders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace Lanternkit {

namespace {

std::string FolderNameSetting(const char* key, const char* fallback) {
  std::string value = GetSetting(key, fallback);
  if (TSettings::IsSafePathComponent(value)) return value;
  LogPrintf("The setting %s cannot be used as a folder name; using %s", key, fallback);
  return fallback;
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string XdgDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. An unset or empty HOME falls back to ".", giving
  // "./.local/share".
  if (xdg && xdg[0] == '/') return WithoutTrailingSlash(xdg);
  const char* home = std::getenv("HOME");
  return WithoutTrailingSlash(std::string(home && *home ? home : ".") + "/.local/share");
}

TFileIndex::Folders ComputeDataFolders(const TEnginePaths& paths, const std::string& overrideDir) {
  TFileIndex::Folders folders;
  folders.exeDir = paths.dataDir.empty() ? paths.exeDir : paths.dataDir;
  if (!overrideDir.empty()) {
    std::error_code ec;
    folders.userDir = WithoutTrailingSlash(fs::absolute(overrideDir, ec).lexically_normal().string());
  } else {
    std::string root = paths.userDataDir.empty() ? XdgDataHome() : WithoutTrailingSlash(paths.userDataDir);
    folders.userDir = root + "/" + FolderNameSetting("publisher", kDefaultPublisher) + "/" +
                      FolderNameSetting("gamename", kDefaultGameName);
  }
  folders.commonDir = folders.userDir;
  folders.desktopDir = paths.desktopDir.empty() ? folders.userDir : WithoutTrailingSlash(paths.desktopDir);
  std::error_code ec;
  fs::create_directories(folders.userDir, ec);
  // A failure here is only logged; the folders are returned anyway.
  if (ec) LogPrintf("Cannot create the user folder %s: %s", folders.userDir.c_str(), ec.message().c_str());
  return folders;
}

}  // namespace Lanternkit
