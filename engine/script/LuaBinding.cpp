/*
 * Keeps the shared state behind bound native calls: a call-depth counter and one pending error
 * slot. RaiseScriptError and ReportException fill the slot through SetPendingError. Finish runs
 * later in the thunk, once the call's C++ objects are gone, and turns the slot into a Lua error.
 * The other helpers do raw global assignment, build destructor metatables once per key, cache
 * maker functions in the registry by maker address, and unbox userdata pointers after a metatable
 * check.
 */
#include "engine/script/LuaBinding.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/script/ScriptLoader.h"

namespace Lanternkit {

namespace {

// Everything here runs on the main thread. The pending error lives in static storage, so raising it
// leaves no C++ object behind.
int gCallDepth = 0;
// There is only one slot, so a second error set before Finish replaces the first text.
struct {
  bool active = false;
  char text[1024] = {};
} gPending;

}  // namespace

void RaiseScriptError(const char* format, ...) {
  // The buffer matches the slot's size, and vsnprintf cuts longer messages to 1023 characters.
  char text[sizeof gPending.text];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  ScriptBinding::SetPendingError("", text);
}

namespace ScriptBinding {

void EnterCall() { ++gCallDepth; }
void LeaveCall() {
  // The guard keeps the depth from going below zero on an unmatched LeaveCall.
  if (gCallDepth > 0) --gCallDepth;
}
int CallDepth() { return gCallDepth; }
void RestoreCallDepth(int depth) { gCallDepth = depth; }

void SetPendingError(const char* prefix, const char* message) {
  // At depth zero no thunk will call Finish, so the message is only logged.
  if (gCallDepth == 0) {
    LogPrintf("Script error raised outside a script call: %s%s", prefix, message);
    return;
  }
  std::snprintf(gPending.text, sizeof gPending.text, "%s%s", prefix, message);
  gPending.active = true;
}

void ReportException(const char* what) { SetPendingError("C++ exception: ", what ? what : "?"); }

int Finish(lua_State* L, int results) {
  if (!gPending.active) return results;
  gPending.active = false;
  // Level 1 prefixes the error with the position of the Lua code that called the binding.
  luaL_where(L, 1);
  lua_pushstring(L, gPending.text);
  lua_concat(L, 2);
  return lua_error(L);
}

void SetGlobalRaw(lua_State* L, const char* name) {
  lua_pushstring(L, name);
  // Moves the name below the value, so rawset takes key then value and pops both.
  lua_insert(L, -2);
  lua_rawset(L, LUA_GLOBALSINDEX);
}

void PushDestructorMetatable(lua_State* L, const void* key, lua_CFunction gc) {
  lua_pushlightuserdata(L, const_cast<void*>(key));
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_type(L, -1) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, gc);
  lua_setfield(L, -2, "__gc");
  lua_pushlightuserdata(L, const_cast<void*>(key));
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

}  // namespace ScriptBinding

bool DefineMadeFunction(lua_State* L, const TLuaFunctionMaker& maker, const TString& name) {
  if (!lua_checkstack(L, 4)) return false;
  void* key = const_cast<TLuaFunctionMaker*>(&maker);
  lua_pushlightuserdata(L, key);
  lua_rawget(L, LUA_REGISTRYINDEX);
  // Only the first use of a maker in a state compiles it. Later uses take the function from the
  // registry.
  if (lua_type(L, -1) != LUA_TFUNCTION) {
    lua_pop(L, 1);
    size_t size = std::strlen(maker.source);
    if (LoadScriptBuffer(L, maker.source, size, maker.chunkName) != 0 || LuaProtectedCall(L, 0, 1, 0) != 0 ||
        lua_type(L, -1) != LUA_TFUNCTION) {
      LogPrintf("Lua error: %s: %s", maker.chunkName, LuaToString(L, -1).c_str());
      lua_pop(L, 1);
      return false;
    }
    lua_pushlightuserdata(L, key);
    // The copy stored in the registry leaves the maker on the stack for the call at 139.
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
  }
  LuaPush(L, name);
  if (LuaProtectedCall(L, 1, 1, 0) != 0) {
    LogPrintf("Lua error: %s for '%s': %s", maker.chunkName, name.c_str(), LuaToString(L, -1).c_str());
    lua_pop(L, 1);
    return false;
  }
  ScriptBinding::SetGlobalRaw(L, name.c_str());
  return true;
}

void* ToBoxedObject(lua_State* L, int index, const char* metatableName) {
  // Rejects userdata too small to hold a pointer before the box is dereferenced.
  if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(void*)) return nullptr;
  void* box = lua_touserdata(L, index);
  if (!lua_getmetatable(L, index)) return nullptr;
  luaL_getmetatable(L, metatableName);
  // An unregistered name makes luaL_getmetatable push nil, which never matches.
  bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same ? *static_cast<void**>(box) : nullptr;
}

}  // namespace Lanternkit
