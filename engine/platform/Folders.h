// Where things live on this system: the executable's folder, the desktop, the run-time folder.
// (The data folders are computed by the file layer: engine/assets/DataFolders.h.)
#pragma once

#include <string>

namespace Lanternkit {

// Folder of the running executable, with a trailing "/".
std::string ExecutableFolder();
// The desktop folder from the XDG user-dirs file, or empty when unknown.
std::string DesktopFolder();
// Folder for run-time files such as locks: $XDG_RUNTIME_DIR, or empty.
std::string RuntimeFolder();

}  // namespace Lanternkit
