// The archive table reader against hand-made archives, and the writer.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Archive.h"
#include "tests/assets/AssetTestSupport.h"

using namespace Lanternkit;
using AssetTest::Entry;
using AssetTest::Le32;

namespace {

// One hand-made archive and what reading it must give: whether the magic was found, whether the
// whole table was read, and which member names were kept.
struct DirectoryCase {
  const char* what;
  std::string bytes;
  bool hasMagic;
  bool complete;
  std::vector<std::string> members;
};

class ArchiveDirectory : public testing::TestWithParam<DirectoryCase> {};

TEST_P(ArchiveDirectory, ReadsOnlyWhatTheFileHolds) {
  const auto& c = GetParam();
  TArchiveDirectory directory = ReadArchiveDirectory(c.bytes);
  EXPECT_EQ(directory.hasMagic, c.hasMagic) << c.what;
  EXPECT_EQ(directory.complete, c.complete) << c.what;
  std::vector<std::string> names;
  for (auto& member : directory.members) names.push_back(member.name);
  EXPECT_EQ(names, c.members) << c.what;
  // Problems are reported exactly when the magic is there but the table is incomplete; a file
  // without the magic reports none.
  EXPECT_EQ(directory.problems.empty(), c.complete || !c.hasMagic) << c.what;
}

// The magic followed by Le32 of the member count, with no entries after it.
std::string Header(uint32_t count) { return "LFPK" + Le32(count); }

// Broken tables keep the members read before the damage and drop bad ones: the huge count stops at
// the end of the bytes after "a", the entry reaching past the file is dropped while "ok" after it
// is kept, 0xfffffff0 plus 0x20 wraps to 0x10 in 32 bits and is refused, and none of the six
// unsafe names survives.
INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiveDirectory,
    testing::Values(
        DirectoryCase{"good", AssetTest::MakeArchive({{"a.txt", "1"}, {"Dir/B.png", "22"}}), true, true,
                      {"a.txt", "Dir/B.png"}},
        DirectoryCase{"no members", Header(0), true, true, {}},
        DirectoryCase{"zero-size member at the end", Header(1) + Entry("z", 17, 0), true, true, {"z"}},
        DirectoryCase{"wrong magic", "LFPX" + Le32(0), false, false, {}},
        DirectoryCase{"too short for a header", "LFPK", false, false, {}},
        DirectoryCase{"count larger than the table", Header(1000000) + Entry("a", 0, 4), true, false, {"a"}},
        DirectoryCase{"entry cut inside its name", Header(1) + std::string("\x08" "abc", 4), true, false, {}},
        DirectoryCase{"entry cut inside its offsets", Header(1) + Entry("a", 0, 0).substr(0, 6), true, false, {}},
        DirectoryCase{"data past the end", Header(2) + Entry("far", 0, 1000) + Entry("ok", 0, 4), true, false, {"ok"}},
        DirectoryCase{"offset plus size overflows 32 bits", Header(1) + Entry("wrap", 0xfffffff0u, 0x20), true, false,
                      {}},
        DirectoryCase{"unsafe names", Header(6) + Entry("../up", 0, 0) + Entry("/abs", 0, 0) + Entry("a/../b", 0, 0) +
                                          Entry("user:prefs.dat", 0, 0) + Entry(std::string("n\0ul", 4), 0, 0) +
                                          Entry("", 0, 0),
                      true, false, {}}));

TEST(ArchiveNames, SafeMemberNames) {
  // Dots are fine inside a name part, but a part that is empty, "." or "..", a leading or trailing
  // slash, a colon or a backslash makes the name unsafe.
  for (const char* name : {"a", "a/b.txt", "A B/c d.png", "x.y.z", "..a", "a.."}) EXPECT_TRUE(IsSafeMemberName(name)) << name;
  for (const char* name : {"", "/a", "a/", "a//b", ".", "..", "a/./b", "a/../b", "c:x", "a\\b"})
    EXPECT_FALSE(IsSafeMemberName(name)) << name;
}

