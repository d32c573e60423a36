// The game's data folders under the engine's data roots: the user folder is
// <per-user data root>/<publisher>/<game name> ("publisher" setting, "Lumenfold" when absent;
// "gamename" setting), the common folder is the same folder (there is no writable all-users folder),
// the desktop folder is the engine's desktop folder or else the user folder.
#pragma once

#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"

namespace Lanternkit {

constexpr const char* kDefaultPublisher = "Lumenfold";
constexpr const char* kDefaultGameName = "Lanternkit Application";

// Computes the folders and creates the user and common folders. A publisher or game name that is not
// a safe folder name falls back to its default, with a log line. overrideDir (the --user-dir option)
// replaces both the user and the common folder. An empty userDataDir means the XDG data folder. The
// index's "exeDir" (where "assets/" and "::" paths are found) is paths.dataDir, or exeDir when that is empty.
TFileIndex::Folders ComputeDataFolders(const TEnginePaths& paths, const std::string& overrideDir = "");

// $XDG_DATA_HOME when set and absolute, else ~/.local/share (no trailing "/").
std::string XdgDataHome();

}  // namespace Lanternkit
