// Where things live on this system: the executable's folder, the XDG data folder, the desktop.
#pragma once

#include <string>

namespace Lanternkit {

// Folder of the running executable, with a trailing "/".
std::string ExecutableFolder();
// $XDG_DATA_HOME, or ~/.local/share; no trailing "/".
std::string UserDataRoot();
// The desktop folder from the XDG user-dirs file, or empty when unknown.
std::string DesktopFolder();
// Folder for run-time files such as locks: $XDG_RUNTIME_DIR, or empty.
std::string RuntimeFolder();

}  // namespace Lanternkit
