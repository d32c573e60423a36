/*
 * Runs the window manager's Lua script and carries messages into its coroutine. The constructor
 * registers the native functions and HandleGetMessage, then runs the window library.
 * HandleGetMessage yields after BeginWait sets waiting_. DeliverMessage then resumes the coroutine
 * with the message, queues the message in Lua when nothing is suspended, or calls the command at
 * once. AfterResume runs after every resume and keeps waiting_ and the scheduled task in step with
 * how the coroutine stopped. The window stack keeps the windows being built for the creation
 * functions.
 */
#include "engine/windows/WindowScript.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/windows/Message.h"
#include "engine/windows/Window.h"
#include "engine/windows/WindowManager.h"

namespace Lanternkit {

namespace {

// __index of message userdata: "type" and "name"; nil for anything else.
int MessageIndex(lua_State* L) {
  TMessage* message = TWindowScript::ToMessage(L, 1);
  // Non-string keys, such as numbers, fall through to nil.
  const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : nullptr;
  if (message && key && std::strcmp(key, "type") == 0) {
    lua_pushnumber(L, message->Type());
  } else if (message && key && std::strcmp(key, "name") == 0) {
    lua_pushlstring(L, message->Name().data(), message->Name().size());
  } else {
    lua_pushnil(L);
  }
  return 1;
}

// HandleGetMessage([ms]): waits inside the script's coroutine until a message (or the timeout) comes.
// Holds no C++ objects, so its error and its yield leave no destructor behind.
int HandleGetMessage(lua_State* L) {
  // The upvalue is the TWindowScript pointer that the constructor binds as a light userdata.
  auto* script = static_cast<TWindowScript*>(lua_touserdata(L, lua_upvalueindex(1)));
  if (!script || !script->CanWaitOn(L)) return luaL_error(L, "HandleGetMessage: only the window script's coroutine can wait");
  bool hasTimeout = lua_isnumber(L, 1) != 0;
  // Without a numeric argument there is no timeout, and only a delivered message or
  // ResumeWithNothing wakes the coroutine.
  int ms = hasTimeout ? LuaNumberTo<int>(lua_tonumber(L, 1)) : 0;
  script->BeginWait(hasTimeout, ms);
  // The arguments are dropped and gYieldResult is yielded as the one value. The values that a
  // later resume passes become HandleGetMessage's results.
  lua_settop(L, 0);
  lua_getglobal(L, "gYieldResult");
  return lua_yield(L, 1);
}

}  // namespace

TWindowScript::TWindowScript(TWindowManager* manager) : manager_(manager) {
  RegisterFunctions();
  lua_State* L = GetMainState();
  lua_pushlightuserdata(L, this);
  lua_pushcclosure(L, &HandleGetMessage, 1);
  lua_setglobal(L, "HandleGetMessage");
  // The library runs only after every native function and HandleGetMessage are bound, so its
  // top-level code can already call them.
  if (!DoChunk(TString(kWindowLibrarySource, kWindowLibrarySize), "gScreenInit"))
    LogPrintf("The window library could not be run");
}

TWindowScript::~TWindowScript() = default;

// --- the window stack ---

TWindow* TWindowScript::CurrentWindow() const { return windows_.empty() ? nullptr : windows_.back(); }

void TWindowScript::SetCurrentWindow(TWindow* window) {
  windows_.clear();
  if (window) windows_.push_back(window);
}

void TWindowScript::PushCurrentWindow(TWindow* window) {
  if (window) windows_.push_back(window);
}

void TWindowScript::PopCurrentWindow() {
  // The bottom entry stays, so building can always go on in the window that SetCurrentWindow
  // chose.
  if (windows_.size() > 1) windows_.pop_back();
}

void TWindowScript::ForgetSubtree(TWindow* window) {
  // Removes every entry for which IsAncestorOf returns true, so the stack keeps no pointer into a
  // subtree that is going away.
  std::erase_if(windows_, [window](TWindow* entry) { return window->IsAncestorOf(entry); });
}

// --- messages as Lua objects ---

void TWindowScript::PushMessage(lua_State* L, std::unique_ptr<TMessage> message) {
  if (!message) {
    lua_pushnil(L);
    return;
  }
  // A message that was posted from Lua is pushed as its original userdata, and the wrapper object
  // itself is freed when `message` goes out of scope.
  if (auto* wrapped = dynamic_cast<TLuaMessageWrapper*>(message.get()); wrapped && wrapped->Userdata()) {
    wrapped->Userdata()->PushOnto(L);
    return;
  }
  // The command is detached and destroyed; release() then hands ownership of the message to the
  // new userdata.
  message->TakeCommand().reset();  // Lua never sees the command through the message
  PushBoxedObject<TMessage>(L, message.release(), kMessageMetatable, &MessageIndex);
}

TMessage* TWindowScript::ToMessage(lua_State* L, int index) {
  return static_cast<TMessage*>(ToBoxedObject(L, index, kMessageMetatable));
}

// --- waiting and delivery ---

bool TWindowScript::CanWaitOn(lua_State* L) const { return IsCoroutineRunning() && L == GetState(); }

void TWindowScript::BeginWait(bool hasTimeout, int timeoutMs) {
  // A negative timeout is clamped to 0. Without a timeout the task is stopped, so no wake-up is
  // pending.
  if (hasTimeout)
    Schedule(std::max(0, timeoutMs), false, true, false);
  else
    Stop();
  waiting_ = true;
}

// Runs after each resume. If the coroutine has finished, the wait and its task are ended. If it
// yielded through HandleGetMessage, BeginWait has already set waiting_ again during the resume.
void TWindowScript::AfterResume() {
  if (!IsYielded()) {
    waiting_ = false;
    Stop();
    return;
  }
  // Suspended by a plain yield: resumed on the next task pass (an earlier timeout no longer counts).
  if (!waiting_) Schedule(0, true, true, false);
}

void TWindowScript::DeliverMessage(std::unique_ptr<TMessage> message) {
  if (!message) return;
  // The command is taken off first, so each of the three cases below decides on its own what
  // happens to it.
  std::unique_ptr<TLuaFunction> command = message->TakeCommand();
  if (waiting_ && IsYielded() && !IsCoroutineRunning()) {
    waiting_ = false;
    lua_State* L = GetState();
    // Room for the message and the optional command.
    lua_checkstack(L, 3);
    PushMessage(L, std::move(message));
    int args = 1;
    if (command) {
      command->PushOnto(L);
      command.reset();
      ++args;
    }
    ResumeCoroutine(args);
    AfterResume();
    return;
  }
  // Nothing is suspended: a kCommandOnly message with a command queues only the command; any other
  // message is queued, and its command goes to gCommandQueue after it.
  if (!IsYielded() && !IsCoroutineRunning()) {
    if (message->Type() != kCommandOnly || !command) QueueForLater(std::move(message));
    if (command) {
      lua_State* L = GetState();
      command->PushOnto(L);
      command.reset();
      AppendToQueue("gCommandQueue");
    }
    return;
  }
  // Running, or suspended without waiting for a message.
  if (command) CallCommandNow(*command);
  if (message->Type() != kCommandOnly)
    LogPrintf("TWindowScript: message %d '%s' dropped: the script is busy and not waiting for messages",
              message->Type(), message->Name().c_str());
}

void TWindowScript::QueueForLater(std::unique_ptr<TMessage> message) {
  lua_State* L = GetState();
  lua_checkstack(L, 2);
  PushMessage(L, std::move(message));
  AppendToQueue("gMessageQueue");
}

void TWindowScript::AppendToQueue(const char* queue) {
  lua_State* L = GetState();
  // Records the stack slot of the value before table.insert and the queue are pushed above it.
  int value = lua_gettop(L);
  lua_checkstack(L, 4);
  LuaPushIndexed(L, LUA_GLOBALSINDEX, "table");
  LuaPushIndexed(L, -1, "insert");
  lua_remove(L, -2);
  LuaPushIndexed(L, LUA_GLOBALSINDEX, queue);
  lua_pushvalue(L, value);
  // After the copy is pushed, the original slot is removed, leaving insert, queue and value for a
  // call of table.insert(queue, value).
  lua_remove(L, value);
  // On failure one error value is left on the stack; popping it restores the stack height.
  if (RunFunction(2, 0) != 0) lua_pop(L, 1);  // reported by _ALERT
}

void TWindowScript::CallCommandNow(TLuaFunction& command) { command.Call(); }

void TWindowScript::ResumeWithNothing() {
  // Does nothing unless the coroutine is suspended in HandleGetMessage.
  if (!(waiting_ && IsYielded() && !IsCoroutineRunning())) return;
  waiting_ = false;
  ResumeCoroutine(0);
  AfterResume();
}

bool TWindowScript::DeferCall() {
  // When the coroutine is not waiting, the base class handles the call.
  if (!(waiting_ && IsYielded() && !IsCoroutineRunning())) return TScript::DeferCall();
  auto message = std::make_unique<TMessage>(kCommandOnly, "");
  message->SetCommand(std::make_unique<TLuaFunction>(GetState()));  // takes the closure off the stack
  DeliverMessage(std::move(message));
  return true;
}

bool TWindowScript::Animate() {
  // Cleared before the resume, so AfterResume sees waiting_ set only if this resume ended in a new
  // HandleGetMessage.
  waiting_ = false;
  bool keep = TScript::Animate();
  AfterResume();
  return keep;
}

}  // namespace Lanternkit
