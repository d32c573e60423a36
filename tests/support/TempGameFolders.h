// The file index of a game installed in a temporary folder: "assets" under it, and the user, common
// and desktop folders all in its "user" folder.
#pragma once

#include "engine/assets/FileSystem.h"
#include "tests/support/TestSupport.h"

namespace TestSupport {

inline Lanternkit::TFileIndex::Folders GameFoldersIn(const TempDir& dir) {
  Lanternkit::TFileIndex::Folders folders;
  folders.exeDir = dir.Path() + "/";
  folders.userDir = dir / "user";
  folders.commonDir = folders.userDir;
  folders.desktopDir = folders.userDir;
  return folders;
}

inline void BuildFileIndexIn(const TempDir& dir) { Lanternkit::TFileIndex::Instance().Build(GameFoldersIn(dir)); }

}  // namespace TestSupport
