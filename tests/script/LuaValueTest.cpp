// TLuaObjectWrapper and friends: reading rules, defaults, iteration, the table length rule, calls.
#include <gtest/gtest.h>

#include <set>

#include "engine/script/Script.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// Each test gets a fresh TScript whose global t mixes numbers, strings, a nested table, a
// function, a false flag and two positional entries; table wraps t for the test.
class LuaValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // t holds exactly ten entries (eight named fields plus 'one' at key 1 and 2 at key 2), which
    // the iteration test counts on.
    script.DoLuaString(
        "t = { zero = 0, twelve = '12', nested = {x = 1}, float = 3.5, word = 'abc', color = {1, 0.5},"
        "      f = function(a, b) return (a or 0) + (b or 0) end, flag = false, 'one', 2 }");
    table.reset(script.GetGlobalTable("t"));
    ASSERT_NE(table, nullptr);
  }
  // Declared before table, so members are destroyed in reverse order and the wrapper is released
  // while the Lua state still exists.
  TScript script;
  std::unique_ptr<TLuaTable> table;
};

TEST_F(LuaValueTest, ReadingRules) {
  lua_State* L = script.GetState();
  // The starting stack height is kept so the last check shows that none of the getters leaves
  // values behind on the Lua stack.
  int top = lua_gettop(L);
  EXPECT_TRUE(table->GetBool("zero", false));  // 0 is true in Lua
  EXPECT_FALSE(table->GetBool("flag", true));
  EXPECT_TRUE(table->GetBool("missing", true));
  EXPECT_TRUE(table->GetBool("word", false));
  // A numeric string converts, so '12' reads as 12 rather than the default 5.
  EXPECT_EQ(table->GetNumber("twelve", 5), 12);
  EXPECT_EQ(table->GetNumber("nested", 5), 0);  // present but not a number: 0, not the default
  EXPECT_EQ(table->GetNumber("word", 5), 0);
  EXPECT_EQ(table->GetNumber("missing", 5), 5);
  // GetInt drops the fraction: 3.5 reads as 3.
  EXPECT_EQ(table->GetInt("float", 0), 3);
  EXPECT_EQ(table->GetString("float", "d"), "3.5");
  EXPECT_EQ(table->GetString("nested", "d"), "");  // a table reads as the empty string
  EXPECT_EQ(table->GetString("missing", "d"), "d");
  EXPECT_EQ(table->GetString(1, ""), "one");
  EXPECT_EQ(table->GetString(2, ""), "2");
  // A float key of 2.0 reaches the same entry as the integer key 2.
  EXPECT_EQ(table->GetString(2.0, ""), "2");
  TColor fallback{0.1f, 0.2f, 0.3f, 0.4f};
  // Only the entries present are taken: {1, 0.5} fills red and green, while blue and alpha keep
  // the fallback's 0.3 and 0.4.
  EXPECT_EQ(table->GetColor("color", fallback), (TColor{1, 0.5f, 0.3f, 0.4f}));
  EXPECT_EQ(table->GetColor("word", fallback), fallback);
  EXPECT_EQ(table->GetColor("missing", fallback), fallback);
  EXPECT_TRUE(table->Has("word"));
  EXPECT_FALSE(table->Has("missing"));
  EXPECT_EQ(table->FieldType("nested"), LUA_TTABLE);
  EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(LuaValueTest, NestedWrappers) {
  std::unique_ptr<TLuaTable> nested(table->GetTable("nested"));
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->GetNumber("x"), 1);
  // Typed getters check the field's type and return nullptr on a mismatch, so a string is no table
  // and a table is no function.
  EXPECT_EQ(table->GetTable("word"), nullptr);
  EXPECT_EQ(table->GetFunction("nested"), nullptr);
  auto function = table->Function("f");
  ASSERT_NE(function, nullptr);
  // The values after the first are passed to f, which returns 2 + 3.5 = 5.5.
  EXPECT_EQ(function->CallFor(0.0, 2, 3.5), 5.5);
  // f(1) returns 1 + 0, and the TString form reads that number as the string "1".
  EXPECT_EQ(function->CallFor<TString>("", 1), "1");
  EXPECT_EQ(function->Call(), 0);
}

