// The Lua 5.0 behaviours scripts rely on, on top of Lua 5.1.
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

struct CompatCase {
  const char* expression;
  const char* expected;
};

class CompatTest : public ::testing::TestWithParam<CompatCase> {};

TEST_P(CompatTest, BehavesLikeLua50) {
  TScript script;
  script.OpenMathLibrary();
  TestSupport::LogCapture log;
  // count and pack rely on the implicit arg table of a vararg function and its n field; joined
  // walks a table with table.foreachi.
  script.DoLuaString(
      "function count(...) return arg.n end "
      "function pack(...) return arg end "
      "function joined(t) local s = '' table.foreachi(t, function(i, v) s = s .. tostring(v) end) return s end");
  EXPECT_EQ(ScriptTest::Eval(script, GetParam().expression), GetParam().expected) << GetParam().expression;
  // Any logged line fails the case, so an error inside a compatibility function is caught even
  // when the printed result matches.
  EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

INSTANTIATE_TEST_SUITE_P(
    Library, CompatTest,
    ::testing::Values(
        CompatCase{"table.getn({n = 2, 1, 2, 3})", "2"}, CompatCase{"table.getn({1, 2, 3})", "3"},
        CompatCase{"(function() local t = {1, 2, 3} table.setn(t, 1) return table.getn(t) end)()", "1"},
        CompatCase{"(function() local t = {n = 0} table.insert(t, 'a') table.insert(t, 'b') return t.n end)()", "2"},
        CompatCase{"(function() local t = {1, 2, 3, n = 3} table.remove(t, 1) return t.n .. t[1] .. t[2] end)()", "223"},
        CompatCase{"(function() local t = {1, 2} table.insert(t, 1, 0) return table.concat(t, ',') end)()", "0,1,2"},
        CompatCase{"joined({n = 2, 'a', 'b', 'c'})", "ab"}, CompatCase{"joined({1, 2, 3})", "123"},
        CompatCase{"table.concat({n = 2, 'a', 'b', 'c'}, '-')", "a-b"},
        CompatCase{"select('#', unpack({n = 2, 1, 2, 3}))", "2"}, CompatCase{"select('#', unpack({1, 2, 3}))", "3"},
        CompatCase{"count(1, nil, 3)", "3"}, CompatCase{"select('#', unpack(pack(1, nil, 3)))", "3"},
        CompatCase{"table.foreach({x = 1}, function(k, v) return k .. v end)", "x1"},
        CompatCase{"select('#', collectgarbage(100000))", "0"}, CompatCase{"select('#', collectgarbage(1))", "0"},
        CompatCase{"collectgarbage('count') > 0 and 'yes'", "yes"}, CompatCase{"math.mod(-7, 3)", "-1"},
        CompatCase{"(function() local s = '' for w in string.gfind('a b', '%a') do s = s .. w end return s end)()", "ab"},
        CompatCase{"string.gsub('abc', 'b', '%x')", "axc"}, CompatCase{"tostring(10 / 2)", "5"},
        CompatCase{"string.unpack('Bhz', string.pack('Bhz', 200, -2, 'txt'))", "200"},
        CompatCase{"select(3, string.unpack('Bhz', string.pack('Bhz', 200, -2, 'txt')))", "txt"},
        CompatCase{"string.lualex('x = a & b')[4].kind", "&"}, CompatCase{"table.getn(string.lualex('a\\nb'))", "2"}));

TEST(CompatTableTest, InsertRemoveAndUnpackStayInBounds) {
  TScript script;
  TestSupport::LogCapture log;
  // Inserting at -5 raises an error, removing at 9 returns nothing (read back as an empty string),
  // and t keeps its two elements.
  script.DoLuaString("t = {1, 2} ok = pcall(table.insert, t, -5, 'x') gone = table.remove(t, 9)");
  EXPECT_FALSE(script.GetGlobalBool("ok", true));
  EXPECT_EQ(script.GetGlobalString("gone"), "");
  EXPECT_EQ(ScriptTest::Eval(script, "table.getn(t)"), "2");
  // A size at the top of the integer range has no next position: an error, not an overflow.
  script.DoLuaString("big = {n = 3e9} full = pcall(table.insert, big, 'x') fullAt = pcall(table.insert, big, 1, 'x')");
  EXPECT_FALSE(script.GetGlobalBool("full", true));
  EXPECT_FALSE(script.GetGlobalBool("fullAt", true));
  EXPECT_EQ(ScriptTest::Eval(script, "big.n"), "3000000000");
  // The range 2147483640 to 2147483647 holds 8 positions, and unpack returns exactly those without
  // its index overflowing.
  EXPECT_EQ(ScriptTest::Eval(script, "select('#', unpack({}, 2147483640, 2147483647))"), "8");
}

}  // namespace
