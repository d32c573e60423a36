// Script loading: files through the file layer and the compiled-code cache, byte code refused, bad
// and oversized input logged without a crash.
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptCode.h"
#include "engine/script/ScriptLoader.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// Each test gets a temp directory and its own TScript. The TFileIndex singleton is cleared before
// and after each test, so names registered by one test never resolve in the next.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { TFileIndex::Instance().Clear(); }
  void TearDown() override { TFileIndex::Instance().Clear(); }
  // Writes the bytes to disk and registers the logical name, so scripts load by that name. A
  // second call for the same name rewrites the same disk file.
  void AddFile(const std::string& name, const std::string& bytes) {
    TestSupport::WriteFileBytes(dir / name, bytes);
    TFileIndex::Instance().Insert(name, dir / name);
  }
  TestSupport::TempDir dir;
  TScript script;
};

TEST_F(LoaderTest, DoLuaFileResults) {
  TestSupport::LogCapture log;
  // An empty name or an unregistered name returns false without logging anything.
  EXPECT_FALSE(script.DoLuaFile(""));
  EXPECT_FALSE(script.DoLuaFile("scripts/missing.lua"));
  EXPECT_TRUE(log.Lines().empty());

  // A leading #! line is skipped, and dialect operators work in files: 1 << 3 = 8.
  AddFile("scripts/good.lua", "#!shebang line\nvalue = 1 << 3\n");
  EXPECT_TRUE(script.DoLuaFile("scripts/good.lua"));
  EXPECT_EQ(script.GetGlobalNumber("value"), 8);

  AddFile("scripts/broken.lua", "x = 1\ny = = 2\n");
  EXPECT_FALSE(script.DoLuaFile("scripts/broken.lua"));
  ASSERT_EQ(log.Lines().size(), 1u);
  // A syntax error yields exactly one line, naming the file and the source line.
  EXPECT_EQ(log.Lines()[0], "Lua error: scripts/broken.lua:2: unexpected symbol near '='");

  log.Clear();
  AddFile("scripts/fails.lua", "\n\nerror('stop')\n");
  EXPECT_FALSE(script.DoLuaFile("scripts/fails.lua"));
  ASSERT_EQ(log.Lines().size(), 2u) << log.Joined();
  EXPECT_EQ(log.Lines()[0], "Lua error: scripts/fails.lua:3: stop");
  EXPECT_EQ(log.Lines()[1], "Failed to run script scripts/fails.lua: 2");
  // Even after a failure, nothing is left on the Lua stack.
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

// While a TScriptCode handle for a name is held, every load of that name reuses its compiled code,
// even after the file changes on disk.
TEST_F(LoaderTest, CompiledCodeIsCachedWhileHeld) {
  AddFile("scripts/count.lua", "runs = (runs or 0) + 1\n");
  TString error;
  auto held = TScriptCode::Get("scripts/count.lua", TScript::GetSearchPath(), error);
  ASSERT_NE(held, nullptr);
  EXPECT_STREQ(held->GetClassName(), "TScriptCode");
  // Compiled code begins with the escape byte that starts Lua byte code.
  EXPECT_EQ(held->Code()[0], '\x1b');
  // The file changes on disk, but the held compiled code is used.
  AddFile("scripts/count.lua", "runs = 100\n");
  EXPECT_TRUE(script.DoLuaFile("scripts/count.lua"));
  EXPECT_TRUE(script.DoLuaFile("scripts/count.lua"));
  // Both loads ran the cached counter code, so runs is 2, not 100.
  EXPECT_EQ(script.GetGlobalNumber("runs"), 2);
  held.reset();  // nobody holds it: the next load compiles again
  EXPECT_TRUE(script.DoLuaFile("scripts/count.lua"));
  // Once the handle is released, the new text is compiled: runs = 100.
  EXPECT_EQ(script.GetGlobalNumber("runs"), 100);
}

// string.dump still makes byte code, but DoLuaString, DoLuaFile, loadstring and loadfile each
// refuse it.
TEST_F(LoaderTest, ByteCodeIsRefusedEverywhere) {
  TestSupport::LogCapture log;
  script.DoLuaString("code = string.dump(function() return 1 end)");
  std::string code = script.GetGlobalString("code");
  ASSERT_EQ(code[0], '\x1b');

  script.DoLuaString(code);
  ASSERT_EQ(log.Lines().size(), 1u);
  // The string path logs "Lua Error:" with a capital E and the file path logs "Lua error:". Each
  // is matched exactly.
  EXPECT_NE(log.Lines()[0].find("Lua Error: binary string: byte code is not accepted"), std::string::npos);

  log.Clear();
  AddFile("scripts/binary.lua", code);
  EXPECT_FALSE(script.DoLuaFile("scripts/binary.lua"));
  ASSERT_GE(log.Lines().size(), 1u);
  // rfind at position 0 is a prefix test, and further log lines are allowed here.
  EXPECT_EQ(log.Lines()[0].rfind("Lua error: scripts/binary.lua: byte code is not accepted", 0), 0u) << log.Joined();

  script.DoLuaString("f, message = loadstring(code)");
  // loadstring and loadfile return nil plus a message rather than raising an error.
  EXPECT_EQ(ScriptTest::Eval(script, "type(f)"), "nil");
  EXPECT_NE(script.GetGlobalString("message").find("byte code is not accepted"), std::string::npos);
  script.DoLuaString("f, message = loadfile('scripts/binary.lua')");
  EXPECT_EQ(ScriptTest::Eval(script, "type(f)"), "nil");
}

// Each bad input must log exactly one line that contains its message, is shorter than 8192
// characters and leaves the Lua stack empty. A LogCapture per case keeps the counts apart.
TEST_F(LoaderTest, BadInputIsLoggedOnce) {
  struct Case {
    std::string name;
    std::string source;
    const char* message;
  };
  // 500 nested parentheses and 300 open do blocks both exceed the parser's nesting limit. One byte
  // over kMaxScriptSize is refused as too large. The NUL case passes an explicit length of 6 so
  // the terminator stays in the source.
  std::vector<Case> cases = {
      {"unterminated string", "x = 'abc", "unfinished string"},
      {"unterminated long string", "x = [[abc\n\n", "unfinished long string"},
      {"deep nesting", "x = " + std::string(500, '(') + "1" + std::string(500, ')'), "too many syntax levels"},
      {"deep blocks", [] { std::string s; for (int i = 0; i < 300; ++i) s += "do "; return s; }(),
       "too many syntax levels"},
      {"huge", std::string(kMaxScriptSize + 1, ' '), "script too large"},
      {"control character", "x = 1 \x01", "unexpected symbol near 'char(1)'"},
      {"nul byte", std::string("x = 1\0", 6), "unexpected symbol"},
  };
  for (const Case& c : cases) {
    TestSupport::LogCapture log;
    script.DoLuaString(c.source);
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_NE(log.Lines()[0].find(c.message), std::string::npos) << c.name << ": " << log.Lines()[0].substr(0, 200);
    EXPECT_LT(log.Lines()[0].size(), 8192u) << c.name;  // the quoted source is cut
    EXPECT_EQ(lua_gettop(script.GetState()), 0);
  }
}

// LUA_PATH entries are tried in order through the file index, with ? replaced by the name.
// nothing/util.lua is not registered, but mod/util.lua is. require runs the module once (loads =
// 1), returns the same table both times and sets _REQUIREDNAME to the requested name.
TEST_F(LoaderTest, RequireDofileAndLoadfileUseTheFileLayer) {
  AddFile("mod/util.lua", "loads = (loads or 0) + 1\nreturn { twice = function(x) return x * 2 end, name = _REQUIREDNAME }\n");
  AddFile("scripts/run.lua", "ran = ... or 'none'\nreturn 5\n");
  script.DoLuaString("LUA_PATH = 'nothing/?.lua;mod/?.lua'");
  script.DoLuaString("LUA_PATH = 'nothing/?.lua;mod/?.lua' u = require('util') u2 = require('util')");
  EXPECT_EQ(ScriptTest::Eval(script, "u.twice(4)"), "8");
  EXPECT_EQ(ScriptTest::Eval(script, "u.name"), "util");
  EXPECT_EQ(script.GetGlobalNumber("loads"), 1);
  EXPECT_EQ(ScriptTest::Eval(script, "tostring(u == u2)"), "true");
  EXPECT_EQ(ScriptTest::Eval(script, "dofile('scripts/run.lua')"), "5");
  // loadfile resolves 'assets/scripts/run.lua' to the file registered as scripts/run.lua. 'arg'
  // arrives as the chunk's ..., which sets ran.
  EXPECT_EQ(ScriptTest::Eval(script, "loadfile('assets/scripts/run.lua')('arg')"), "5");
  EXPECT_EQ(script.GetGlobalString("ran"), "arg");
  // These failures raise errors, caught here by pcall, whose messages name the package or the
  // path.
  script.DoLuaString("ok, message = pcall(require, 'absent')");
  EXPECT_NE(script.GetGlobalString("message").find("could not load package 'absent'"), std::string::npos);
  script.DoLuaString("ok, message = pcall(dofile, 'scripts/none.lua')");
  EXPECT_NE(script.GetGlobalString("message").find("cannot open scripts/none.lua"), std::string::npos);
}

// loadstring translates too: 5 ^ 3 is 5 xor 3 = 6. A chunk name 'named' appears as [string
// "named"] in the error.
TEST_F(LoaderTest, LoadstringTranslatesTheDialect) {
  EXPECT_EQ(ScriptTest::Eval(script, "loadstring('return 5 ^ 3')()"), "6");
  script.DoLuaString("f, message = loadstring('break', 'named')");
  EXPECT_EQ(script.GetGlobalString("message"), "[string \"named\"]:1: no loop to break near '<eof>'");
}

// A lone CR ends a line, including a comment's line and the #! line, so the statements after them
// run.
TEST_F(LoaderTest, LoneCarriageReturnsEndLines) {
  AddFile("scripts/cr.lua", "-- a comment\rfirst = 'ran'\rsecond = 'ran'\r");
  EXPECT_TRUE(script.DoLuaFile("scripts/cr.lua"));
  EXPECT_EQ(script.GetGlobalString("first"), "ran");
  EXPECT_EQ(script.GetGlobalString("second"), "ran");

  AddFile("scripts/shebang.lua", "#!/usr/bin/env lua\rafter = 'ran'\r");
  EXPECT_TRUE(script.DoLuaFile("scripts/shebang.lua"));
  EXPECT_EQ(script.GetGlobalString("after"), "ran");
}

// Lua counts CR, LF, CR LF and LF CR each as one line end. A script whose last line fails names that
// line, whatever its line ends, through the file loader and from memory, when the translator refuses
// it, when Lua's compiler refuses the translation, and when it fails while running. The script has
// dialect that the translator rewrites (a `break 2` whose number stands on the next line), a long
// string and an escaped line end.
TEST_F(LoaderTest, ErrorsNameTheLineForEveryLineEnd) {
  struct LineEnds {
    const char* name;
    std::vector<std::string> ends;  // used in turn
  };
  const LineEnds kinds[] = {
      {"LF", {"\n"}}, {"CR", {"\r"}}, {"CR LF", {"\r\n"}}, {"LF CR", {"\n\r"}}, {"mixed", {"\r", "\n", "\r\n", "\n\r"}},
  };
  struct Failure {
    const char* lastLine;
    const char* message;
  };
  // Nine lines come before each failing line, so every message must say :10:.
  const Failure failures[] = {
      {"x = = 1", ":10: unexpected symbol near '='"},           // the translator refuses it
      {"x = 1e", ":10: malformed number near '1e'"},            // Lua refuses the translation
      {"x = t.field", ":10: attempt to index local 't' (a nil value)"},  // fails while running
  };
  const char* const lines[] = {
      "-- a comment",
      "ran = true",
      "s = [[long",
      "string]] .. ' escaped\\",
      "line end'",
      "for i = 1, 2 do for j = 1, 2 do break",
      "2 end end",
      "local t = nil",
      "",  // a line without text
  };
  for (const LineEnds& kind : kinds) {
    for (const Failure& failure : failures) {
      std::string source;
      size_t next = 0;
      for (const char* line : lines) source += line + kind.ends[next++ % kind.ends.size()];
      // The failing line gets no line end.
      source += failure.lastLine;
      std::string context = std::string(kind.name) + ", " + failure.lastLine;

      TestSupport::LogCapture log;
      AddFile("scripts/ends.lua", source);
      EXPECT_FALSE(script.DoLuaFile("scripts/ends.lua"));
      EXPECT_TRUE(log.Contains(std::string("scripts/ends.lua") + failure.message)) << context << "\n" << log.Joined();
      log.Clear();
      // A chunk name that starts with = is used without the =, so messages begin with "memory".
      EXPECT_FALSE(script.DoChunk(source, "=memory"));
      EXPECT_TRUE(log.Contains(std::string("memory") + failure.message)) << context << "\n" << log.Joined();
    }
    EXPECT_EQ(ScriptTest::Eval(script, "tostring(ran) .. ' ' .. s"), "true long\nstring escaped\nline end")
        << kind.name;
    // These globals are cleared so the next kind must set them again.
    script.DoLuaString("ran = nil s = nil");
  }
}

// The = and @ prefixes are stripped. Other text is quoted as [string "..."] and cut at its first
// line end with "...". A 100-character source keeps 43 characters, and a long @ name is cut from
// the front behind "...".
TEST(ChunkIdTest, MatchesLuaShortSourceNames) {
  EXPECT_EQ(ChunkId("=stdin"), "stdin");
  EXPECT_EQ(ChunkId("@scripts/a.lua"), "scripts/a.lua");
  EXPECT_EQ(ChunkId("x = 1"), "[string \"x = 1\"]");
  EXPECT_EQ(ChunkId("x = 1\ny = 2"), "[string \"x = 1...\"]");
  EXPECT_EQ(ChunkId(std::string(100, 'a')).size(), std::string("[string \"...\"]").size() + 43);
  EXPECT_EQ(ChunkId("@" + std::string(100, 'b')).substr(0, 3), "...");
}

}  // namespace
