// The string table: the spreadsheet row rule, compressed tables, start-up order and GetString.
#include <gtest/gtest.h>

#include "engine/assets/StringTable.h"
#include "engine/assets/Zxml.h"
#include "engine/core/Settings.h"
#include "tests/assets/AssetTestSupport.h"

using namespace Lanternkit;

namespace {

// One spreadsheet row with a label cell and a value cell, both typed as String.
std::string Row(const std::string& label, const std::string& value) {
  return "<Row ss:AutoFitHeight=\"0\">\n<Cell><Data ss:Type=\"String\">" + label +
         "</Data></Cell>\n<Cell><Data ss:Type=\"String\">" + value + "</Data></Cell>\n</Row>\n";
}

// Wraps rows in the workbook, worksheet and table markup that a spreadsheet export produces.
std::string Sheet(const std::string& rows) {
  return "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
         "<Worksheet ss:Name=\"Sheet1\"><Table>\n" +
         rows + "</Table></Worksheet></Workbook>\n";
}

TEST(StringTableRows, ReadsLabelsAndValues) {
  TStringTable table;
  std::string text = Sheet(Row("play", "Play now") + Row("amp", "Fish &amp; chips &lt;3 &#233;&#x20AC;") +
                           "<Row><Cell><Data ss:Type=\"String\">lonely</Data></Cell></Row>\n" +
                           "<Rows><Data>not</Data><Data>a row</Data></Rows>\n" +
                           "<Row><Cell ss:Index=\"2\"/></Row>\n" + Row("play", "Play again"));
  // Four rows count: play, amp, lonely and the second play. The "<Rows>" element is not a row, and
  // the row whose only cell has no Data adds nothing.
  EXPECT_EQ(table.LoadBytes(text), 4);
  // Three labels remain because the second "play" replaces the first.
  EXPECT_EQ(table.Size(), 3u);
  EXPECT_EQ(*table.Find("play"), "Play again");  // later rows replace earlier ones
  // Named entities decode to plain characters. Numeric ones become UTF-8: 233 gives C3 A9 and hex
  // 20AC gives E2 82 AC.
  EXPECT_EQ(*table.Find("amp"), "Fish & chips <3 \xC3\xA9\xE2\x82\xAC");
  ASSERT_NE(table.Find("lonely"), nullptr);
  EXPECT_EQ(*table.Find("lonely"), "");  // no second cell
  EXPECT_EQ(table.Find("not"), nullptr);
}

TEST(StringTableRows, CompressedTablesReadLikePlainOnes) {
  TStringTable plain, packed;
  std::string text = Sheet(Row("a", "1") + Row("b", "2"));
  EXPECT_EQ(plain.LoadBytes(text), 2);
  EXPECT_EQ(packed.LoadBytes(CompressZxml(text)), 2);
  EXPECT_EQ(*packed.Find("b"), "2");
  std::string broken = CompressZxml(text);
  // Flipping one byte of the compressed form makes LoadBytes return -1 and leaves the table empty,
  // so a damaged table adds no partial rows.
  broken[20] ^= 0x55;
  TStringTable damaged;
  EXPECT_EQ(damaged.LoadBytes(broken), -1);
  EXPECT_EQ(damaged.Size(), 0u);
}

TEST(StringTableRows, UnfinishedMarkupStopsSafely) {
  TStringTable table;
  // A row cut off after the label text still counts, with an empty value. Cut off inside a tag,
  // nothing is read.
  EXPECT_EQ(table.LoadBytes("<Row><Data>label"), 1);
  EXPECT_EQ(*table.Find("label"), "");
  EXPECT_EQ(table.LoadBytes("<Row><Data"), 0);
  EXPECT_EQ(table.LoadBytes("<Row"), 0);
}

class StringFiles : public AssetTest::FileLayerTest {};

TEST_F(StringFiles, StartUpOrderLetsUserTablesReplaceGameText) {
  Asset("strings.xml", Sheet(Row("title", "Sunreef") + Row("menu", "Menu")));
  UserFile("strings_fr.xml", CompressZxml(Sheet(Row("menu", "Carte"))));
  UserFile("sub/strings.xml", Sheet(Row("title", "nested, not read")));
  UserFile("other.xml", Sheet(Row("title", "not a string table")));
  Build();
  TStringTable table;
  EXPECT_TRUE(table.LoadStartupTables());
  EXPECT_EQ(*table.Find("title"), "Sunreef");
  EXPECT_EQ(*table.Find("menu"), "Carte");
  TStringTable none;
  // With the index cleared no table is found, and LoadStartupTables returns false.
  TFileIndex::Instance().Clear();
  EXPECT_FALSE(none.LoadStartupTables());
}

// what names the case in failure output; logsMissing says whether the missing-label line for this
// label must be logged.
struct ExpandCase {
  const char* what;
  std::string label;
  std::vector<TString> arguments;
  std::string expected;
  bool logsMissing;
};

class GetStringExpansion : public testing::TestWithParam<ExpandCase> {
 protected:
  void SetUp() override {
    table_.Set("hello", "Hello %1%, you have %2% %%");
    table_.Set("name", "Sunreef");
    table_.Set("ref", "Welcome to %name%!");
    table_.Set("indirect", "[%1%]");
    table_.Set("nested", "%ref%");
    table_.Set("bad", "%missing% label");
    table_.Set("open", "50% off");
    table_.Set("zero", "%0%");
    table_.Set("huge", "%99999999999999999999%");
    table_.Set("plain", "no escapes");
    table_.Set("empty", "");
  }
  TStringTable table_;
};

// Each case also checks that the missing-string log line names the requested label, even when the
// failure came from a referenced label or an argument.
TEST_P(GetStringExpansion, Expands) {
  const auto& c = GetParam();
  TestSupport::LogCapture log;
  EXPECT_EQ(table_.GetString(c.label, c.arguments), c.expected) << c.what;
  EXPECT_EQ(log.Contains(" ##### : Missing string for label '" + c.label + "'"), c.logsMissing) << c.what;
}

// Rules traced by the cases: %n% takes the nth argument and %% gives one percent. %name% inserts
// another label's text once, without expanding that text again. Arguments are expanded once too.
// Any unresolved escape, %0% or an oversized number turns the whole result into "#####".
INSTANTIATE_TEST_SUITE_P(
    Texts, GetStringExpansion,
    testing::Values(ExpandCase{"arguments and a double percent", "hello", {"guest", "3"}, "Hello guest, you have 3 %", false},
                    ExpandCase{"an argument missing", "hello", {"guest"}, "#####", true},
                    ExpandCase{"no such label", "nothing", {}, "#####", true},
                    ExpandCase{"a label inside the text", "ref", {}, "Welcome to Sunreef!", false},
                    ExpandCase{"a label as an argument", "indirect", {"%name%"}, "[Sunreef]", false},
                    ExpandCase{"a double percent as an argument", "indirect", {"%%"}, "[%]", false},
                    ExpandCase{"a missing label as an argument", "indirect", {"%nope%"}, "#####", true},
                    ExpandCase{"a plain argument with percents", "indirect", {"100%"}, "[100%]", false},
                    ExpandCase{"referenced texts are not expanded again", "nested", {}, "Welcome to %name%!", false},
                    ExpandCase{"a missing referenced label", "bad", {}, "#####", true},
                    ExpandCase{"argument zero", "zero", {"x"}, "#####", true},
                    ExpandCase{"a number too large", "huge", {"x"}, "#####", true},
                    ExpandCase{"no escapes", "plain", {"unused"}, "no escapes", false},
                    ExpandCase{"an empty text", "empty", {}, "", false}));

// A lone percent with no partner is kept in the output, and the label and text are logged.
TEST(GetString, UnmatchedPercentIsLoggedAndKept) {
  TStringTable table;
  table.Set("open", "50% off");
  TestSupport::LogCapture log;
  EXPECT_EQ(table.GetString("open"), "50% off");
  EXPECT_TRUE(log.Contains("Non-matched percent (%) escape found in string open, '50% off'")) << log.Joined();
}

// The stringtest setting turns each character into "x" except spaces, counting "é" as one
// character. A missing label gives five x's, matching the length of "#####".
TEST(GetString, StringTestReplacesEveryCharacterButSpaces) {
  TStringTable table;
  table.Set("play", "Play now");
  table.Set("utf", "caf\xC3\xA9 ok");
  SetSetting("stringtest", "1");
  EXPECT_EQ(table.GetString("play"), "xxxx xxx");
  EXPECT_EQ(table.GetString("utf"), "xxxx xx");
  EXPECT_EQ(table.GetString("missing"), "xxxxx");
  SetSetting("stringtest", "0");
  EXPECT_EQ(table.GetString("play"), "Play now");
}

// A count of 3 with a null array is treated as no arguments, so %1% cannot be filled.
TEST(GetString, NullArgumentsCountAsNone) {
  TStringTable table;
  table.Set("one", "%1%");
  EXPECT_EQ(table.GetString("one", 3, nullptr), "#####");
}

}  // namespace
