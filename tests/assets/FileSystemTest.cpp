// Resolution of logical names, the index build and the file back ends.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/assets/BuiltinCursor.h"
#include "engine/core/Settings.h"
#include "tests/assets/AssetTestSupport.h"

using namespace Lanternkit;
using AssetTest::MakeArchive;

namespace {

// Uses the shared fixture: assets and user files in a temporary executable folder, with the index
// cleared after each test.
class FileSystem : public AssetTest::FileLayerTest {};

TEST_F(FileSystem, NamesAreCaseInsensitiveWithEitherSlash) {
  Asset("scripts/config.lua", "cfg");
  Build();
  // Every spelling reaches the same entry: lookups ignore case, accept either slash, and may start
  // with an "assets/" prefix.
  for (const char* name : {"scripts/config.lua", "Scripts/Config.LUA", "scripts\\CONFIG.lua", "assets/scripts/config.lua",
                           "ASSETS\\Scripts/config.lua"})
    EXPECT_EQ(Read(name), "cfg") << name;
  // Both spellings resolve to the same stored path string, so resolution returns the indexed path
  // rather than echoing the name given.
  EXPECT_EQ(ResolvePath("Scripts/Config.LUA", true), ResolvePath("scripts/config.lua", true));
}

// Loose files beat archive members, and archives are read in name order so a later one replaces
// earlier members. "Shared.txt" in b.lfp therefore replaces "shared.txt" from a.lfp whatever the
// case.
TEST_F(FileSystem, LooseFilesWinOverArchiveMembersAndLaterArchivesWin) {
  Asset("b.lfp", MakeArchive({{"a.png", "from b"}, {"Shared.txt", "b"}, {"only_b.txt", "ob"}}));
  Asset("a.lfp", MakeArchive({{"a.png", "from a"}, {"shared.txt", "a"}, {"sub/deep.txt", "deep"}}));
  Asset("a.png", "loose");
  Build();
  EXPECT_EQ(Read("a.png"), "loose");
  EXPECT_EQ(Read("shared.txt"), "b");  // b.lfp sorts after a.lfp
  EXPECT_EQ(Read("SUB/Deep.txt"), "deep");
  EXPECT_EQ(Read("only_b.txt"), "ob");
  // A resolved archive member starts with "@", which tells it apart from a disk path.
  EXPECT_EQ(ResolvePath("shared.txt", true).substr(0, 1), "@");
}

// Only .lfp files directly in the assets folder with the right magic are opened as archives.
// Nested archives and files with the wrong magic stay in the index as ordinary files.
TEST_F(FileSystem, ArchivesOutsideTheAssetsFolderAndWrongMagicsAreIgnored) {
  Asset("sub/inner.lfp", MakeArchive({{"inner.txt", "x"}}));
  Asset("fake.lfp", "JUNKJUNKJUNK");
  Build();
  EXPECT_FALSE(FileExists("inner.txt"));
  EXPECT_TRUE(FileExists("sub/inner.lfp"));  // indexed as a plain file
  EXPECT_TRUE(FileExists("fake.lfp"));
}

// Builds a table by hand so that each entry fails in a different way. The header is 8 bytes and
// the entries are 15+20+16=51 bytes, so the data starts at 59.
TEST_F(FileSystem, DamagedArchiveMembersAreSkippedWithALogLine) {
  std::string good = "LFPK" + AssetTest::Le32(3);
  std::string entries = AssetTest::Entry("ok.txt", 0, 0) + AssetTest::Entry("../evil.txt", 0, 4) +
                        AssetTest::Entry("far.txt", 0, 100000);
  std::string bytes = good + entries + "DATA";
  // ok.txt points at the data that follows the table.
  uint32_t dataAt = static_cast<uint32_t>(good.size() + entries.size());
  // The offset field of ok.txt sits after the 8-byte header, its length byte and its 6-byte name,
  // at 15; its size field is at 19.
  bytes.replace(good.size() + 1 + 6, 4, AssetTest::Le32(dataAt));
  bytes.replace(good.size() + 1 + 6 + 4, 4, AssetTest::Le32(4));
  Asset("d.lfp", bytes);
  TestSupport::LogCapture log;
  Build();
  EXPECT_EQ(Read("ok.txt"), "DATA");
  EXPECT_FALSE(FileExists("../evil.txt"));
  EXPECT_FALSE(FileExists("far.txt"));
  // "../evil.txt" has an unusable name and "far.txt" reaches past the 63-byte archive, so each is
  // skipped with one "Archive " line.
  EXPECT_EQ(log.Count("Archive "), 2u) << log.Joined();
}

TEST_F(FileSystem, ArchiveMembersReadSeekAndUnget) {
  Asset("p.lfp", MakeArchive({{"t.txt", "a\r\nb\r\n"}, {"empty.bin", ""}}));
  Build();
  // Text mode drops carriage returns from archive members as well; binary mode keeps all six
  // bytes.
  EXPECT_EQ(Read("t.txt", true), "a\nb\n");
  EXPECT_EQ(Read("t.txt", false), "a\r\nb\r\n");
  EXPECT_EQ(Read("empty.bin"), "");

  TFilePtr file = OpenFilePtr("t.txt", kFileReadBinary);
  ASSERT_TRUE(file);
  EXPECT_EQ(FileSize(file.get()), 6);
  // Seeking -2 from the end of 6 bytes lands at 4, the second '\r'.
  EXPECT_TRUE(SeekFile(file.get(), -2, kSeekEnd));
  EXPECT_EQ(GetChar(file.get()), '\r');
  EXPECT_TRUE(UngetChar(file.get()));
  EXPECT_EQ(GetChar(file.get()), '\r');
  EXPECT_EQ(GetChar(file.get()), '\n');
  // After the last byte is read AtEnd is still false; it turns true only once a read fails and
  // returns -1.
  EXPECT_FALSE(AtEnd(file.get()));
  EXPECT_EQ(GetChar(file.get()), -1);
  EXPECT_TRUE(AtEnd(file.get()));
  // A seek past either end is clamped to the member's bounds and still reports success. It also
  // clears the end flag, so AtEnd is false at position 6.
  EXPECT_TRUE(SeekFile(file.get(), 1000, kSeekStart));  // clamped
  EXPECT_EQ(TellFile(file.get()), 6);
  EXPECT_FALSE(AtEnd(file.get()));
  EXPECT_TRUE(SeekFile(file.get(), -1000, kSeekCurrent));
  EXPECT_EQ(TellFile(file.get()), 0);
  EXPECT_EQ(WriteFile(file.get(), "x", 1), 0);
}

// The same denial holds for registered memory files: all four write and append modes return null
// for both kinds of file.
TEST_F(FileSystem, ArchiveAndMemoryFilesRefuseWriting) {
  Asset("p.lfp", MakeArchive({{"m.txt", "x"}}));
  static const char kBytes[] = "memory\r\nfile";
  Build();
  RegisterMemoryFile("mem/file.txt", kBytes, sizeof kBytes - 1);
  for (int mode : {kFileWriteBinary, kFileWriteText, kFileAppendBinary, kFileAppendText}) {
    EXPECT_EQ(OpenFile("m.txt", mode), nullptr) << mode;
    EXPECT_EQ(OpenFile("mem/file.txt", mode), nullptr) << mode;
  }
  // The memory file is found under a different case, and text mode drops its '\r'.
  EXPECT_EQ(Read("MEM/File.txt", true), "memory\nfile");
  // Registering a name with null data and zero size removes it from the index.
  RegisterMemoryFile("mem/file.txt", nullptr, 0);
  EXPECT_FALSE(FileExists("mem/file.txt"));
}

TEST_F(FileSystem, DiskTextReadsDropCarriageReturns) {
  // A long run of carriage returns before the text must all be dropped, not just those near the
  // start.
  Asset("crlf.txt", std::string(70000, '\r') + "x\r\ny");
  Build();
  EXPECT_EQ(Read("crlf.txt", true), "x\ny");
}

// The built-in cursor, whose bytes begin with the PNG signature, is there only until the data
// supplies a file of the same name. A rebuild then picks up the asset instead.
TEST_F(FileSystem, BuiltInCursorIsRegisteredUnlessTheDataHasOne) {
  Build();
  EXPECT_EQ(Read(kBuiltinCursorName), std::string(BuiltinCursorPng()));
  EXPECT_EQ(Read(kBuiltinCursorName).substr(1, 3), "PNG");
  Asset("__systemcursor__.png", "custom");
  Build();
  EXPECT_EQ(Read(kBuiltinCursorName), "custom");
}

struct PathCase {
  const char* name;
  bool resolves;
};

class PathSafety : public AssetTest::FileLayerTest, public testing::WithParamInterface<PathCase> {};

TEST_P(PathSafety, DataNamesStayInTheirFolders) {
  UserFile("save/slot1.dat", "slot");
  // secret.txt sits in the executable folder itself, outside both assets and user, so any name
  // that reaches it has left its folder.
  TestSupport::WriteFileBytes(dir_ / "secret.txt", "secret");
  Build();
  // Resolved both ways a script could ask: to read, and to write.
  EXPECT_EQ(!ResolvePath(GetParam().name, true).empty(), GetParam().resolves) << GetParam().name;
  if (!GetParam().resolves) {
    // A name that does not resolve cannot be opened for writing or reading either.
    EXPECT_EQ(OpenFile(GetParam().name, kFileWriteBinary), nullptr) << GetParam().name;
    EXPECT_EQ(OpenFile(GetParam().name, kFileReadBinary), nullptr) << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, PathSafety,
    testing::Values(PathCase{"user:save/slot1.dat", true}, PathCase{"USER:Save/SLOT1.dat", true},
                    PathCase{"user:save\\slot1.dat", true}, PathCase{"user:../secret.txt", false},
                    PathCase{"user:save/../../secret.txt", false}, PathCase{"user:..\\secret.txt", false},
                    PathCase{"common:../secret.txt", false}, PathCase{"desktop:../secret.txt", false},
                    PathCase{"user:/etc/passwd", false}, PathCase{"user:", false},
                    PathCase{"::secret.txt", false}, PathCase{"assets/::secret.txt", false},
                    PathCase{"::/etc/passwd", false}, PathCase{"/etc/passwd", false},
                    PathCase{"../secret.txt", false}, PathCase{"secret.txt", false}));

TEST_F(FileSystem, NulBytesAreRefused) {
  UserFile("a.txt", "a");
  Build();
  // An embedded NUL must not cut the name short to "user:a.txt", so resolution fails with either
  // flag value.
  EXPECT_TRUE(ResolvePath(std::string("user:a.txt\0/../../x", 19), true).empty());
  EXPECT_TRUE(ResolvePath(std::string("user:a.txt\0", 11), false).empty());
}

// A "::" name is taken relative to the executable folder, but only at TPathTrust::Engine; at the
// default trust the same file does not exist.
TEST_F(FileSystem, RawPathsResolveForTheEngineOnly) {
  TestSupport::WriteFileBytes(dir_ / "settings.xml", "<settings/>");
  Build();
  EXPECT_FALSE(FileExists("::settings.xml"));
  EXPECT_TRUE(FileExists("::settings.xml", TPathTrust::Engine));
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile("::settings.xml", bytes, false, TPathTrust::Engine));
  EXPECT_EQ(bytes, "<settings/>");
  EXPECT_FALSE(FileExists("::missing.xml", TPathTrust::Engine));
}

// Opening for writing creates the missing "save" folder. The file keeps the case it was written
// with, and the new file is found afterwards under other cases.
TEST_F(FileSystem, WritingUnderTheUserFolderCreatesFoldersAndIndexesTheFile) {
  Build();
  {
    TFilePtr file = OpenFilePtr("user:save/Slot1.dat", kFileWriteBinary);
    ASSERT_TRUE(file);
    EXPECT_EQ(WriteFile(file.get(), "abc", 3), 3);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "user/save"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "user/save/Slot1.dat"));
  EXPECT_EQ(Read("user:SAVE/slot1.DAT"), "abc");
  {
    // Append mode adds to the end of the file written above, which gives "abcde".
    TFilePtr file = OpenFilePtr("user:save/Slot1.dat", kFileAppendBinary);
    WriteFile(file.get(), "de", 2);
  }
  EXPECT_EQ(Read("user:save/slot1.dat"), "abcde");
}

