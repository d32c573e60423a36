// TScript: construction, the built-in globals, DoLuaString error reporting, pops and globals.
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using ScriptTest::Eval;

namespace {

// The state keeps a light userdata _SCRIPT pointing back at its TScript, and FromState recovers
// the owner from a bare lua_State.
TEST(ScriptHostTest, ScriptGlobalPointsAtTheScript) {
  TScript script;
  lua_State* L = script.GetState();
  lua_getglobal(L, "_SCRIPT");
  EXPECT_EQ(lua_type(L, -1), LUA_TLIGHTUSERDATA);
  EXPECT_EQ(lua_touserdata(L, -1), &script);
  lua_pop(L, 1);
  EXPECT_EQ(TScript::FromState(L), &script);
}

TEST(ScriptHostTest, OnlyTheScriptLibrariesAreReachable) {
  TScript script;
  for (const char* hidden : {"io", "os", "debug", "package", "load", "math", "module"})
    EXPECT_EQ(Eval(script, std::string("type(") + hidden + ")"), "nil") << hidden;
  for (const char* present : {"coroutine", "string", "table", "loadstring", "dofile", "require", "_ALERT", "DebugOut",
                              "toparams", "DumpTable", "_Internal_DumpEntry", "_Internal_DumpTable", "towstring"})
    EXPECT_NE(Eval(script, std::string("type(") + present + ")"), "nil") << present;
  EXPECT_EQ(Eval(script, "type(string.gfind)"), "function");
  EXPECT_EQ(Eval(script, "type(GetClosure)"), "nil");  // defined on first need
  // math becomes reachable only after OpenMathLibrary is called.
  script.OpenMathLibrary();
  EXPECT_EQ(Eval(script, "type(math.floor)"), "function");
}

TEST(ScriptHostTest, ParseErrorIsLoggedAndPassedToLuaErrorMessage) {
  TScript script;
  script.DoLuaString("function LuaErrorMessage(m) seen = m end");
  // The capture starts after the hook is defined, so only the failing chunk's log lines are
  // counted.
  TestSupport::LogCapture log;
  script.DoLuaString("x = = 1");
  ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
  // The log line starts with Lua's own parse message, with the source itself used as the chunk
  // name.
  EXPECT_EQ(log.Lines()[0].rfind("DoLuaString Lua Error: [string \"x = = 1\"]:1: unexpected symbol near '='", 0), 0u)
      << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("\n\twhen parsing x = = 1"), std::string::npos);
  // The error hook receives the same message with the "when parsing" suffix.
  EXPECT_NE(script.GetGlobalString("seen").find("\twhen parsing"), std::string::npos);
}

TEST(ScriptHostTest, RuntimeErrorIsReportedOnceByAlert) {
  TScript script;
  script.DoLuaString("function LuaErrorMessage(m) seen = m end");
  TestSupport::LogCapture log;
  // A runtime error, unlike a parse error, is logged once by the alert path and never reaches
  // LuaErrorMessage.
  script.DoLuaString("local t = nil\nx = t.field");
  ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
  // A multi-line source is named by its first line followed by "...".
  EXPECT_EQ(log.Lines()[0].rfind("Lua error: [string \"local t = nil...\"]:2: attempt to index", 0), 0u) << log.Lines()[0];
  EXPECT_EQ(script.GetGlobalString("seen"), "");
}

