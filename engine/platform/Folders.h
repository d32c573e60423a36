// Where things live on this system: the executable's folder, the game's data folder, the desktop, the
// run-time folder. (The per-user data folders are computed by the file layer: engine/assets/DataFolders.h.)
#pragma once

#include <string>
#include <vector>

namespace Lanternkit {

// Folder of the running executable, with a trailing "/".
std::string ExecutableFolder();
// The folder that holds the game's "assets" folder, with a trailing "/": exeFolder itself when "assets"
// is beside the executable (a build tree, an unpacked archive), else the first of installedFolders
// (relative to exeFolder, such as "../share/games/sunreef") that holds one. Empty when none does.
std::string FindDataFolder(const std::string& exeFolder, const std::vector<std::string>& installedFolders);
// The desktop folder from the XDG user-dirs file, or empty when unknown.
std::string DesktopFolder();
// Folder for run-time files such as locks: $XDG_RUNTIME_DIR, or empty.
std::string RuntimeFolder();

}  // namespace Lanternkit
