// The preferences store: values, users, the file's chunk layout and what happens to damaged files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "tests/prefs/PrefsTestSupport.h"

using namespace Lanternkit;
using PrefsTest::Chunks;

namespace {

class Prefs : public PrefsTest::UserFolderTest {};

TEST_F(Prefs, ValuesAndDefaults) {
  // Section names are stored lowercased, so "Sunreef" reports as "sunreef", and a store opened as
  // "OTHER" reads the section saved as "other".
  TPrefs prefs(true, "Sunreef");
  EXPECT_EQ(prefs.SectionName(), "sunreef");
  EXPECT_EQ(prefs.GetInt("volume", 80), 80);
  // User index 0 is the first user slot. The two-argument GetString reads the global slot, which
  // has no "name", so it falls back to its default.
  EXPECT_EQ(prefs.GetString("name", "nobody", 0), "nobody");
  EXPECT_TRUE(prefs.SetInt("volume", -35));
  EXPECT_EQ(prefs.GetInt("volume", 80), -35);
  EXPECT_TRUE(prefs.SetString("name", "Mia", 0));
  EXPECT_EQ(prefs.GetString("name", "", 0), "Mia");
  EXPECT_EQ(prefs.GetString("name", "global default"), "global default");
  EXPECT_TRUE(prefs.SetString("word", "12abc"));
  // GetInt reads a text value's leading digits: "12abc" gives 12.
  EXPECT_EQ(prefs.GetInt("word", 0), 12);  // like atoi
  EXPECT_TRUE(prefs.SetString("big", "99999999999999"));
  // Numbers past the int range clamp rather than wrap: "99999999999999" reads as 2147483647.
  EXPECT_EQ(prefs.GetInt("big", 0), 2147483647);
}

TEST_F(Prefs, BinaryValueAnswers) {
  TPrefs prefs(true);
  const char data[] = {1, 0, 2, 0, 3};
  prefs.SetBinary("record", data, 5, 0, false);
  char buffer[8] = {};
  // GetBinary returns the value's length (5) when the buffer is null or too small, and copies
  // nothing. It returns 0 once the bytes are copied, -1 for a missing key, and 0 for a user slot
  // that does not exist.
  EXPECT_EQ(prefs.GetBinary("record", nullptr, 0, 0), 5);
  EXPECT_EQ(prefs.GetBinary("record", buffer, 4, 0), 5);
  // The buffer starts zeroed and data[0] is 1, so a zero here shows the 4-byte buffer received
  // none of the 5 bytes.
  EXPECT_EQ(buffer[0], 0);  // nothing copied
  EXPECT_EQ(prefs.GetBinary("record", buffer, 8, 0), 0);
  EXPECT_EQ(std::string(buffer, 5), std::string(data, 5));
  EXPECT_EQ(prefs.GetBinary("absent", buffer, 8, 0), -1);
  EXPECT_EQ(prefs.GetBinary("record", buffer, 8, 7), 0);  // no such user slot
  EXPECT_EQ(prefs.GetBinary("record", buffer, 8, -2), 0);
  // Text values carry their NUL.
  prefs.SetString("text", "ab", -1, false);
  // Two characters plus the stored NUL give 3.
  EXPECT_EQ(prefs.GetBinary("text", nullptr, 0), 3);
}

TEST_F(Prefs, UsersCountAndMoveDownWhenOneIsRemoved) {
  TPrefs prefs(true);
  // GetUserCount counts user slots only, so a value in the global slot (-1) leaves it at 0.
  EXPECT_EQ(prefs.GetUserCount(), 0);
  prefs.SetString("global", "g", -1, false);
  EXPECT_EQ(prefs.GetUserCount(), 0);
  prefs.SetString("name", "A", 0, false);
  prefs.SetString("name", "B", 1, false);
  prefs.SetString("name", "C", 2, false);
  EXPECT_EQ(prefs.GetUserCount(), 3);
  // Removing user 0 moves users 1 and 2 down to slots 0 and 1.
  EXPECT_TRUE(prefs.RemoveUser(0));
  EXPECT_EQ(prefs.GetUserCount(), 2);
  EXPECT_EQ(prefs.GetString("name", "", 0), "B");
  EXPECT_EQ(prefs.GetString("name", "", 1), "C");
  EXPECT_FALSE(prefs.RemoveUser(-1));  // never the global slot
  // After the removal only slots 0 and 1 exist, so slot 2 is refused and the count stays 2.
  EXPECT_FALSE(prefs.RemoveUser(2));
  EXPECT_EQ(prefs.GetString("global", ""), "g");
  EXPECT_EQ(prefs.GetUserCount(), 2);
}

TEST_F(Prefs, UserIndexesOutsideTheFileLimitAreRefused) {
  TPrefs prefs(true);
  TestSupport::LogCapture log;
  // Only -1 through kMaxUser are accepted. -2 and kMaxUser + 1 are refused, and each logs one "out
  // of range" line, hence the count of 2.
  EXPECT_FALSE(prefs.SetString("k", "v", -2));
  EXPECT_FALSE(prefs.SetString("k", "v", TPrefs::kMaxUser + 1));
  EXPECT_TRUE(prefs.SetString("k", "last", TPrefs::kMaxUser));
  EXPECT_EQ(log.Count("out of range"), 2u);
  // A fresh store reading the file shows the kMaxUser value was saved by the three-argument
  // SetString.
  TPrefs again(true);
  EXPECT_EQ(again.GetString("k", "", TPrefs::kMaxUser), "last");
  EXPECT_EQ(again.GetString("k", "absent", -2), "absent");
}

TEST_F(Prefs, OversizedValuesAreRefusedRatherThanWrittenUnreadable) {
  TPrefs prefs(true);
  // A value of exactly MaxPrefsValueSize(3) bytes is accepted. One byte more is refused, and the
  // file keeps the earlier value and still reads completely.
  std::string big(MaxPrefsValueSize(3), 'v');
  EXPECT_TRUE(prefs.SetBinary("big", big.data(), static_cast<int>(big.size())));
  big.push_back('v');
  EXPECT_FALSE(prefs.SetBinary("big", big.data(), static_cast<int>(big.size())));
  TPrefs again(true);
  EXPECT_TRUE(again.LoadedCompletely());
  EXPECT_EQ(again.GetBinary("big", nullptr, 0), static_cast<int>(MaxPrefsValueSize(3)));
}

TEST_F(Prefs, SixteenByteValueChunkLength) {
  TPrefs prefs(true);
  std::string value(16, '\x7f');
  prefs.SetBinary("sixteen", value.data(), 16);
  auto chunks = Chunks(FileBytes());
  ASSERT_FALSE(chunks.empty());
  const auto& record = chunks.back();
  EXPECT_EQ(record.tag, "KVPR");
  // The plain record is 2 + 7 + 1 + 16 = 26 bytes, with 7 being the length of "sixteen". The
  // stored chunk is (26 / 8 + 1) * 8 = 32: whole 8-byte blocks and always longer than the plain
  // record, so a 24-byte record would also take 32.
  size_t plain = 2 + 7 + 1 + 16;
  EXPECT_EQ(record.length, (plain / 8 + 1) * 8);
  EXPECT_GT(record.length, plain);
  EXPECT_EQ(record.length % 8, 0u);
}

TEST_F(Prefs, ChunkOrderAndRoundTrip) {
  {
    // Scoped so that "other" is saved and closed before "game" opens. The later save of "game"
    // must carry it along.
    TPrefs other(true, "other");
    other.SetString("theme", "dark", -1, true);
  }
  TPrefs prefs(true, "game");
  prefs.SetString("b", "2", -1, false);
  prefs.SetString("a", "1", -1, false);
  prefs.SetString("name", "Ann", 0, false);
  const char bytes[] = {0, 1, 2};
  prefs.SetBinary("data", bytes, 3, 1, false);
  // Every Set above passed save = false, so this one Save writes all four values.
  ASSERT_TRUE(prefs.Save());

  std::vector<std::string> tags;
  // The USER tag gets its payload's first byte appended. In the expected list, global values
  // follow USER0 and user n follows USER n+1; keys come out as a then b although b was set first;
  // the current section's IKEY comes first.
  for (auto& chunk : Chunks(FileBytes())) tags.push_back(chunk.tag + (chunk.tag == "USER" ? std::to_string(chunk.payload[0]) : ""));
  EXPECT_EQ(tags, (std::vector<std::string>{"IKEY",                                  // current: game
                                            "IKEY", "USER0", "KVPR", "KVPR",         // game: a, b
                                            "USER1", "KVPR", "USER2", "KVPR",        // users 0 and 1
                                            "IKEY", "USER0", "KVPR"}));              // other: theme

  TPrefs back(true, "game");
  EXPECT_TRUE(back.LoadedCompletely());
  EXPECT_EQ(back.GetString("a", ""), "1");
  EXPECT_EQ(back.GetString("b", ""), "2");
  EXPECT_EQ(back.GetString("name", "", 0), "Ann");
  char out[3];
  EXPECT_EQ(back.GetBinary("data", out, 3, 1), 0);
  EXPECT_EQ(std::string(out, 3), std::string(bytes, 3));
  TPrefs otherBack(true, "OTHER");
  EXPECT_EQ(otherBack.GetString("theme", ""), "dark");  // other sections survive a save
  EXPECT_EQ(otherBack.GetString("a", "none"), "none");
}

TEST_F(Prefs, ReadOnlyStoreLeavesTheFileUntouched) {
  {
    TPrefs prefs(true);
    prefs.SetString("k", "v");
  }
  std::string before = FileBytes();
  // false opens the store read-only. Sets and Save report failure, the value still changes in
  // memory, and the file bytes stay as before.
  TPrefs prefs(false);
  EXPECT_FALSE(prefs.SetString("k", "changed"));
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(prefs.GetString("k", ""), "changed");  // held in memory only
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(Prefs, PreviousGoodFileIsKeptAsBackup) {
  TPrefs prefs(true);
  // The first save has no earlier file, so no backup exists yet. The second save keeps the first
  // file's bytes as prefs.dat.bak.
  prefs.SetString("k", "1");
  EXPECT_FALSE(Exists("prefs.dat.bak"));
  std::string first = FileBytes();
  prefs.SetString("k", "2");
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.bak"), first);
}

TEST_F(Prefs, MissingKeyIsLoggedAndTheKeyIsNeverLogged) {
  TestSupport::LogCapture log;
  {
    TPrefs prefs(true);
    prefs.SetString("k", "v");
  }
  // With the key setting emptied, constructing a store logs an error. Neither the whole key nor
  // its first eight characters may appear in any captured line, including those from the keyed
  // store above.
  SetSetting("encryptionkey", "");
  TPrefs keyless(true);
  EXPECT_TRUE(log.Contains("ERROR: No encryption key set before TPrefs construction!"));
  EXPECT_FALSE(log.Contains(PrefsTest::kKey)) << log.Joined();
  EXPECT_FALSE(log.Contains("Zq8TmW2x")) << log.Joined();
}

// --- damaged files ---

struct DamageCase {
  const char* what;
  // Turns the bytes of a good file into the damaged file to be read.
  std::function<std::string(const std::string& good)> damage;
  bool keepsEarlyKeys;  // the keys before the damage are still read
};

class DamagedFiles : public PrefsTest::UserFolderTest, public testing::WithParamInterface<DamageCase> {};

// "early" goes to the global slot unsaved, then "late" to user 0 with a save that writes both.
// After the damage, the store must report an incomplete read, keep what was read before the
// damage, and copy the damaged bytes to prefs.dat.damaged.
TEST_P(DamagedFiles, AreKeptAsideAndWhatCouldBeReadIsKept) {
  const auto& c = GetParam();
  {
    TPrefs prefs(true, "game");
    prefs.SetString("early", "e", -1, false);
    prefs.SetString("late", "l", 0, true);
  }
  std::string damaged = c.damage(FileBytes());
  WriteFile(damaged);
  // Without the backup the reader cannot fall back, so the values read come from the damaged file
  // alone.
  std::filesystem::remove(dir_ / "user/prefs.dat.bak");

  TestSupport::LogCapture log;
  TPrefs prefs(true, "game");
  EXPECT_FALSE(prefs.LoadedCompletely()) << c.what;
  EXPECT_EQ(prefs.GetString("early", "") == "e", c.keepsEarlyKeys) << c.what;
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.damaged"), damaged) << c.what;
  EXPECT_FALSE(log.Contains(PrefsTest::kKey));
  // Saving now writes a good file and never touches the copy.
  EXPECT_TRUE(prefs.SetString("after", "a"));
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.damaged"), damaged) << c.what;
  TPrefs again(true, "game");
  EXPECT_TRUE(again.LoadedCompletely()) << c.what;
  EXPECT_EQ(again.GetString("after", ""), "a");
}

// Encodes v as four little-endian bytes, the order Chunks reads lengths in: 0x01020304 becomes 04
// 03 02 01.
std::string Le32(uint32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
  return out;
}

// Damage appended after a complete file keeps the early keys. Breaking the first chunk or
// replacing the whole file loses them.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFiles,
    testing::Values(
        DamageCase{"last chunk cut short", [](const std::string& g) { return g.substr(0, g.size() - 3); }, true},
        DamageCase{"trailing garbage", [](const std::string& g) { return g + "JUNKJUNK"; }, true},
        DamageCase{"a chunk length of zero", [](const std::string& g) { return g + "KVPR" + Le32(0); }, true},
        DamageCase{"a chunk length over the limit", [](const std::string& g) { return g + "KVPR" + Le32(4194305); }, true},
        DamageCase{"a user slot over the limit",
                   [](const std::string& g) { return g + "USER" + Le32(2) + std::string("\x01\x04", 2); }, true},
        DamageCase{"a first chunk that is not IKEY", [](const std::string& g) { return "JUNK" + g.substr(4); }, false},
        DamageCase{"the old text form", [](const std::string&) { return std::string("<>old text"); }, false},
        DamageCase{"a ciphertext that is not whole blocks",
                   [](const std::string& g) { return g + "KVPR" + Le32(5) + "12345"; }, true}));

// A file saved under one key and read under another does not decrypt. The store is incomplete, has
// no "k", and keeps the original bytes as prefs.dat.damaged.
TEST_F(Prefs, AnotherKeyReadsAsDamagedAndIsKeptAside) {
  {
    TPrefs prefs(true);
    prefs.SetString("k", "v");
  }
  std::string original = FileBytes();
  SetSetting("encryptionkey", "OtherKey1234");
  TPrefs wrong(true);
  EXPECT_FALSE(wrong.LoadedCompletely());
  EXPECT_EQ(wrong.GetString("k", "none"), "none");
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.damaged"), original);
}

TEST_F(Prefs, DamagedFileFallsBackToACompleteBackup) {
  TPrefs prefs(true);
  prefs.SetString("k", "old");
  prefs.SetString("k", "new");  // prefs.dat.bak now holds "old"
  std::string good = FileBytes();
  WriteFile(good.substr(0, good.size() - 1));
  TPrefs reloaded(true);
  EXPECT_FALSE(reloaded.LoadedCompletely());
  // The main file lost its last byte and reads incompletely, so the value comes from the backup
  // written by the second save.
  EXPECT_EQ(reloaded.GetString("k", ""), "old");
  // The damaged file does not replace the good backup on the next save.
  std::string backup = TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.bak");
  // This save must not rotate the damaged main file into prefs.dat.bak.
  reloaded.SetString("k", "newer");
  EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.bak"), backup);
}

TEST_F(Prefs, WithoutRoomForACopyTheDamagedFileIsNotOverwritten) {
  WriteFile("JUNKJUNKJUNK");
  // Fills prefs.dat.damaged and prefs.dat.damaged.1 through .15, leaving no free name for the
  // copy. The store then refuses to write rather than overwrite the damaged file.
  for (int i = 0; i < 16; ++i) {
    std::string name = "user/prefs.dat.damaged";
    if (i) name.append(".").append(std::to_string(i));
    TestSupport::WriteFileBytes(dir_ / name, "x");
  }
  TPrefs prefs(true);
  EXPECT_FALSE(prefs.IsWritable());
  EXPECT_FALSE(prefs.SetString("k", "v"));
  EXPECT_EQ(FileBytes(), "JUNKJUNKJUNK");
}

}  // namespace
