// TLuaCoroutine: one coroutine of a script host, started on a Lua function and resumed by native code
// with values, until the function returns or fails. The handle keeps the coroutine alive; deleting it
// abandons a suspended coroutine. Errors are logged ("lua_resume error: ..." when starting,
// "lua_resume ERROR: ..." later) and end the coroutine. Like every wrapper, a coroutine goes before
// its TScript.
//
//   TLuaCoroutine walk(*environment->Function("DoAnim"));   // runs to the first yield
//   while (walk.IsSuspended()) walk.Resume(elapsedMs);
#pragma once

#include <memory>

#include "engine/script/LuaValue.h"

namespace Lanternkit {

class TLuaCoroutine {
 public:
  // Starts `function` with no arguments and runs it to its first yield (or its end).
  explicit TLuaCoroutine(const TLuaFunction& function);
  ~TLuaCoroutine();
  TLuaCoroutine(const TLuaCoroutine&) = delete;
  TLuaCoroutine& operator=(const TLuaCoroutine&) = delete;

  // True while the coroutine waits in a yield.
  bool IsSuspended() const;
  // Resumes a suspended coroutine with the values as the results of its yield. False when it was not
  // suspended or failed now.
  template <class... Args>
  bool Resume(const Args&... args);

 private:
  // Resumes with the `args` values on top of the thread's stack; logs a failure with `phase`.
  bool ResumePushed(int args, const char* phase);

  std::unique_ptr<TLuaObjectWrapper> thread_;  // keeps the coroutine alive
  lua_State* state_ = nullptr;                 // the coroutine's own state
};

template <class... Args>
bool TLuaCoroutine::Resume(const Args&... args) {
  if (!IsSuspended() || !lua_checkstack(state_, static_cast<int>(sizeof...(Args)) + 1)) return false;
  (LuaPush(state_, args), ...);
  return ResumePushed(static_cast<int>(sizeof...(Args)), "lua_resume ERROR");
}

}  // namespace Lanternkit
