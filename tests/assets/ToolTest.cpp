// The content tools of sunreef-tool: pack, list, unpack, xml, zxml and prefs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "engine/assets/Zxml.h"
#include "engine/core/Settings.h"
#include "engine/prefs/Prefs.h"
#include "sunreef/GameSettings.h"
#include "tests/assets/AssetTestSupport.h"
#include "tests/support/TempGameFolders.h"

namespace fs = std::filesystem;

namespace {

using ToolRun = TestSupport::CommandResult;

// The tool's exit status and everything it wrote (standard output and standard error).
ToolRun Tool(const std::string& arguments) {
  // Runs the built sunreef-tool through the shell with standard error folded into the captured
  // output, so one string holds every message.
  return TestSupport::RunCommand(TestSupport::BuildPath("sunreef-tool") + " " + arguments + " 2>&1");
}

// Single quotes keep each temporary path one shell argument.
std::string Quote(const std::string& path) { return "'" + path + "'"; }

class Tools : public testing::Test {
 protected:
  TestSupport::TempDir dir_;
};

TEST_F(Tools, PackListUnpackRoundTrip) {
  TestSupport::WriteFileBytes(dir_ / "in/scripts/a.lua", "print(1)");
  TestSupport::WriteFileBytes(dir_ / "in/b.bin", std::string("\0\xff", 2));
  // The archive is written inside the folder being packed.
  ToolRun pack = Tool("pack " + Quote(dir_ / "in") + " " + Quote(dir_ / "in/out.lfp"));
  ASSERT_EQ(pack.exitCode, 0) << pack.output;
  ToolRun list = Tool("list " + Quote(dir_ / "in/out.lfp"));
  EXPECT_EQ(list.exitCode, 0) << list.output;
  EXPECT_NE(list.output.find("scripts/a.lua"), std::string::npos);
  // list must not show out.lfp, so pack leaves its own output out.
  EXPECT_EQ(list.output.find("out.lfp"), std::string::npos);  // not packed into itself
  ToolRun unpack = Tool("unpack " + Quote(dir_ / "in/out.lfp") + " " + Quote(dir_ / "back"));
  EXPECT_EQ(unpack.exitCode, 0) << unpack.output;
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "back/scripts/a.lua"), "print(1)");
  // The round trip must keep a NUL and a 0xff byte, so members are copied as raw bytes.
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "back/b.bin"), std::string("\0\xff", 2));
}

TEST_F(Tools, ListAndUnpackReportDamage) {
  TestSupport::WriteFileBytes(dir_ / "junk.lfp", "not an archive");
  EXPECT_EQ(Tool("list " + Quote(dir_ / "junk.lfp")).exitCode, 1);
  // "ok.txt" reads the first four bytes and lies inside the file, while "far" asks for 999 bytes.
  // The whole listing fails with exit 1 and names the damage.
  std::string damaged = "LFPK" + AssetTest::Le32(2) + AssetTest::Entry("ok.txt", 0, 4) + AssetTest::Entry("far", 0, 999);
  TestSupport::WriteFileBytes(dir_ / "damaged.lfp", damaged);
  ToolRun list = Tool("list " + Quote(dir_ / "damaged.lfp"));
  EXPECT_EQ(list.exitCode, 1);
  EXPECT_NE(list.output.find("damaged"), std::string::npos) << list.output;
  EXPECT_EQ(Tool("list " + Quote(dir_ / "missing.lfp")).exitCode, 1);
}

TEST_F(Tools, UnpackRefusesNamesThatLeaveTheFolder) {
  // All three entries read the first four bytes. Only fine.txt may be written: "../escaped.txt"
  // climbs out directly, and "link/through.txt" would pass through the symlink made below into a
  // folder outside the target.
  std::string escaping = "LFPK" + AssetTest::Le32(3) + AssetTest::Entry("../escaped.txt", 0, 4) +
                         AssetTest::Entry("link/through.txt", 0, 4) + AssetTest::Entry("fine.txt", 0, 4);
  TestSupport::WriteFileBytes(dir_ / "evil.lfp", escaping);
  fs::create_directories(dir_ / "target");
  fs::create_directories(dir_ / "outside");
  fs::create_directory_symlink(dir_ / "outside", dir_ / "target/link");
  ToolRun unpack = Tool("unpack " + Quote(dir_ / "evil.lfp") + " " + Quote(dir_ / "target"));
  EXPECT_EQ(unpack.exitCode, 1) << unpack.output;
  EXPECT_FALSE(fs::exists(dir_ / "escaped.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "outside/through.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "target/fine.txt"));
}