TEST(ScriptHostTest, AFailingErrorHookDoesNotEscape) {
  TScript script;
  // The hook itself raises an error; the script logs that error and still leaves the stack empty.
  script.DoLuaString("function LuaErrorMessage(m) error('hook broke') end");
  TestSupport::LogCapture log;
  script.DoLuaString("x = = 1");
  EXPECT_TRUE(log.Contains("hook broke"));
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST(ScriptHostTest, DoLuaStringHonoursLengthAndResults) {
  TScript script;
  // A length of 13 covers exactly "return 7, 'x'", so the trailing garbage is never parsed, and
  // two results are kept on the stack.
  script.DoLuaString("return 7, 'x'; garbage here", 13, 2);
  // Pops take from the top, so the last result, 'x', comes off first.
  EXPECT_EQ(script.PopString(), "x");
  EXPECT_EQ(script.PopNumber(), 7);
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
  TestSupport::LogCapture log;
  // -1 means the whole string; even though the parse fails, one value is left as asked and pops as
  // 0.
  script.DoLuaString("return (", -1, 1);  // a failure still leaves the values asked for
  EXPECT_EQ(lua_gettop(script.GetState()), 1);
  EXPECT_EQ(script.PopNumber(), 0);
}

TEST(ScriptHostTest, StackIsBalancedAfterEveryOperation) {
  TScript script;
  TestSupport::LogCapture log;
  lua_State* L = script.GetState();
  script.DoLuaString("x = 1");
  script.DoLuaString("error('e')");
  script.DoLuaString("x = = 2");
  script.DoLuaFile("missing.lua");
  script.DoChunk("y = 2", "chunk");
  script.GetGlobalNumber("x");
  // GetGlobalTable returns nullptr for an absent global, and deleting nullptr is a no-op.
  delete script.GetGlobalTable("nothing");
  EXPECT_EQ(lua_gettop(L), 0);
}

struct PopBoolCase {
  const char* expression;
  bool expected;
  // An empty fragment means the case must log nothing at all.
  const char* logged;  // fragment of the expected log line, or ""
};

class PopBoolTest : public ::testing::TestWithParam<PopBoolCase> {};

TEST_P(PopBoolTest, FollowsTheRule) {
  TScript script;
  TestSupport::LogCapture log;
  script.DoLuaString(std::string("return ") + GetParam().expression, -1, 1);
  EXPECT_EQ(script.PopBool(), GetParam().expected);
  if (*GetParam().logged)
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Joined();
  else
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

// Unlike Lua's own truth rule, 0 is false and any other number is true; nil and false are false;
// strings and every other type read as false and are logged, the other types with Lua's type
// number (5 for a table, 6 for a function).
INSTANTIATE_TEST_SUITE_P(
    Values, PopBoolTest,
    ::testing::Values(PopBoolCase{"nil", false, ""}, PopBoolCase{"true", true, ""}, PopBoolCase{"false", false, ""},
                      PopBoolCase{"0", false, ""}, PopBoolCase{"2", true, ""}, PopBoolCase{"-0.5", true, ""},
                      PopBoolCase{"'yes'", false, "PopBool used on lua string yes"},
                      PopBoolCase{"{}", false, "PopBool used on a type that isn't a number, a boolean, or nil. (type: 5)"},
                      PopBoolCase{"print", false, "(type: 6)"}));

TEST(ScriptHostTest, PopsConvertAndDefault) {
  TScript script;
  // Four results are pushed, and the pops below take them from the top: {} first, then '12', then
  // 3.5, then {1, 0.5}.
  script.DoLuaString("return {1, 0.5}, 3.5, '12', {}", -1, 4);
  EXPECT_EQ(script.PopNumber(), 0);         // a table reads as 0
  EXPECT_EQ(script.PopNumber(), 12);        // numeric string
  EXPECT_EQ(script.PopString(), "3.5");
  TColor color = script.PopColor();
  // PopColor zeroes the missing components instead of using a fallback.
  EXPECT_EQ(color, (TColor{1, 0.5f, 0, 0}));  // missing components are 0
  EXPECT_EQ(script.PopNumber(), 0);           // empty stack: nothing to pop
}

TEST(ScriptHostTest, GlobalsReadAndWrite) {
  TScript script;
  script.SetGlobalNumber("n", 4.25);
  // The length is passed explicitly, so the embedded NUL is stored and read back in full.
  script.SetGlobalString("s", std::string("a\0b", 3));
  EXPECT_EQ(script.GetGlobalNumber("n"), 4.25);
  EXPECT_EQ(script.GetGlobalString("s"), std::string("a\0b", 3));
  EXPECT_EQ(script.GetGlobalNumber("missing"), 0);
  EXPECT_EQ(script.GetGlobalString("missing"), "");
  // A number global reads as its string form, but it is not a table.
  EXPECT_EQ(script.GetGlobalString("n"), "4.25");
  EXPECT_EQ(script.GetGlobalTable("n"), nullptr);
  script.DoLuaString("t = {x = 1}");
  std::unique_ptr<TLuaTable> table(script.GetGlobalTable("t"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetNumber("x"), 1);
}

TEST(ScriptHostTest, DumpTableFormat) {
  TScript script;
  // DebugOut is redefined so that DumpTable's output is captured in a global.
  script.DoLuaString("function DebugOut(s) dumped = s end");
  script.DoLuaString("DumpTable({a = 1})");
  // The format is a header line, then one "key -> value" line per entry, indented two spaces per
  // level, with nested tables wrapped in braces.
  EXPECT_EQ(script.GetGlobalString("dumped"), "Dump Table: \n  a -> 1\n");
  script.DoLuaString("DumpTable({t = {x = 'y'}})");
  EXPECT_EQ(script.GetGlobalString("dumped"), "Dump Table: \n  t -> {\n    x -> y\n  }\n");
  // A table nested deeper than indent 10 is cut with "...", so a cycle ends.
  script.DoLuaString("local c = {} c.c = c DumpTable(c)");
  // Five nested levels are printed; the next would go past indent 10, so "..." stands in its place
  // at indent 12.
  EXPECT_EQ(script.GetGlobalString("dumped"),
            "Dump Table: \n  c -> {\n    c -> {\n      c -> {\n        c -> {\n          c -> {\n"
            "            ...\n          }\n        }\n      }\n    }\n  }\n");
}

TEST(ScriptHostTest, ToParamsUsesTheTableLengthRule) {
  TScript script;
  // toparams spreads a table as multiple values with the Length rule: the nil hole is kept, so
  // four values come back and the fourth is 4.
  EXPECT_EQ(Eval(script, "select('#', toparams({1, 2, nil, 4}))"), "4");
  // An n field limits the spread to two values even though the table has three items.
  EXPECT_EQ(Eval(script, "select('#', toparams({n = 2, 1, 2, 3}))"), "2");
  EXPECT_EQ(Eval(script, "select('#', toparams({}))"), "0");
  EXPECT_EQ(Eval(script, "select(4, toparams({1, 2, nil, 4}))"), "4");
}

TEST(ScriptHostTest, SearchPathIsSetAsAValue) {
  TScript script;
  // The search path is static and shared by every TScript, so it is saved here and restored at the
  // end.
  TString saved = TScript::GetSearchPath();
  TScript::SetSearchPath("it's';x = 1 --?");
  script.DoLuaString("p = LUA_PATH");
  EXPECT_EQ(script.GetGlobalString("p"), "it's';x = 1 --?");
  // The path is stored as a string value, so the quote and "x = 1" inside it never run as code.
  EXPECT_EQ(script.GetGlobalString("x"), "");
  TScript::SetSearchPath(saved);
}

TEST(ScriptHostTest, ScriptsAreIndependent) {
  TScript a, b;
  a.DoLuaString("shared = 1");
  EXPECT_EQ(b.GetGlobalNumber("shared"), 0);
}

TEST(ScriptHostTest, ChunksRunInTheirOwnEnvironment) {
  TScript script;
  script.DoLuaString("shared = 'global'");
  // Each chunk's definitions go into its own table, and names the chunk doesn't define fall back
  // to the globals.
  std::unique_ptr<TLuaTable> first = script.RunInOwnEnvironment("function Name() return shared .. '1' end", "first");
  std::unique_ptr<TLuaTable> second = script.RunInOwnEnvironment("function Name() return 'second' end x = 5", "second");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Function("Name")->CallFor<TString>(""), "global1") << "other names read the globals";
  EXPECT_EQ(second->Function("Name")->CallFor<TString>(""), "second") << "each chunk keeps its own definitions";
  EXPECT_EQ(second->GetNumber("x"), 5);
  EXPECT_EQ(script.GetGlobalFunction("Name"), nullptr) << "nothing lands in the globals";
  EXPECT_EQ(script.GetGlobalNumber("x"), 0);
  TestSupport::LogCapture log;
  EXPECT_EQ(script.RunInOwnEnvironment("function (", "broken"), nullptr);
  EXPECT_EQ(script.RunInOwnEnvironment("error('no')", "failing"), nullptr);
  // A compile failure and a runtime failure each return nullptr and log one "Lua error" line.
  EXPECT_EQ(log.Count("Lua error"), 2u) << log.Joined();
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST(ScriptHostTest, TableFieldsInScriptSyntaxReadAsOneTable) {
  TScript script;
  // The text is read as the fields of a single table constructor, so positional entries and a
  // trailing line comment are accepted.
  std::unique_ptr<TLuaTable> table = script.ReadTableFields("x = 5, image = 'a', center = {y = 2}, 'first' -- note", "fields");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetNumber("x"), 5);
  EXPECT_EQ(table->GetString("image"), "a");
  EXPECT_EQ(table->Table("center")->GetNumber("y"), 2);
  EXPECT_EQ(table->GetString(1), "first");
  // Empty text still gives a table, though an empty one.
  EXPECT_NE(script.ReadTableFields("", "empty"), nullptr);
  TestSupport::LogCapture log;
  EXPECT_EQ(script.ReadTableFields("broken = = =", "fields"), nullptr);
  EXPECT_EQ(log.Count("Lua error"), 1u);
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST(ScriptHostTest, BooleanGlobals) {
  TScript script;
  script.SetGlobalBool("on", true);
  script.SetGlobalBool("off", false);
  // SetGlobalBool stores real Lua booleans, not numbers.
  EXPECT_EQ(Eval(script, "type(on) .. tostring(on) .. tostring(off)"), "booleantruefalse");
}

}  // namespace
