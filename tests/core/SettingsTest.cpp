/*
 * Tests the TSettings singleton through GetSetting, SetSetting and ApplyOptionsClause. Missing
 * keys return the default, and keys are case-sensitive. An options clause on a line sets key=value
 * pairs joined by '&', and protected keys refuse values from outside. Observers fire on each set
 * of their key, and GetInt parses like atoi but clamps. The fixture clears the singleton before
 * and after each test so values never leak between tests.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Settings.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { TSettings::Instance().ClearForTests(); }
  void TearDown() override { TSettings::Instance().ClearForTests(); }
};

TEST_F(SettingsTest, AbsentAndEmptyValues) {
  EXPECT_EQ(GetSetting("missing", "dflt"), "dflt");
  SetSetting("empty", "");
  EXPECT_EQ(GetSetting("empty", "dflt"), "");
  SetSetting("Case", "1");
  EXPECT_EQ(GetSetting("case", "no"), "no") << "keys are case-sensitive";
}

TEST_F(SettingsTest, LegacyLineWrapSwitchesOnAnyValue) {
  // The switch is on whenever the key exists, even with the value "0".
  EXPECT_FALSE(TSettings::Instance().LegacyLineWrap());
  SetSetting("legacylinewrap", "0");
  EXPECT_TRUE(TSettings::Instance().LegacyLineWrap());
}

TEST_F(SettingsTest, OptionsClause) {
  // Only the space-delimited token that starts with options= is read. Words after it, such as c=3,
  // are ignored, a pair without '=' is dropped, and an empty value after '=' is kept.
  struct Case {
    const char* line;
    std::vector<std::pair<const char*, const char*>> expected;
    std::vector<const char*> absent;
  } cases[] = {
      {"sunreef options=a=1&b=2 c=3 more", {{"a", "1"}, {"b", "2"}}, {"c"}},
      {"options=fps=1", {{"fps", "1"}}, {}},
      {"options=x=&y=2", {{"x", ""}, {"y", "2"}}, {}},
      {"no clause here a=1", {}, {"a"}},
      {"options=novalue", {}, {"novalue"}},
  };
  for (const auto& c : cases) {
    TSettings::Instance().ClearForTests();
    ApplyOptionsClause(c.line);
    for (auto [key, value] : c.expected) EXPECT_EQ(GetSetting(key, "<absent>"), value) << c.line << " " << key;
    for (auto key : c.absent) EXPECT_FALSE(TSettings::Instance().Has(key)) << c.line << " " << key;
  }
}

// The preset encryptionkey and publisher keep their values, gamename is never created, and only
// fps applies. The log names the refused key but never the value offered for it.
TEST_F(SettingsTest, ProtectedKeysCannotBeSetFromOutside) {
  TestSupport::LogCapture log;
  SetSetting("encryptionkey", "program-key!");
  SetSetting("publisher", "KIV");
  ApplyOptionsClause("options=encryptionkey=stolen&publisher=../../etc&gamename=x&fps=1");
  EXPECT_EQ(GetSetting("encryptionkey"), "program-key!");
  EXPECT_EQ(GetSetting("publisher"), "KIV");
  EXPECT_FALSE(TSettings::Instance().Has("gamename"));
  EXPECT_EQ(GetSetting("fps"), "1") << "ordinary keys still apply";
  EXPECT_FALSE(log.Contains("stolen")) << "refused values are not logged";
  EXPECT_TRUE(log.Contains("encryptionkey"));
}

TEST_F(SettingsTest, PathComponents) {
  // Per these cases, a component must be non-empty, must not be . or .., and must contain no
  // slash, backslash, newline or colon.
  for (const char* ok : {"KIV", "Sunreef", "My Game 2", "a.b-c_d"}) EXPECT_TRUE(TSettings::IsSafePathComponent(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "a\nb", "x:y"})
    EXPECT_FALSE(TSettings::IsSafePathComponent(bad)) << bad;
}

TEST_F(SettingsTest, ObserversSeeEverySet) {
  std::vector<std::string> seen;
  TSettings::Instance().Observe("vsync", [&](const TString& v) { seen.push_back(v); });
  SetSetting("vsync", "1");
  SetSetting("vsync", "0");
  SetSetting("other", "1");
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "0"}));
}

// Leading spaces and a sign are accepted, and trailing text is ignored. Text without digits gives
// 0, not the default, and values out of range clamp to INT_MAX or INT_MIN. Only an absent key
// yields the default 5.
TEST_F(SettingsTest, GetIntReadsLikeAtoiButClampsOutOfRangeValues) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"42", 42}, {"  -7 apples", -7}, {"+3", 3}, {"none", 0}, {"", 0},
               {"99999999999999", INT_MAX}, {"-99999999999999", INT_MIN}};
  for (const auto& c : cases) {
    SetSetting("number", c.text);
    EXPECT_EQ(TSettings::Instance().GetInt("number", 5), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(TSettings::Instance().GetInt("absent", 5), 5);
}