TEST_F(Tools, XmlPrintsTheTreeOfPlainAndCompressedFiles) {
  std::string text = "<?xml version=\"1.0\"?><level id=7 name=\"Beach day\"><goal>Earn  money</goal></level>";
  TestSupport::WriteFileBytes(dir_ / "l.xml", text);
  ToolRun plain = Tool("xml " + Quote(dir_ / "l.xml"));
  EXPECT_EQ(plain.exitCode, 0);
  // One line per element with attributes as written, including the unquoted id=7. Children are
  // indented two spaces, and text follows " : " with runs of whitespace collapsed.
  EXPECT_EQ(plain.output, "?xml version=\"1.0\"\nlevel id=7 name=\"Beach day\"\n  goal : Earn money\n");
  ToolRun zip = Tool("zxml " + Quote(dir_ / "l.xml") + " " + Quote(dir_ / "l.zxml"));
  EXPECT_EQ(zip.exitCode, 0) << zip.output;
  EXPECT_TRUE(Lanternkit::IsZxml(TestSupport::ReadFileBytes(dir_ / "l.zxml")));
  ToolRun packed = Tool("xml " + Quote(dir_ / "l.zxml"));
  EXPECT_EQ(packed.output, plain.output);
  // Compressing an already compressed file is refused with exit 1.
  EXPECT_EQ(Tool("zxml " + Quote(dir_ / "l.zxml") + " " + Quote(dir_ / "again")).exitCode, 1);

  EXPECT_EQ(Tool("xml " + Quote(dir_ / "missing.xml")).exitCode, 1);
  std::string broken = TestSupport::ReadFileBytes(dir_ / "l.zxml");
  // Dropping the last four bytes makes the compressed file unreadable, so xml must fail instead of
  // printing a partial tree.
  broken.resize(broken.size() - 4);
  TestSupport::WriteFileBytes(dir_ / "broken.zxml", broken);
  EXPECT_EQ(Tool("xml " + Quote(dir_ / "broken.zxml")).exitCode, 1);
}

TEST_F(Tools, PrefsDumpAndCheckUseTheGamesKey) {
  // The game's pre-start settings are applied so the preferences are written with the game's key.
  KIV::Sunreef::ApplyPreStartSettings();
  TestSupport::BuildFileIndexIn(dir_);
  {
    Lanternkit::TPrefs prefs(true, "sunreef");
    prefs.SetString("name", "Mia", 0, false);
    const char record[] = {1, 2, 3};
    prefs.SetBinary("userData", record, 3, 0, false);
    prefs.SetInt("volume", 70);
  }
  // The index and settings are cleared so the check depends on the tool alone.
  Lanternkit::TFileIndex::Instance().Clear();
  Lanternkit::TSettings::Instance().ClearForTests();
  std::string file = dir_ / "user/prefs.dat";
  ToolRun check = Tool("prefs check " + Quote(file));
  EXPECT_EQ(check.exitCode, 0) << check.output;
  ToolRun dump = Tool("prefs dump " + Quote(file));
  EXPECT_EQ(dump.exitCode, 0);
  // The dump groups values by section, then global and per-user parts. Binary values are shown as
  // a byte count and hex.
  EXPECT_EQ(dump.output,
            "section \"sunreef\"\n  global\n    volume = \"70\"\n  user 0\n    name = \"Mia\"\n"
            "    userData = [3 bytes] 010203\n");
  std::string bytes = TestSupport::ReadFileBytes(file);
  // Cutting 5 bytes makes check fail with exit 1 and a "does not read completely" message. Missing
  // arguments give exit 2, apart from read failures.
  TestSupport::WriteFileBytes(file, bytes.substr(0, bytes.size() - 5));
  ToolRun damaged = Tool("prefs check " + Quote(file));
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.output.find("does not read completely"), std::string::npos);
  EXPECT_EQ(Tool("prefs dump").exitCode, 2);
}

}  // namespace

// Each command must report "cannot read" with exit 1 instead of treating the file as empty.
// Permissions are restored at the end so the temporary folder can be removed.
TEST_F(Tools, UnreadableFilesAreReportedNotReadAsEmpty) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not stop the superuser";
  std::string file = dir_ / "locked.dat";
  TestSupport::WriteFileBytes(file, "IKEY");
  fs::permissions(file, fs::perms::none);
  for (const char* command : {"prefs check ", "xml ", "anim info "}) {
    ToolRun run = Tool(command + Quote(file));
    EXPECT_EQ(run.exitCode, 1) << command << run.output;
    EXPECT_NE(run.output.find("cannot read"), std::string::npos) << command << run.output;
  }
  fs::permissions(file, fs::perms::owner_all);
}