// Files made on disk after Build are still found under user:, both the path and the prefix
// ignoring case.
TEST_F(FileSystem, UserFilesCreatedBehindTheIndexAreFoundIgnoringCase) {
  Build();
  UserFile("Later/Profile.TXT", "p");
  EXPECT_EQ(Read("user:later/profile.txt"), "p");
  EXPECT_TRUE(FileExists("user:LATER/PROFILE.txt"));
  EXPECT_TRUE(FileExists("User:Later/Profile.TXT"));
}

TEST_F(FileSystem, ExistingDataFolderFilesMustBeWritable) {
  UserFile("ro.txt", "r");
  Build();
  // Erasing the entry sends the lookup to the disk, where a data-folder file must be writable to
  // count as present. The test is skipped when access reports the read-only file as writable
  // anyway.
  TFileIndex::Instance().Erase("user:ro.txt");
  chmod((dir_ / "user/ro.txt").c_str(), 0444);
  if (access((dir_ / "user/ro.txt").c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights over every file";
  EXPECT_FALSE(FileExists("user:ro.txt"));
}

// Deletion works only in data folders, refuses ".." even when it would land back inside, and
// matches names ignoring case. It removes the file from disk and index, so a second delete returns
// false.
TEST_F(FileSystem, DeleteFileOnlyInDataFolders) {
  Asset("keep.txt", "k");
  UserFile("gone.txt", "g");
  UserFile("sub/x.txt", "x");
  Build();
  EXPECT_FALSE(DeleteFile("keep.txt"));
  EXPECT_FALSE(DeleteFile("assets/keep.txt"));
  EXPECT_FALSE(DeleteFile("user:sub/../gone.txt"));
  EXPECT_TRUE(FileExists("user:gone.txt"));
  EXPECT_TRUE(DeleteFile("user:Gone.txt"));
  EXPECT_FALSE(FileExists("user:gone.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "user/gone.txt"));
  EXPECT_FALSE(DeleteFile("user:gone.txt"));
  EXPECT_TRUE(FileExists("keep.txt"));
}

TEST_F(FileSystem, ExcludedNamesAreLeftOutOfTheIndex) {
  Asset("dev/tool.lua", "t");
  Asset("dev/more/x.lua", "x");
  Asset("scripts/debug.lua", "d");
  Asset("scripts/main.lua", "m");
  Asset("p.lfp", MakeArchive({{"secret.txt", "s"}}));
  UserFile("cheat.txt", "c");
  // The list is split on spaces, tabs and CRLF. "-*" clears the entries before it, "assets/Dev"
  // excludes that folder and everything below it, and bare or user: names exclude archive members
  // and user files.
  TestSupport::WriteFileBytes(dir_ / "final.txt", "ignored.txt -*\n assets/Dev \tscripts/debug.lua\r\nsecret.txt user:cheat.txt");
  Build();
  EXPECT_FALSE(FileExists("dev/tool.lua"));
  EXPECT_FALSE(FileExists("dev/more/x.lua"));
  EXPECT_FALSE(FileExists("scripts/debug.lua"));
  EXPECT_FALSE(FileExists("secret.txt"));
  EXPECT_FALSE(FileExists("user:cheat.txt"));
  EXPECT_TRUE(FileExists("scripts/main.lua"));
  // IsExcluded normalises case and backslashes the same way lookups do.
  EXPECT_TRUE(TFileIndex::Instance().IsExcluded("SCRIPTS\\Debug.lua"));
  EXPECT_FALSE(TFileIndex::Instance().IsExcluded("ignored.txt"));  // cleared by "-*"
}

TEST_F(FileSystem, FirstPeekModeReadsItsOwnList) {
  Asset("a.txt", "a");
  Asset("b.txt", "b");
  TestSupport::WriteFileBytes(dir_ / "final.txt", "a.txt");
  TestSupport::WriteFileBytes(dir_ / "firstpeek.txt", "b.txt");
  auto folders = Folders();
  // In first-peek mode firstpeek.txt is read instead of final.txt, so only b.txt is excluded.
  folders.firstPeek = true;
  TFileIndex::Instance().Build(folders);
  EXPECT_TRUE(FileExists("a.txt"));
  EXPECT_FALSE(FileExists("b.txt"));
}

TEST_F(FileSystem, ActiveXSettingSkipsTheDataFolderScan) {
  UserFile("strings_extra.xml", "x");
  // With activex set to "1" the user folder is not scanned at all; setting it to "0" and
  // rebuilding indexes the one user file.
  SetSetting("activex", "1");
  Build();
  EXPECT_TRUE(TFileIndex::Instance().NamesUnder("user:").empty());
  SetSetting("activex", "0");
  Build();
  EXPECT_EQ(TFileIndex::Instance().NamesUnder("user:").size(), 1u);
}

TEST_F(FileSystem, SvnFoldersAreSkipped) {
  Asset(".svn/entries", "e");
  Asset("x/.svn/entries", "e");
  Asset("x/y.txt", "y");
  Build();
  // .svn folders are skipped at any depth.
  EXPECT_EQ(TFileIndex::Instance().NamesUnder("").size(), 2u);  // x/y.txt and the cursor
}

TEST_F(FileSystem, EnumerateFilesListsAFolderInOrder) {
  Asset("fonts/b.mvec", "b");
  Asset("fonts/A.mvec", "a");
  Asset("fontsx.txt", "no");
  Build();
  std::vector<std::string> names;
  // The prefix ignores case and names come back lower-cased and sorted. The trailing slash keeps
  // fontsx.txt out.
  EnumerateFiles("Fonts/", [&](const std::string& name) { names.push_back(name); });
  EXPECT_EQ(names, (std::vector<std::string>{"fonts/a.mvec", "fonts/b.mvec"}));
}

// Null handles return neutral values instead of failing. Modes outside the known range, such as 6
// and -1, open nothing.
TEST_F(FileSystem, NullFilesAreHarmless) {
  char buffer[4];
  EXPECT_EQ(ReadFile(nullptr, buffer, 4), 0);
  EXPECT_EQ(WriteFile(nullptr, buffer, 4), 0);
  EXPECT_EQ(TellFile(nullptr), -1);
  EXPECT_TRUE(AtEnd(nullptr));
  EXPECT_EQ(GetChar(nullptr), -1);
  EXPECT_FALSE(SeekFile(nullptr, 0, kSeekStart));
  CloseFile(nullptr);
  EXPECT_EQ(OpenFile("x", 6), nullptr);
  EXPECT_EQ(OpenFile("x", -1), nullptr);
}

TEST_F(FileSystem, ReadWholeFileRespectsItsCap) {
  Asset("big.bin", std::string(5000, 'b'));
  Build();
  std::string bytes;
  TestSupport::LogCapture log;
  // A cap below the file's size fails, leaves bytes empty and logs "too large". A cap equal to the
  // size (5000) succeeds, so the cap is inclusive.
  EXPECT_FALSE(ReadWholeFile("big.bin", bytes, false, TPathTrust::Data, 4096));
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(log.Contains("too large"));
  EXPECT_TRUE(ReadWholeFile("big.bin", bytes, false, TPathTrust::Data, 5000));
}

}  // namespace
