// Where the user, common and desktop folders go.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/DataFolders.h"
#include "engine/core/Settings.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// SetSetting writes to the shared TSettings instance, so TearDown clears it to keep one case's
// publisher or game name out of the next.
class DataFolders : public testing::Test {
 protected:
  void TearDown() override { TSettings::Instance().ClearForTests(); }
  TestSupport::TempDir dir_;
};

// tail is the expected user folder relative to the temporary folder; logs says whether the
// rejected-name message must appear.
struct FolderCase {
  const char* publisher;  // null: not set
  const char* game;
  std::string tail;
  bool logs;
};

class DataFolderNames : public DataFolders, public testing::WithParamInterface<FolderCase> {};

// Traces the fallbacks: an unset publisher becomes "Lumenfold" with no log line. "..", "a/b" and
// "../../etc" are rejected with a log line, and "Lumenfold" or "Lanternkit Application" is used in
// their place.
TEST_P(DataFolderNames, UseSafeSettingsOrDefaults) {
  const auto& c = GetParam();
  if (c.publisher) SetSetting("publisher", c.publisher);
  if (c.game) SetSetting("gamename", c.game);
  TEnginePaths paths;
  paths.exeDir = "/opt/game/";
  paths.userDataDir = dir_.Path() + "/";
  TestSupport::LogCapture log;
  auto folders = ComputeDataFolders(paths);
  EXPECT_EQ(folders.userDir, dir_.Path() + c.tail);
  // With no desktop folder and no override in paths, the common and desktop folders both fall back
  // to the user folder.
  EXPECT_EQ(folders.commonDir, folders.userDir);
  EXPECT_EQ(folders.desktopDir, folders.userDir);
  EXPECT_EQ(folders.exeDir, "/opt/game/");
  // ComputeDataFolders creates the user folder on disk as well as naming it.
  EXPECT_TRUE(std::filesystem::is_directory(folders.userDir));
  EXPECT_EQ(log.Contains("cannot be used as a folder name"), c.logs);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DataFolderNames,
    testing::Values(FolderCase{"KIV", "Sunreef", "/KIV/Sunreef", false},
                    FolderCase{nullptr, "Sunreef", "/Lumenfold/Sunreef", false},
                    FolderCase{"..", "Sunreef", "/Lumenfold/Sunreef", true},
                    FolderCase{"KIV", "../../etc", "/KIV/Lanternkit Application", true},
                    FolderCase{"a/b", "x", "/Lumenfold/x", true}));

// The override replaces the user and common folders with its trailing slash removed, and
// userDataDir is ignored. The desktop folder still comes from paths.desktopDir, also without its
// trailing slash.
TEST_F(DataFolders, OverrideReplacesUserAndCommonFolders) {
  TEnginePaths paths;
  paths.userDataDir = dir_ / "root";
  paths.desktopDir = dir_ / "Desktop/";
  auto folders = ComputeDataFolders(paths, dir_ / "mine/");
  EXPECT_EQ(folders.userDir, dir_ / "mine");
  EXPECT_EQ(folders.commonDir, dir_ / "mine");
  EXPECT_EQ(folders.desktopDir, dir_ / "Desktop");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "mine"));
}

// An absolute XDG_DATA_HOME is used with its trailing slash removed, while a relative one is
// ignored in favour of $HOME/.local/share. The variable is put back afterwards because the
// environment is shared by the whole test process.
TEST_F(DataFolders, XdgDataHomeOrTheHomeDefault) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  std::string keep = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/data/home/", 1);
  EXPECT_EQ(XdgDataHome(), "/data/home");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(XdgDataHome(), std::string(std::getenv("HOME")) + "/.local/share");
  if (saved)
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