TEST_F(LuaValueTest, IndexMetamethodsAreHonouredAndContained) {
  // m finds x only through its __index table, while bad's __index raises an error on every read.
  script.DoLuaString("m = setmetatable({}, {__index = {x = 7}})"
                     "bad = setmetatable({}, {__index = function() error('boom') end})");
  std::unique_ptr<TLuaTable> m(script.GetGlobalTable("m"));
  std::unique_ptr<TLuaTable> bad(script.GetGlobalTable("bad"));
  EXPECT_EQ(m->GetNumber("x", 0), 7);
  EXPECT_EQ(bad->GetNumber("x", 9), 9);  // an error while reading reads as absent
  // The contained error leaves nothing on the stack.
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST_F(LuaValueTest, IterationVisitsEveryEntry) {
  std::set<std::string> keys;
  // Keys are read through ToString, so the positional keys show up as "1" and "2".
  table->ForEach([&](const TLuaObjectWrapper& key, const TLuaObjectWrapper&) { keys.insert(key.ToString()); });
  EXPECT_EQ(keys, (std::set<std::string>{"1", "2", "zero", "twelve", "nested", "float", "word", "color", "f", "flag"}));
  int visited = 0;
  // A callback that returns bool can stop the walk: the third call returns false, so iteration
  // ends after three entries.
  table->ForEach([&](const TLuaObjectWrapper&, const TLuaObjectWrapper&) { return ++visited < 3; });
  EXPECT_EQ(visited, 3);
  // The raw protocol: the key wrapper is replaced each step and deleted at the end.
  TLuaObjectWrapper* key = nullptr;
  int count = 0;
  // Next takes the address of the key pointer and returns a value wrapper that the caller must
  // delete; it returns null once the table is exhausted.
  while (TLuaObjectWrapper* value = table->Next(&key)) {
    ++count;
    delete value;
  }
  // Once iteration ends, Next has deleted the last key wrapper and reset the pointer.
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

// A Lua table constructor, given as text, and the Length expected for it.
struct LengthCase {
  const char* table;
  int length;
};

class TableLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TableLengthTest, FollowsTheRule) {
  TScript script;
  script.DoLuaString(std::string("t = ") + GetParam().table);
  std::unique_ptr<TLuaTable> table(script.GetGlobalTable("t"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Length(), GetParam().length) << GetParam().table;
}

// The cases show the rule: a numeric n field wins and is truncated (n = 2 gives 2 over three
// items, 4.9 gives 4), a string n is ignored, otherwise the largest positive numeric key counts,
// rounded down ([7] gives 7, [2.5] gives 2, a nil hole is kept), and no positive key gives 0.
INSTANTIATE_TEST_SUITE_P(Tables, TableLengthTest,
                         ::testing::Values(LengthCase{"{1, 2, nil, 4}", 4}, LengthCase{"{n = 2, 1, 2, 3}", 2},
                                           LengthCase{"{}", 0}, LengthCase{"{[7] = 1, x = 2}", 7},
                                           LengthCase{"{[2.5] = 1}", 2}, LengthCase{"{n = '3', 1}", 1},
                                           LengthCase{"{n = 4.9}", 4}, LengthCase{"{[-3] = 1}", 0}));

// GetObjectPointer gives a light userdata's address, the object inside a boxed userdata, and
// nullptr for any other value; each wrapper takes the value on top of the stack.
TEST(LuaValueObjectTest, ObjectPointers) {
  TScript script;
  lua_State* L = script.GetState();
  int object = 0;
  lua_pushlightuserdata(L, &object);
  TLuaObjectWrapper light(L);
  EXPECT_EQ(light.GetObjectPointer(), &object);
  PushBoxedObject(L, new std::string("boxed"), "TestBoxMetatable");
  TLuaObjectWrapper boxed(L);
  EXPECT_EQ(*static_cast<std::string*>(boxed.GetObjectPointer()), "boxed");
  lua_pushnumber(L, 1);
  TLuaObjectWrapper number(L);
  EXPECT_EQ(number.GetObjectPointer(), nullptr);
}

TEST(LuaValueObjectTest, WrapperKeepsItsValueAlive) {
  TScript script;
  script.DoLuaString("t = {x = 5}");
  std::unique_ptr<TLuaTable> table(script.GetGlobalTable("t"));
  // The wrapper holds its own reference, so clearing the global and running a full collection
  // leaves the table readable.
  script.DoLuaString("t = nil collectgarbage()");
  EXPECT_EQ(table->GetNumber("x"), 5);
}

TEST(LuaValueObjectTest, AdoptedWrappersDieAtTheNextRun) {
  TScript script;
  // newproxy(true) makes a userdata with its own metatable, and its __gc sets the global collected
  // when the userdata is freed.
  script.DoLuaString("p = newproxy(true) getmetatable(p).__gc = function() collected = true end");
  lua_State* L = script.GetState();
  lua_getglobal(L, "p");
  // The script takes ownership of the adopted wrapper, and that wrapper keeps p alive until the
  // script deletes it.
  script.AdoptWrapper(new TLuaObjectWrapper(L));
  lua_pushnil(L);
  lua_setglobal(L, "p");
  lua_gc(L, LUA_GCCOLLECT, 0);
  EXPECT_FALSE(script.GetGlobalBool("collected"));  // the adopted wrapper still holds it
  script.DoLuaString("collectgarbage()");            // RunFunction deletes adopted wrappers first
  EXPECT_TRUE(script.GetGlobalBool("collected"));
}

TEST(LuaValueObjectTest, TextTablesReachScriptFunctionsAsTables) {
  TScript script;
  script.DoLuaString("function Take(t) taken = t[1] .. '/' .. table.getn(t) .. '/' .. t.title .. '/' .. t.name end");
  std::unique_ptr<TLuaFunction> take(script.GetGlobalFunction("Take"));
  ASSERT_NE(take, nullptr);
  // The text table reaches Lua as a real table: one positional string, so table.getn gives 1, plus
  // named string fields, with the apostrophe passed through unchanged.
  EXPECT_EQ(take->Call(TLuaTextTable{{"screen.lua"}, {{"title", "t1"}, {"name", "it's"}}}), 0);
  EXPECT_EQ(script.GetGlobalString("taken"), "screen.lua/1/t1/it's");
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

}  // namespace
