// The file index of a game installed in a temporary folder: "assets" under it, and the user, common
// and desktop folders all in its "user" folder. Or the game's own assets from the source tree, with
// the player's folders in a temporary one.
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

inline void BuildShippedAssetIndex(const TempDir& userFolders) {
  Lanternkit::TFileIndex::Folders folders = GameFoldersIn(userFolders);
  folders.exeDir = SourcePath("");
  Lanternkit::TFileIndex::Instance().Build(folders);
}

}  // namespace TestSupport
