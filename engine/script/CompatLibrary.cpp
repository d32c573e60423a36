// Lua 5.0 library behaviours that scripts rely on, on top of the 5.1 libraries: table sizes that honour
// the field `n` (table.getn / setn / insert / remove / foreachi / concat, unpack) and the numeric form
// of collectgarbage.
#include <lua.hpp>

#include <climits>

#include "engine/script/ScriptLibrary.h"

namespace Lanternkit {

namespace {

const char kSizesKey = 0;  // registry: weak-keyed table of sizes set by table.setn

void PushSizes(lua_State* L) {
  lua_pushlightuserdata(L, const_cast<char*>(&kSizesKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
}

// The number at the top when it is one and >= 0, else -1; pops it.
int TakeCount(lua_State* L) {
  int n = -1;
  if (lua_isnumber(L, -1)) {
    lua_Number d = lua_tonumber(L, -1);
    if (d >= 0) n = d < 2147483647.0 ? static_cast<int>(d) : 2147483647;
  }
  lua_pop(L, 1);
  return n;
}

// The 5.0 size of table `t`: its field n, else the size given by table.setn, else its length.
int GetN(lua_State* L, int t) {
  lua_pushliteral(L, "n");
  lua_rawget(L, t);
  int n = TakeCount(L);
  if (n >= 0) return n;
  PushSizes(L);
  lua_pushvalue(L, t);
  lua_rawget(L, -2);
  n = TakeCount(L);
  lua_pop(L, 1);
  if (n >= 0) return n;
  return static_cast<int>(lua_objlen(L, t));
}

// Records a new size: in the field n when the table has a numeric one, else in the sizes table when
// table.setn gave the table a size before (or `always`).
void SetN(lua_State* L, int t, int n, bool always) {
  lua_pushliteral(L, "n");
  lua_rawget(L, t);
  bool hasField = TakeCount(L) >= 0;
  if (hasField) {
    lua_pushliteral(L, "n");
    lua_pushnumber(L, n);
    lua_rawset(L, t);
    return;
  }
  PushSizes(L);
  if (!always) {
    lua_pushvalue(L, t);
    lua_rawget(L, -2);
    bool known = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!known) {
      lua_pop(L, 1);
      return;
    }
  }
  lua_pushvalue(L, t);
  lua_pushnumber(L, n);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

int TableGetN(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_pushnumber(L, GetN(L, 1));
  return 1;
}

int TableSetN(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  SetN(L, 1, luaL_checkint(L, 2), true);
  lua_settop(L, 1);
  return 1;
}

int TableInsert(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  int value = lua_gettop(L);
  int size = GetN(L, 1);
  if (size == INT_MAX) return luaL_error(L, "table too large to insert into");
  int n = size + 1;
  int pos;
  if (value == 2) {
    pos = n;
  } else {
    pos = luaL_checkint(L, 2);
    if (pos < 1) return luaL_argerror(L, 2, "position out of bounds");
    if (pos > n) n = pos;
    value = 3;
  }
  SetN(L, 1, n, false);
  while (--n >= pos) {
    lua_rawgeti(L, 1, n);
    lua_rawseti(L, 1, n + 1);
  }
  lua_pushvalue(L, value);
  lua_rawseti(L, 1, pos);
  return 0;
}

int TableRemove(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = GetN(L, 1);
  int pos = luaL_optint(L, 2, n);
  if (n <= 0 || pos < 1 || pos > n) return 0;
  SetN(L, 1, n - 1, false);
  lua_rawgeti(L, 1, pos);
  for (; pos < n; ++pos) {
    lua_rawgeti(L, 1, pos + 1);
    lua_rawseti(L, 1, pos);
  }
  lua_pushnil(L);
  lua_rawseti(L, 1, n);
  return 1;
}

int TableForeachi(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  int n = GetN(L, 1);
  for (int i = 1; i <= n; ++i) {
    lua_pushvalue(L, 2);
    lua_pushnumber(L, i);
    lua_rawgeti(L, 1, i);
    lua_call(L, 2, 1);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
  }
  return 0;
}

int TableConcat(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 4);
  if (lua_isnil(L, 4)) {
    lua_pushnumber(L, GetN(L, 1));
    lua_replace(L, 4);
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 4, 1);
  return 1;
}

int Unpack(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  int first = luaL_optint(L, 2, 1);
  int last = lua_isnoneornil(L, 3) ? GetN(L, 1) : luaL_checkint(L, 3);
  if (first > last) return 0;
  long long count = static_cast<long long>(last) - first + 1;
  if (count >= 8000 || !lua_checkstack(L, static_cast<int>(count))) return luaL_error(L, "too many results to unpack");
  // Counted, not compared with `last`: a range ending at INT_MAX must not step past it.
  for (int i = 0; i < static_cast<int>(count); ++i) lua_rawgeti(L, 1, first + i);
  return static_cast<int>(count);
}

// collectgarbage(limit): the 5.0 form collects when the limit (in kB) is below the memory in use.
int CollectGarbage(lua_State* L) {
  if (lua_type(L, 1) == LUA_TNUMBER || lua_isnone(L, 1)) {
    lua_Number limit = lua_isnone(L, 1) ? 0 : lua_tonumber(L, 1);
    if (limit <= lua_gc(L, LUA_GCCOUNT, 0)) lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
  }
  int args = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, args, LUA_MULTRET);
  return lua_gettop(L);
}

// table[name] = function (the table at `table`).
void SetField(lua_State* L, int table, const char* name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  lua_setfield(L, table, name);
}

}  // namespace

void InstallCompatLibrary(lua_State* L) {
  // The sizes table: weak keys, so a size never keeps its table alive.
  lua_pushlightuserdata(L, const_cast<char*>(&kSizesKey));
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "k");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);

  lua_getfield(L, LUA_GLOBALSINDEX, "table");
  int table = lua_gettop(L);
  SetField(L, table, "getn", &TableGetN);
  SetField(L, table, "setn", &TableSetN);
  SetField(L, table, "insert", &TableInsert);
  SetField(L, table, "remove", &TableRemove);
  SetField(L, table, "foreachi", &TableForeachi);
  lua_getfield(L, table, "concat");
  lua_pushcclosure(L, &TableConcat, 1);
  lua_setfield(L, table, "concat");
  lua_pop(L, 1);

  lua_register(L, "unpack", &Unpack);
  lua_getfield(L, LUA_GLOBALSINDEX, "collectgarbage");
  lua_pushcclosure(L, &CollectGarbage, 1);
  lua_setfield(L, LUA_GLOBALSINDEX, "collectgarbage");
}

}  // namespace Lanternkit
