// Native functions and members bound as Lua globals: argument and result conversions, raw form,
// errors raised from C++, exceptions, object lifetimes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/script/Script.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using ScriptTest::Eval;

namespace {

double Twice(double x) { return x * 2; }

struct Counter {
  int total = 0;
  int Add(int amount) { return total += amount; }
  TString Describe(const TString& prefix, bool loud) const { return prefix + (loud ? "!" : ".") + std::to_string(total); }
  int Raw(lua_State* L) {
    lua_pushnumber(L, total);
    lua_pushstring(L, "raw");
    return 2;
  }
};

TEST(BindingTest, TypedFreeFunctionConvertsArguments) {
  TScript script;
  script.RegisterFunction("Twice", &Twice);
  struct Case {
    const char* call;
    const char* expected;
  } cases[] = {{"Twice(2.5)", "5"}, {"Twice('12')", "24"}, {"Twice()", "0"}, {"Twice({})", "0"}, {"Twice('x')", "0"}};
  for (const auto& c : cases) EXPECT_EQ(Eval(script, c.call), c.expected) << c.call;
}

TEST(BindingTest, TextAndBoolParameters) {
  TScript script;
  script.RegisterFunction("Text", [](TString s) { return "<" + s + ">"; });
  script.RegisterFunction("Pointer", [](const char* s) { return s ? TString("set") : TString("null"); });
  script.RegisterFunction("Truth", [](bool b) { return b; });
  script.RegisterFunction("View", [](std::string_view v) { return v.size(); });
  // A number passed as text is converted to "3.5", while a table gives an empty string.
  EXPECT_EQ(Eval(script, "Text(3.5)"), "<3.5>");
  EXPECT_EQ(Eval(script, "Text({})"), "<>");
  // A const char* parameter is null for a missing or table argument; a number converts to text, so
  // it is set.
  EXPECT_EQ(Eval(script, "Pointer()"), "null");
  EXPECT_EQ(Eval(script, "Pointer({})"), "null");
  EXPECT_EQ(Eval(script, "Pointer(1)"), "set");
  // bool follows Lua truth: 0 is true and only nil or false give false.
  EXPECT_EQ(Eval(script, "tostring(Truth(0))"), "true");
  EXPECT_EQ(Eval(script, "tostring(Truth(nil))"), "false");
  EXPECT_EQ(Eval(script, "View('abcd')"), "4");
}

TEST(BindingTest, IntegerParametersNeverOverflow) {
  TScript script;
  script.RegisterFunction("Int", [](int v) { return v; });
  script.RegisterFunction("Unsigned", [](uint32_t v) { return v; });
  // Values outside int clamp to its limits, NaN (0/0) becomes 0, and -1 passed as uint32_t gives
  // 4294967295.
  EXPECT_EQ(Eval(script, "Int(1e300)"), "2147483647");
  EXPECT_EQ(Eval(script, "Int(-1e300)"), "-2147483648");
  EXPECT_EQ(Eval(script, "Int(0/0)"), "0");
  EXPECT_EQ(Eval(script, "Unsigned(-1)"), "4294967295");
}

TEST(BindingTest, MembersTypedAndRaw) {
  TScript script;
  Counter counter;
  script.RegisterMember("Add", &counter, &Counter::Add);
  script.RegisterMember("Describe", &counter, &Counter::Describe);
  // Raw takes the lua_State itself and returns how many values it pushed, so Lua sees two results.
  script.RegisterMember("Raw", &counter, &Counter::Raw);
  script.DoLuaString("Add(2) Add(3)");
  // The members are bound to this counter, so the two calls add up to 5 in it.
  EXPECT_EQ(counter.total, 5);
  EXPECT_EQ(Eval(script, "Describe('n', true)"), "n!5");
  EXPECT_EQ(Eval(script, "select('#', Raw())"), "2");
  EXPECT_EQ(Eval(script, "select(2, Raw())"), "raw");
}

TEST(BindingTest, WrapperParametersAndResults) {
  TScript script;
  // A TLuaTable* parameter is null when the argument is not a table, hence -2 for 5.
  script.RegisterFunction("Width", [](TLuaTable* t) { return t ? t->GetNumber("w", -1) : -2; });
  script.RegisterFunction("CallIt", [](TLuaFunction* f) { return f ? f->CallFor(0.0, 20) : -1.0; });
  std::unique_ptr<TLuaTable> kept;
  // A unique_ptr parameter hands the table to C++, so it outlives the call; it is released before
  // the script at the end.
  script.RegisterFunction("Keep", [&kept](std::unique_ptr<TLuaTable> t) { kept = std::move(t); });
  script.RegisterFunction("MakeColor", []() { return TColor{1, 0, 0.5f, 1}; });
  script.RegisterFunction("Green", [](TColor c) { return c.g; });
  EXPECT_EQ(Eval(script, "Width({w = 4})"), "4");
  EXPECT_EQ(Eval(script, "Width(5)"), "-2");
  EXPECT_EQ(Eval(script, "CallIt(function(x) return x + 1 end)"), "21");
  script.DoLuaString("Keep({v = 'kept'})");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetString("v"), "kept");
  // A TColor result becomes a Lua array of r, g, b, a, so index 3 is b, 0.5.
  EXPECT_EQ(Eval(script, "MakeColor()[3]"), "0.5");
  EXPECT_EQ(Eval(script, "Green({0, 0.25})"), "0.25");
  // A TColor parameter fills missing components with 1: {0} gives green 1.
  EXPECT_EQ(Eval(script, "Green({0})"), "1");  // missing components default to white
  kept.reset();
}