TEST(ArchiveWriter, PacksAFolderThatReadsBack) {
  // Four files are written, but the one under .svn is not collected; the empty file is, and it
  // reads back with size 0.
  TestSupport::TempDir dir;
  TestSupport::WriteFileBytes(dir / "in/b.txt", "bee");
  TestSupport::WriteFileBytes(dir / "in/a/c.bin", std::string("\0\1\2", 3));
  TestSupport::WriteFileBytes(dir / "in/.svn/x", "svn");
  TestSupport::WriteFileBytes(dir / "in/empty", "");
  auto sources = CollectArchiveSources(dir / "in");
  ASSERT_EQ(sources.size(), 3u);
  // The sources come out with a/c.bin first, and the members read back in that same order, as
  // their bytes show.
  EXPECT_EQ(sources[0].name, "a/c.bin");
  std::string error;
  ASSERT_TRUE(WriteArchiveFile(dir / "out.lfp", sources, error)) << error;
  auto mapping = TMappedFile::Map(dir / "out.lfp");
  ASSERT_TRUE(mapping);
  TArchiveDirectory directory = ReadArchiveDirectory(mapping->Bytes());
  ASSERT_TRUE(directory.complete);
  ASSERT_EQ(directory.members.size(), 3u);
  auto bytes = mapping->Bytes();
  EXPECT_EQ(bytes.substr(directory.members[0].offset, directory.members[0].size), std::string("\0\1\2", 3));
  EXPECT_EQ(bytes.substr(directory.members[1].offset, directory.members[1].size), "bee");
  EXPECT_EQ(directory.members[2].size, 0u);
}

TEST(ArchiveWriter, RefusesUnsafeOrLongNames) {
  TestSupport::TempDir dir;
  TestSupport::WriteFileBytes(dir / "f", "x");
  std::string error;
  // Names are refused when unsafe or 256 characters long while 255 is accepted, and a source file
  // that does not exist fails the write.
  EXPECT_FALSE(WriteArchiveFile(dir / "o.lfp", {{"../f", dir / "f"}}, error));
  EXPECT_FALSE(WriteArchiveFile(dir / "o.lfp", {{std::string(256, 'n'), dir / "f"}}, error));
  EXPECT_FALSE(WriteArchiveFile(dir / "o.lfp", {{"missing", dir / "nothing"}}, error));
  EXPECT_TRUE(WriteArchiveFile(dir / "o.lfp", {{std::string(255, 'n'), dir / "f"}}, error)) << error;
}

// Mapping the same path again after the file was replaced keeps its slot but gives a new mapping,
// while the old mapping still holds the old bytes.
TEST(ArchiveTable, MappingAgainKeepsTheSlotAndOpenFilesKeepTheirBytes) {
  TestSupport::TempDir dir;
  std::string path = dir / "t.lfp";
  TestSupport::WriteFileBytes(path, AssetTest::MakeArchive({{"a", "first"}}));
  auto& table = TArchiveTable::Instance();
  int slot = table.Map(path);
  ASSERT_GE(slot, 0);
  auto old = table.Mapping(slot);
  TestSupport::WriteFileBytes(dir / "t2.lfp", AssetTest::MakeArchive({{"a", "second"}}));
  std::filesystem::rename(dir / "t2.lfp", path);
  EXPECT_EQ(table.Map(path), slot);
  EXPECT_NE(table.Mapping(slot), old);
  EXPECT_NE(old->Bytes().find("first"), std::string::npos);
  EXPECT_NE(table.Mapping(slot)->Bytes().find("second"), std::string::npos);
  TestSupport::LogCapture log;
  // A path that cannot be opened gives slot -1 and a log line.
  EXPECT_EQ(table.Map(dir / "missing.lfp"), -1);
  EXPECT_TRUE(log.Contains("Failed to open flat file"));
}

}  // namespace
