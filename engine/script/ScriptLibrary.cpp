#include "engine/script/ScriptLibrary.h"

#include <lua.hpp>

#include "engine/core/Log.h"
#include "engine/script/LuaStack.h"
#include "engine/script/ScriptLoader.h"

namespace Lanternkit {

namespace {

// _ALERT(message): the error handler of every protected call; logs and returns nothing, so the error
// value of the failed call is nil.
int Alert(lua_State* L) {
  const char* text = lua_tostring(L, 1);
  if (text)
    LogPrintf("Lua error: %s", text);
  else
    LogPrintf("Lua error: (error object is a %s value)", luaL_typename(L, 1));
  return 0;
}

// toparams(t): t[1] .. t[n] by the table length rule.
int ToParams(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = LuaTableLength(L, 1);
  if (n >= 8000 || !lua_checkstack(L, n)) return luaL_error(L, "too many results to unpack");
  for (int i = 1; i <= n; ++i) lua_rawgeti(L, 1, i);
  return n;
}

// loadstring(text [, chunkname]): source only, through the dialect translator.
int LoadString(lua_State* L) {
  size_t size = 0;
  const char* text = luaL_checklstring(L, 1, &size);
  const char* chunkName = luaL_optstring(L, 2, text);
  if (LoadScriptBuffer(L, text, size, chunkName) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

// loadfile(name): through the engine's file layer.
int LoadFile(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  if (LoadScriptFile(L, name) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

int DoFile(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_settop(L, 1);
  if (LoadScriptFile(L, name) != 0) return lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - 1;
}

// Pushes the next template of a ';'-separated path with '?' replaced by the name; returns the rest of
// the path or null at the end.
const char* PushNextCandidate(lua_State* L, const char* path, const char* name) {
  while (*path == ';') ++path;
  if (!*path) return nullptr;
  const char* end = path;
  while (*end && *end != ';') ++end;
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (const char* p = path; p < end; ++p) {
    if (*p == '?')
      luaL_addstring(&buffer, name);
    else
      luaL_addchar(&buffer, *p);
  }
  luaL_pushresult(&buffer);
  return end;
}

const char* RequirePath(lua_State* L) {
  lua_pushliteral(L, "LUA_PATH");
  lua_rawget(L, LUA_GLOBALSINDEX);
  const char* path = lua_isstring(L, -1) ? lua_tostring(L, -1) : "?;?.lua";
  lua_pop(L, 1);  // the string stays referenced by the global
  return path;
}

// require(name), as in Lua 5.0: _LOADED, LUA_PATH templates, _REQUIREDNAME.
int Require(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_settop(L, 1);
  lua_pushliteral(L, "_LOADED");
  lua_rawget(L, LUA_GLOBALSINDEX);
  if (!lua_istable(L, 2)) return luaL_error(L, "'_LOADED' is not a table");
  lua_pushvalue(L, 1);
  lua_rawget(L, 2);
  if (lua_toboolean(L, -1)) return 1;
  lua_pushstring(L, RequirePath(L));  // 4: keeps the path alive while it is walked
  const char* path = lua_tostring(L, 4);
  int status = LUA_ERRFILE;
  while (status == LUA_ERRFILE) {
    lua_settop(L, 4);
    path = PushNextCandidate(L, path, name);
    if (!path) break;
    status = LoadScriptFile(L, lua_tostring(L, -1));
  }
  if (status == LUA_ERRFILE || !path)
    return luaL_error(L, "could not load package '%s' from path '%s'", name, lua_tostring(L, 4));
  if (status != 0) return luaL_error(L, "error loading package '%s' (%s)", name, lua_tostring(L, -1));
  lua_pushliteral(L, "_REQUIREDNAME");
  lua_rawget(L, LUA_GLOBALSINDEX);
  lua_insert(L, -2);
  lua_pushvalue(L, 1);
  lua_setglobal(L, "_REQUIREDNAME");
  lua_call(L, 0, 1);
  lua_insert(L, -2);
  lua_setglobal(L, "_REQUIREDNAME");
  if (lua_isnil(L, -1)) {
    lua_pushboolean(L, 1);
    lua_replace(L, -2);
  }
  lua_pushvalue(L, 1);
  lua_pushvalue(L, -2);
  lua_rawset(L, 2);
  return 1;
}

}  // namespace

void InstallLoaders(lua_State* L) {
  lua_register(L, "loadstring", &LoadString);
  lua_register(L, "loadfile", &LoadFile);
  lua_register(L, "dofile", &DoFile);
  lua_register(L, "require", &Require);
  lua_newtable(L);
  lua_setglobal(L, "_LOADED");
  // 5.1's load(reader) would bypass the source-only gate; Lua 5.0 has no such function.
  lua_pushnil(L);
  lua_setglobal(L, "load");
}

void InstallScriptLibrary(lua_State* L) {
  lua_register(L, "_ALERT", &Alert);
  lua_register(L, "toparams", &ToParams);
  InstallBitwiseHelpers(L);
  InstallWideStrings(L);
  InstallCompatLibrary(L);
  InstallLoaders(L);
  InstallStringAdditions(L);
}

}  // namespace Lanternkit