TEST(BindingTest, RaisedErrorsBecomeLuaErrorsAtTheCallingLine) {
  TScript script;
  script.RegisterFunction("Check", [](TString name) {
    std::string owned = "window " + name;  // C++ objects alive when the error is raised: must unwind cleanly
    if (name == "bad") RaiseScriptError("no such %s", owned.c_str());
    return 1;
  });
  // Under pcall the raised message comes back as the error value. Uncaught, it is logged once with
  // the calling chunk's line, 2.
  script.DoLuaString("ok, message = pcall(Check, 'bad')");
  EXPECT_FALSE(script.GetGlobalBool("ok", true));
  EXPECT_EQ(script.GetGlobalString("message"), "no such window bad");
  TestSupport::LogCapture log;
  script.DoLuaString("x = 1\nCheck('bad')");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(":2: no such window bad"), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(Eval(script, "Check('good')"), "1");
}

TEST(BindingTest, ExceptionsNeverReachLua) {
  TScript script;
  script.RegisterFunction("Throw", []() -> int { throw std::runtime_error("boom"); });
  script.DoLuaString("ok, message = pcall(Throw)");
  EXPECT_FALSE(script.GetGlobalBool("ok", true));
  // The thrown exception becomes a Lua error whose message carries "C++ exception: " and the
  // exception text.
  EXPECT_NE(script.GetGlobalString("message").find("C++ exception: boom"), std::string::npos);
}

TEST(BindingTest, RaiseOutsideACallOnlyLogs) {
  TestSupport::LogCapture log;
  RaiseScriptError("stray %d", 1);
  EXPECT_TRUE(log.Contains("stray 1"));
  TScript script;
  script.RegisterFunction("Fine", []() { return 2; });
  EXPECT_EQ(Eval(script, "Fine()"), "2");  // nothing pending leaks into the next call
}

TEST(BindingTest, CapturedStateIsDestroyedWithTheInterpreter) {
  auto token = std::make_shared<int>(7);
  {
    TScript script;
    script.RegisterFunction("Token", [token]() { return *token; });
    EXPECT_EQ(Eval(script, "Token()"), "7");
    // The interpreter holds the lambda's copy of token, so the count is 2 while it lives and falls
    // to 1 when it is destroyed.
    EXPECT_EQ(token.use_count(), 2);
  }
  EXPECT_EQ(token.use_count(), 1);
}

TEST(BindingTest, BoxedObjectsAreDeletedByTheCollector) {
  struct Tracked {
    explicit Tracked(bool* flag) : deleted(flag) {}
    ~Tracked() { *deleted = true; }
    bool* deleted;
  };
  bool deleted = false;
  TScript script;
  lua_State* L = script.GetState();
  // The object goes into a userdata tagged with a metatable name. ToBoxedObject finds it only
  // under that same name, and collecting the userdata deletes the object.
  PushBoxedObject(L, new Tracked(&deleted), "TrackedMetatable");
  EXPECT_NE(ToBoxedObject(L, -1, "TrackedMetatable"), nullptr);
  EXPECT_EQ(ToBoxedObject(L, -1, "OtherMetatable"), nullptr);
  lua_setglobal(L, "boxed");
  script.DoLuaString("boxed = nil collectgarbage()");
  EXPECT_TRUE(deleted);
}

TEST(BindingTest, BoundFunctionsWorkInsideTheCoroutine) {
  TScript script;
  int seen = 0;
  script.RegisterFunction("See", [&seen](int v) { seen = v; });
  // The chunk returns a function, which starts as the coroutine at once, so See(3) runs before the
  // first yield and See(4) on the resume.
  script.DoLuaString("return function() See(3) coroutine.yield() See(4) end", -1, 0);
  EXPECT_EQ(seen, 3);
  script.ResumeCoroutine(0);
  EXPECT_EQ(seen, 4);
}

// The chunk's result is a maker function. DefineMadeFunction calls it with the global's name and
// stores what it returns under that name; gMakerRuns counts how often the chunk itself ran.
constexpr TLuaFunctionMaker kGreeter{R"lua(
gMakerRuns = (gMakerRuns or 0) + 1
return function(name) return function(who) return name .. ', ' .. who end end
)lua", "greeter"};

TEST(BindingTest, MadeFunctionsShareOneCompiledMaker) {
  TScript script;
  EXPECT_TRUE(DefineMadeFunction(script.GetState(), kGreeter, "Hello"));
  EXPECT_TRUE(DefineMadeFunction(script.GetState(), kGreeter, "Bye"));
  EXPECT_EQ(Eval(script, "Hello('sea') .. ' ' .. Bye('sand')"), "Hello, sea Bye, sand");
  // Two definitions but one run of the chunk: the maker is compiled once per interpreter.
  EXPECT_EQ(script.GetGlobalNumber("gMakerRuns"), 1);
  TScript other;  // every interpreter compiles its own
  EXPECT_TRUE(DefineMadeFunction(other.GetState(), kGreeter, "Hi"));
  EXPECT_EQ(Eval(other, "Hi('reef')"), "Hi, reef");
  static constexpr TLuaFunctionMaker kBroken{"return function(", "broken maker"};
  TestSupport::LogCapture log;
  EXPECT_FALSE(DefineMadeFunction(script.GetState(), kBroken, "Nothing"));
  EXPECT_EQ(log.Count("broken maker"), 1u);
  // A maker that fails to compile logs one line with its name and leaves nothing on the stack.
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

}  // namespace
