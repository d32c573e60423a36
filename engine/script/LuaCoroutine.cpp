/*
 * Runs a Lua function on a thread of its own. The constructor starts the function at once, and
 * each resume moves values across, restores the binding call depth and clears the thread's stack.
 */
#include "engine/script/LuaCoroutine.h"

#include "engine/core/Log.h"
#include "engine/script/LuaBinding.h"

namespace Lanternkit {

TLuaCoroutine::TLuaCoroutine(const TLuaFunction& function) {
  lua_State* L = function.GetState();
  // Without room for the thread, state_ stays null, so the coroutine never reports suspended and
  // Resume fails.
  if (!lua_checkstack(L, 2)) return;
  state_ = lua_newthread(L);
  thread_ = std::make_unique<TLuaObjectWrapper>(L);  // takes the thread off the stack
  function.PushOnto(state_);
  ResumePushed(0, "lua_resume error");
}

TLuaCoroutine::~TLuaCoroutine() = default;

bool TLuaCoroutine::IsSuspended() const { return state_ && lua_status(state_) == LUA_YIELD; }

bool TLuaCoroutine::ResumePushed(int args, const char* phase) {
  int depth = ScriptBinding::CallDepth();
  int code = lua_resume(state_, args);
  ScriptBinding::RestoreCallDepth(depth);
  if (code != 0 && code != LUA_YIELD) {
    LogPrintf("%s: %s", phase, LuaToString(state_, -1).c_str());
    lua_settop(state_, 0);
    return false;
  }
  lua_settop(state_, 0);  // what the function yielded or returned is not used
  return true;
}

}  // namespace Lanternkit
