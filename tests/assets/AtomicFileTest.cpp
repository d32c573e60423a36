// Crash-safe replacement and keeping copies aside.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/assets/AssetTestSupport.h"

using namespace Lanternkit;

namespace {

// Reuses the file-layer fixture, so every save lands under the temporary user folder and the
// shared index is cleared after each test.
class AtomicFiles : public AssetTest::FileLayerTest {};

TEST_F(AtomicFiles, ReplacesAndKeepsTheOldFileAsBackup) {
  Build();
  // The "deep" subfolder does not exist yet, so this save also has to create it; with no earlier
  // file there is nothing to move aside as a backup.
  EXPECT_TRUE(ReplaceFileAtomically("user:deep/p.dat", "one", true));
  EXPECT_EQ(Read("user:deep/p.dat"), "one");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "user/deep/p.dat.bak"));  // nothing to back up yet
  // The second save with backups on moves "one" into p.dat.bak before "two" takes its place.
  EXPECT_TRUE(ReplaceFileAtomically("user:deep/p.dat", "two", true));
  EXPECT_EQ(Read("user:deep/p.dat"), "two");
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/deep/p.dat.bak"), "one");
  // With backups off the old "two" is not kept, so the .bak still holds "one"; no .tmp file is
  // left behind after the save.
  EXPECT_TRUE(ReplaceFileAtomically("user:deep/p.dat", "three", false));
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/deep/p.dat.bak"), "one");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "user/deep/p.dat.tmp"));
}

// Covers three refused names: a name with no data-folder prefix, one that climbs out with "..",
// and a raw "::" name. Each refusal logs one "Cannot save" line, which gives the count of 3, and
// the asset is left unchanged.
TEST_F(AtomicFiles, OnlyDataFolderNames) {
  Asset("a.txt", "a");
  Build();
  TestSupport::LogCapture log;
  EXPECT_FALSE(ReplaceFileAtomically("a.txt", "x", false));
  EXPECT_FALSE(ReplaceFileAtomically("user:../a.txt", "x", false));
  EXPECT_FALSE(ReplaceFileAtomically("::a.txt", "x", false));
  EXPECT_EQ(Read("a.txt"), "a");
  EXPECT_EQ(log.Count("Cannot save"), 3u);
}

// The first copy gets the bare suffix and later copies get ".1", ".2" and so on. Counting: calls
// at 114 and 116 plus fourteen in the loop use sixteen names, so the next call finds no free name
// and returns "". A missing source also gives "".
TEST_F(AtomicFiles, CopiesAsideNeverReplaceEarlierCopies) {
  UserFile("prefs.dat", "v1");
  Build();
  EXPECT_EQ(KeepCopyAside("user:prefs.dat", ".damaged"), "user:prefs.dat.damaged");
  UserFile("prefs.dat", "v2");
  EXPECT_EQ(KeepCopyAside("user:prefs.dat", ".damaged"), "user:prefs.dat.damaged.1");
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.damaged"), "v1");
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.damaged.1"), "v2");
  for (int i = 2; i < 16; ++i) EXPECT_FALSE(KeepCopyAside("user:prefs.dat", ".damaged").empty());
  TestSupport::LogCapture log;
  EXPECT_EQ(KeepCopyAside("user:prefs.dat", ".damaged"), "");
  EXPECT_TRUE(log.Contains("no free name"));
  EXPECT_EQ(KeepCopyAside("user:missing.dat", ".damaged"), "");
}

}  // namespace
