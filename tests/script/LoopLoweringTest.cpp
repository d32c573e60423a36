// continue, break N and continue N lowered onto Lua 5.1 loops, and their compile errors.
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// A named row. The lambda that closes the instantiation turns name into the gtest case name, so it
// must stay a valid identifier.
struct LoopCase {
  const char* name;
  const char* code;  // sets the global `result`
  const char* expected;
};

class LoopLoweringTest : public ::testing::TestWithParam<LoopCase> {};

// On a mismatch, the translated Lua is printed so the lowered loop can be read beside the failure.
// The row must also log nothing.
TEST_P(LoopLoweringTest, RunsLikeTheDialect) {
  TScript script;
  TestSupport::LogCapture log;
  EXPECT_EQ(ScriptTest::RunForResult(script, GetParam().code), GetParam().expected)
      << ScriptTest::Translate(GetParam().code);
  EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

// In Break2LeavesBothLoops, "11," is appended and j=2 leaves both loops. In
// Continue2SkipsTheRestOfTheOuterBody, j=2 jumps to the next i, so 'x' never appears. In repeat,
// continue goes to the until test with later locals still in scope. In
// RepeatConditionSeesALocalDeclaredAfterTheContinue, until reads the inner stop, nil when skipped,
// not the global true, so the loop reaches n = 3. Closures still capture a fresh local each pass
// ("102030"), and a local without a value is nil again each pass.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopLoweringTest,
    ::testing::Values(
        LoopCase{"Break2LeavesBothLoops",
                 "result = '' for i = 1, 3 do for j = 1, 3 do if j == 2 then break 2 end "
                 "result = result .. i .. j .. ',' end end",
                 "11,"},
        LoopCase{"Break1IsBreak", "result = '' for i = 1, 3 do if i == 2 then break 1 end result = result .. i end", "1"},
        LoopCase{"ContinueInFor",
                 "result = '' for i = 1, 5 do if i == 2 or i == 4 then continue end result = result .. i end", "135"},
        LoopCase{"ContinueInWhile",
                 "local i = 0 result = '' while i < 5 do i = i + 1 if i == 3 then continue end result = result .. i end",
                 "1245"},
        LoopCase{"ContinueInGenericFor",
                 "result = '' for _, v in ipairs({1, 2, 3}) do if v == 2 then continue 1 end result = result .. v end",
                 "13"},
        LoopCase{"ContinueInRepeatGoesToTheCondition",
                 "local i = 0 result = '' repeat i = i + 1 local done = i >= 4 if i == 2 then continue end "
                 "result = result .. i until done",
                 "134"},
        LoopCase{"RepeatConditionSeesALocalDeclaredAfterTheContinue",
                 "stop = true local n = 0 result = '' repeat n = n + 1 if n < 3 then continue end "
                 "local stop = true result = result .. n until stop",
                 "3"},
        LoopCase{"RepeatLocalsShadowOnlyAfterTheirDeclaration",
                 "local x = 'outer' result = '' repeat result = result .. x local x = 'inner' result = result .. x "
                 "if false then continue end until x == 'inner'",
                 "outerinner"},
        LoopCase{"RepeatLocalsAreFreshEachIteration",
                 "local fs, i = {}, 0 repeat i = i + 1 local v = i * 10 fs[i] = function() return v end "
                 "if i == 1 then continue end until i == 3 result = fs[1]() .. fs[2]() .. fs[3]()",
                 "102030"},
        LoopCase{"RepeatLocalFunctionRecursesUnderItsNewName",
                 "local k = 0 result = '' repeat k = k + 1 local function tag(n) if n > 0 then return tag(n - 1) .. '.' "
                 "end return '' end if k == 1 then continue end result = result .. tag(k) until k == 3",
                 "....."},
        LoopCase{"RepeatLocalWithoutValueIsNilEachIteration",
                 "local i = 0 result = '' repeat i = i + 1 local a, b if i == 1 then a = 'x' continue end "
                 "result = result .. tostring(a) until i == 2",
                 "nil"},
        LoopCase{"NestedFunctionInRepeatSeesTheHoistedLocal",
                 "local i = 0 result = '' repeat i = i + 1 local v = i local get = function() return v end "
                 "if i < 2 then continue end result = result .. get() until i == 3",
                 "23"},
        LoopCase{"BreakInAWrappedLoopLeavesTheLoop",
                 "result = '' for i = 1, 10 do if i == 2 then continue end if i == 4 then break end "
                 "result = result .. i end result = result .. '!'",
                 "13!"},
        LoopCase{"BreakBeforeTheFirstContinueAlsoLeaves",
                 "result = '' for i = 1, 10 do if i == 4 then break end if i == 2 then continue end "
                 "result = result .. i end",
                 "13"},
        LoopCase{"Continue2SkipsTheRestOfTheOuterBody",
                 "result = '' for i = 1, 3 do for j = 1, 3 do if j == 2 then continue 2 end "
                 "result = result .. i .. j .. ',' end result = result .. 'x' end",
                 "11,21,31,"},
        LoopCase{"Break3CrossesAWrappedLoop",
                 "result = '' for a = 1, 2 do for b = 1, 2 do if b == 2 then continue end for c = 1, 3 do "
                 "if c == 2 then break 3 end result = result .. a .. b .. c .. ',' end end end result = result .. '!'",
                 "111,!"},
        LoopCase{"Continue2IntoARepeat",
                 "local i = 0 result = '' repeat i = i + 1 for j = 1, 3 do if j == 2 then continue 2 end "
                 "result = result .. i .. j end result = result .. 'never' until i == 2",
                 "1121"},
        LoopCase{"Break2FromRepeatInsideWhile",
                 "local n = 0 result = '' while true do repeat n = n + 1 if n == 3 then break 2 end "
                 "result = result .. n until false end result = result .. '!'",
                 "12!"},
        LoopCase{"ContinueInsideAClosureLoopIsItsOwn",
                 "result = '' for i = 1, 2 do local f = function() local s = '' for j = 1, 3 do if j == 2 then "
                 "continue end s = s .. j end return s end result = result .. f() end",
                 "1313"},
        LoopCase{"ReturnInsideAWrappedLoop",
                 "local function first() for i = 1, 5 do if i < 3 then continue end return i end end "
                 "result = first()",
                 "3"},
        LoopCase{"BreakAndContinueInOneRepeat",
                 "local i = 0 result = '' repeat i = i + 1 if i == 2 then continue end if i == 4 then break end "
                 "result = result .. i until i > 10",
                 "13"},
        LoopCase{"ForVariableShadowsAHoistedLocal",
                 "result = '' repeat local v = 1 for v = 5, 5 do result = v end if false then continue end until v == 1",
                 "5"},
        LoopCase{"MethodOnAHoistedLocal",
                 "local i = 0 result = '' repeat i = i + 1 local obj = {n = i} function obj:get() return self.n end "
                 "if i == 1 then continue end result = result .. obj:get() until i == 2",
                 "2"},
        LoopCase{"WhileWithBreak2AndCodeAfterTheInnerLoop",
                 "local i = 0 result = '' while i < 3 do i = i + 1 local j = 0 while true do j = j + 1 "
                 "if i == 2 then break 2 end if j == 2 then break end end result = result .. i end",
                 "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A source the translator must refuse, and a substring its error must contain.
struct ErrorCase {
  const char* source;
  const char* message;
};

class LoopCompileErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Only translation is checked here; nothing runs.
TEST_P(LoopCompileErrorTest, IsRejectedWithTheMessage) {
  std::string error = ScriptTest::TranslateError(GetParam().source);
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << GetParam().source << " -> " << error;
}

// Loop numbers count outward from the innermost loop, and 0, 1.5, 2 with one loop and 101 all
// fail. A function body starts with no enclosing loop, and break must end its block. continue is
// reserved, so it cannot name a local, and a & with no size reports its line. Plain lexer and
// parser errors keep Lua's wording.
INSTANTIATE_TEST_SUITE_P(
    Errors, LoopCompileErrorTest,
    ::testing::Values(ErrorCase{"while true do break 101 end", "loop block number out of range"},
                      ErrorCase{"while true do break 1.5 end", "loop block number must be integer"},
                      ErrorCase{"break", "no loop to break"}, ErrorCase{"continue", "no loop to continue"},
                      ErrorCase{"if x then continue end", "no loop to continue"},
                      ErrorCase{"while true do break 2 end", "loop block number out of range"},
                      ErrorCase{"while true do continue 0 end", "loop block number out of range"},
                      ErrorCase{"while true do local f = function() break end end", "no loop to break"},
                      ErrorCase{"while x do break\nx = 1 end", "'end' expected"},
                      ErrorCase{"local continue = 1", "'<name>' expected near 'continue'"},
                      ErrorCase{"x = { & }", "size expected following & (line 1)"},
                      ErrorCase{"x = {\n&4 & }", "size expected following & (line 2)"},
                      ErrorCase{"x = 'abc", "unfinished string"}, ErrorCase{"x = [[abc", "unfinished long string"},
                      ErrorCase{"--[[ abc [[ ]]", "unfinished long comment"},
                      ErrorCase{"x = 1\ny = = 2", ":2: unexpected symbol near '='"},
                      ErrorCase{"while x do\n\ny = 1", "'end' expected (to close 'while' at line 1) near '<eof>'"}));

// Translator errors begin with the chunk name Lua gives a string chunk, cut at its first line,
// followed by the source line.
TEST(LoopCompileErrorTest, ErrorsCarryTheChunkName) {
  std::string error = ScriptTest::TranslateError("x = 1\nbreak");
  // rfind at position 0 checks that the error starts with this text.
  EXPECT_EQ(error.rfind("[string \"x = 1...\"]:2: no loop to break", 0), 0u) << error;
}

}  // namespace
