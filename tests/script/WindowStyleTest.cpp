// TWindowStyle: the style table first, then gCurrentDefaultStyle and its parents; PopBool/PopColor rules;
// native texts in place of or over the table, and a default style given by the caller.
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// base is the parent of gCurrentDefaultStyle; style has its own parent, with font 'mono' and only
// = 1, which style lookups are expected not to follow.
class WindowStyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script.DoLuaString(
        "base = { font = 'serif', size = 10, shown = 1 }"
        "gCurrentDefaultStyle = { colour = {0, 1}, parent = base }"
        "style = { size = 12, zero = 0, word = 'yes', parent = { font = 'mono', only = 1 } }");
    table.reset(script.GetGlobalTable("style"));
    ASSERT_NE(table, nullptr);
  }
  TScript script;
  std::unique_ptr<TLuaTable> table;
};

TEST_F(WindowStyleTest, LooksUpTheDefaultChain) {
  TWindowStyle style(table.get());
  EXPECT_EQ(style.GetNumber("size", 0), 12);
  EXPECT_EQ(style.GetString("font", ""), "serif");        // from gCurrentDefaultStyle.parent
  EXPECT_EQ(style.GetNumber("only", -1), -1);             // the style's own parent is not followed
  EXPECT_EQ(style.GetNumber("missing", 3), 3);
  // PopColor rules apply: colour {0, 1} gives 0 and 1, and the missing components become 0 rather
  // than coming from the default.
  EXPECT_EQ(style.GetColor("colour", TColor{}), (TColor{0, 1, 0, 0}));  // raw entries, missing are 0
  EXPECT_EQ(style.GetColor("size", TColor{}), TColor{});                // not a table: the default
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST_F(WindowStyleTest, GetBoolFollowsPopBool) {
  TWindowStyle style(table.get());
  TestSupport::LogCapture log;
  // GetBool uses the PopBool rule, so 0 is false here, unlike TLuaTable::GetBool, and 1 is true.
  EXPECT_FALSE(style.GetBool("zero", true));
  EXPECT_TRUE(style.GetBool("shown", false));
  EXPECT_TRUE(style.GetBool("missing", true));
  EXPECT_TRUE(log.Lines().empty());
  // A string reads as false and is logged.
  EXPECT_FALSE(style.GetBool("word", true));
  EXPECT_TRUE(log.Contains("PopBool used on lua string yes"));
}

TEST_F(WindowStyleTest, TablesAndFunctions) {
  script.DoLuaString("style.onClick = function() end");
  TWindowStyle style(table.get());
  // GetTable reads the style's own field; only the value lookup skips the style's parent.
  std::unique_ptr<TLuaTable> parent(style.GetTable("parent"));
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->GetString("font"), "mono");
  std::unique_ptr<TLuaFunction> click(style.GetFunction("onClick"));
  EXPECT_NE(click, nullptr);
  EXPECT_EQ(style.GetFunction("size"), nullptr);
}

TEST_F(WindowStyleTest, WithoutATableGlobalsAreRead) {
  script.DoLuaString("size = 99");
  // With no table but a state, the globals stand in for the style table, and the default chain
  // still follows.
  TWindowStyle style(nullptr, script.GetState());
  EXPECT_EQ(style.GetNumber("size", 0), 99);
  EXPECT_EQ(style.GetString("font", ""), "serif");
  script.DoLuaString("notATable = 5");
  lua_getglobal(script.GetState(), "notATable");
  // This wrapper holds the number 5 from the stack top; a style built on a non-table also falls
  // back to the globals, giving 99.
  TLuaTable number(script.GetState());
  TWindowStyle numberStyle(&number);
  EXPECT_EQ(numberStyle.GetNumber("size", 0), 99);
}

TEST_F(WindowStyleTest, ACyclicParentChainEnds) {
  // gCurrentDefaultStyle now names itself as its parent; the lookup must stop and return the
  // fallback.
  script.DoLuaString("local a = {} a.parent = a gCurrentDefaultStyle = a");
  TWindowStyle style(table.get());
  EXPECT_EQ(style.GetNumber("nowhere", 4), 4);
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST_F(WindowStyleTest, TextsReadAsStringFieldsOverTheTable) {
  // WithTexts returns a new style whose text entries are read as string fields before the table,
  // so "20" converts to 20.
  TWindowStyle style = TWindowStyle(table.get()).WithTexts({{"size", "20"}, {"image", "ui/a"}, {"zero", "yes"}});
  EXPECT_EQ(style.GetNumber("size", 0), 20) << "the text answers before the table";
  EXPECT_EQ(style.GetString("image", ""), "ui/a");
  EXPECT_EQ(style.GetString("font", ""), "serif") << "other keys as before";
  EXPECT_EQ(style.GetTable("image"), nullptr) << "a text is no table, and the lookup ends there";
  TestSupport::LogCapture log;
  EXPECT_FALSE(style.GetBool("zero", true)) << "a string is false by the PopBool rule";
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST_F(WindowStyleTest, TextsAloneReadNoTableAndNoGlobals) {
  script.DoLuaString("size = 99");
  TWindowStyle style = TWindowStyle(table.get()).OfTexts({{"image", "ui/b"}});
  EXPECT_EQ(style.GetString("image", ""), "ui/b");
  // OfTexts replaces the table and the globals with the texts alone, so size comes from base
  // through gCurrentDefaultStyle.
  EXPECT_EQ(style.GetNumber("size", 0), 10) << "not the table's 12 nor the global 99: the default chain's";
  EXPECT_EQ(style.GetString("font", ""), "serif");
  // With a null table and no state, only the texts answer, and everything else returns its
  // fallback.
  TWindowStyle stateless = TWindowStyle(nullptr).OfTexts({{"image", "ui/c"}});
  EXPECT_EQ(stateless.GetString("image", ""), "ui/c") << "texts need no script state";
  EXPECT_EQ(stateless.GetNumber("size", 7), 7);
}

TEST_F(WindowStyleTest, AGivenDefaultStyleReplacesTheGlobalOne) {
  script.DoLuaString("looks = { font = 'sans', parent = { only = 2 } }");
  std::unique_ptr<TLuaTable> looks(script.GetGlobalTable("looks"));
  // The given table replaces gCurrentDefaultStyle as the head of the default chain, and its
  // parents are followed in turn.
  TWindowStyle style = TWindowStyle(table.get()).WithDefaultStyle(looks.get());
  EXPECT_EQ(style.GetString("font", ""), "sans");
  EXPECT_EQ(style.GetNumber("only", 0), 2) << "and its parents are followed";
  EXPECT_EQ(style.GetNumber("shown", 0), 0) << "gCurrentDefaultStyle is not read";
  // A null default style removes the chain entirely, so the style table alone answers and the
  // fallbacks cover the rest.
  TWindowStyle none = TWindowStyle(table.get()).WithDefaultStyle(nullptr);
  EXPECT_EQ(none.GetString("font", "none"), "none");
  EXPECT_EQ(none.GetNumber("size", 0), 12);
}

}  // namespace
