// The dialect's expressions: bitwise operators and their priorities, ^ as exclusive or, wide strings,
// size hints, 5.0 long strings, string methods and generic for over a table.
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using ScriptTest::Eval;

namespace {

struct ExpressionCase {
  const char* expression;
  const char* expected;
};

class DialectExpressionTest : public ::testing::TestWithParam<ExpressionCase> {};

// A row passes only if the value matches and nothing was logged, so a right value produced
// alongside an error still fails.
TEST_P(DialectExpressionTest, EvaluatesLikeTheDialect) {
  TScript script;
  TestSupport::LogCapture log;
  // The rows carry no names, so the expression itself is streamed as the failure label.
  EXPECT_EQ(Eval(script, GetParam().expression), GetParam().expected) << GetParam().expression;
  EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

// The rows pin priorities by arithmetic: '1 | 2 + 3' is (1|2)+3 = 6, '2 * 3 & 1' is 2*(3&1) = 2,
// '6 & 3 | 8' is (6&3)|8 = 10 and '-2 ^ 1' is -(2 xor 1) = -3. Results are unsigned 32-bit: '-1 |
// 0' gives 4294967295, 2^32+5 wraps to 5, '1 << 33' shifts by 1, and '-1 >> 28' shifts in zeros to
// give 15. '-1.5 & 255' gives 255 because -1.5 becomes -1; -2 would give 254. Size hints such as
// &4 add no elements.
INSTANTIATE_TEST_SUITE_P(
    Operators, DialectExpressionTest,
    ::testing::Values(
        ExpressionCase{"5 ^ 3", "6"}, ExpressionCase{"1 << 4", "16"}, ExpressionCase{"-1 & 255", "255"},
        ExpressionCase{"-1 | 0", "4294967295"}, ExpressionCase{"1 | 2 + 3", "6"}, ExpressionCase{"2 * 3 & 1", "2"},
        ExpressionCase{"2 ^ 3 ^ 1", "0"}, ExpressionCase{"-2 ^ 1", "-3"},
        ExpressionCase{"tostring(1 & 3 == 1)", "true"}, ExpressionCase{"'a' .. 1 | 2", "a3"},
        ExpressionCase{"1 << 33", "2"}, ExpressionCase{"-1 >> 28", "15"}, ExpressionCase{"1 << 31", "2147483648"},
        ExpressionCase{"7.9 & 3", "3"}, ExpressionCase{"-1.5 & 255", "255"}, ExpressionCase{"(4294967296 + 5) | 0", "5"},
        ExpressionCase{"'3' & 1", "1"}, ExpressionCase{"0xFF00 >> 8", "255"}, ExpressionCase{"1 + 2 & 3", "3"},
        ExpressionCase{"#'abc' & 1", "1"}, ExpressionCase{"(1 | 2) * 2", "6"}, ExpressionCase{"6 & 3 | 8", "10"},
        ExpressionCase{"1 << 2 << 3", "32"}, ExpressionCase{"f and 1 or 2", "2"},
        ExpressionCase{"({ &4 &8 10, 20 })[2]", "20"}, ExpressionCase{"table.getn({ &3 })", "0"},
        ExpressionCase{"('abc'):upper()", "ABC"}, ExpressionCase{"('hello'):sub(2, 3)", "el"},
        ExpressionCase{"('x'):len()", "1"}, ExpressionCase{"[[a [[b]] c]]", "a [[b]] c"},
        ExpressionCase{"[==[x]]y]==]", "x]]y"}, ExpressionCase{"--[[ a [[ b ]] c ]] 'after'", "after"},
        ExpressionCase{"type(L\"abc\")", "wstring"}, ExpressionCase{"tostring(L\"abc\")", ""},
        ExpressionCase{"#L\"h\xC3\xA9llo\"", "5"}, ExpressionCase{"tostring(towstring('ab') == L\"ab\")", "true"},
        ExpressionCase{"tostring(L\"a\" .. 'b' == L\"ab\")", "true"}, ExpressionCase{"tostring(L\"a\" < L\"b\")", "true"},
        ExpressionCase{"type(towstring(12))", "wstring"}));

// A generic for may name a table directly instead of an iterator, and it visits array and hash
// entries alike, so 10 + 20 + 5 = 35. ipairs keeps working beside it.
TEST(DialectTest, ForOverATableWalksIt) {
  TScript script;
  EXPECT_EQ(ScriptTest::RunForResult(script, "local s = 0 for k, v in {10, 20, x = 5} do s = s + v end result = s"), "35");
  EXPECT_EQ(ScriptTest::RunForResult(script, "local s = '' for i, v in ipairs({'a', 'b'}) do s = s .. v end result = s"),
            "ab");
}

// A bitwise operator on a table logs exactly one line, reported as an ordinary arithmetic error.
TEST(DialectTest, BitwiseOperatorOnANonNumberIsAnArithmeticError) {
  TScript script;
  TestSupport::LogCapture log;
  script.DoLuaString("x = {} & 1");
  ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
  EXPECT_NE(log.Lines()[0].find("Lua error:"), std::string::npos);
  EXPECT_NE(log.Lines()[0].find("attempt to perform arithmetic on a table value"), std::string::npos);
}

// ^ on two numbers is exclusive or, computed inline. Other operands go to the global function
// named __pow, so 'x' ^ 1 becomes "pow:x1".
TEST(DialectTest, CaretOnNonNumbersCallsTheGlobalPow) {
  TScript script;
  script.DoLuaString("function __pow(a, b) return 'pow:' .. tostring(a) .. tostring(b) end");
  EXPECT_EQ(Eval(script, "'x' ^ 1"), "pow:x1");
  EXPECT_EQ(Eval(script, "2 ^ 3"), "1");  // numbers never reach __pow
}

// With no global __pow, ^ on a table fails with a message naming __pow, unlike the arithmetic
// error that & gives.
TEST(DialectTest, CaretWithoutPowIsAnError) {
  TScript script;
  TestSupport::LogCapture log;
  script.DoLuaString("x = {} ^ 2");
  EXPECT_TRUE(log.Contains("'__pow' ('^' operator) is not a function")) << log.Joined();
}

// Opening the math library adds the 5.0-style math.mod (7 mod 3 = 1) and points the global __pow
// at math.pow.
TEST(DialectTest, MathLibrarySetsPowAsIn50) {
  TScript script;
  script.OpenMathLibrary();
  EXPECT_EQ(Eval(script, "math.mod(7, 3)"), "1");
  EXPECT_EQ(Eval(script, "tostring(__pow == math.pow)"), "true");
}

// A wide string is its own type, and the narrow readers GetGlobalString and Eval return an empty
// string for it rather than failing.
TEST(DialectTest, WideStringsReadAsEmptyThroughNarrowReaders) {
  TScript script;
  script.DoLuaString("w = L\"wide\"");
  EXPECT_EQ(script.GetGlobalString("w"), "");
  EXPECT_EQ(Eval(script, "w .. ''"), "");  // concatenation gives a wide string: narrow read is empty
  EXPECT_EQ(Eval(script, "tostring(type(w .. 'x') == 'wstring')"), "true");
}

// The first line uses &, which the translator rewrites, yet the nil index on the fourth line is
// still reported as :4:. Translation therefore must not shift line numbers.
TEST(DialectTest, ErrorsNameTheOriginalLine) {
  TScript script;
  TestSupport::LogCapture log;
  script.DoLuaString("local a = 1 & 2\nlocal t = {}\n\nlocal x = t.y.z\n", -1, 0);
  ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
  EXPECT_NE(log.Lines()[0].find(":4:"), std::string::npos) << log.Lines()[0];
}

// Each source spreads a rewritten construct across several lines: operators, for over a table,
// continue, size hints, nested long strings and break 2.
TEST(DialectTest, TranslationKeepsEveryLine) {
  const char* sources[] = {
      "x = 1 &\n2 |\n3\nfor k,\nv in\nt do\nend",
      "while a do\n if b then continue end\n x = 1\nend",
      "repeat\n local q = 1\n if q then continue end\nuntil q",
      "t = { &4\n &8\n 1 }",
      "s = [[a\n[[b\n]]\nc]]",
      "for i = 1, 2 do\n for j = 1, 2 do\n  break 2\n end\nend",
  };
  for (const char* source : sources) {
    std::string out = ScriptTest::Translate(source);
    ASSERT_FALSE(out.empty()) << source;
    // Newline totals must match so that a line in a Lua error still names the source line. An
    // empty output would mean the translation failed.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), std::count(source, source + strlen(source), '\n')) << out;
  }
}

// Code that uses only standard Lua (varargs, arg, # and %) comes back byte for byte.
TEST(DialectTest, PlainLuaIsLeftUnchanged) {
  std::string source = "local t = {1, 2, x = 'y'}\nfunction f(a, ...) return a + 1, arg end\nprint(#t % 2)\n";
  EXPECT_EQ(ScriptTest::Translate(source), source);
}

}  // namespace
