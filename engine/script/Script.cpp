/*
 * Owns, or attaches to, a Lua interpreter and runs engine script code in it. The TScript is kept
 * in the registry under the address of kScriptKey, so any state of the interpreter maps back to
 * it. A TScriptTaskLink puts the script on the engine's task list. Strings, files and chunks all
 * run through RunFunction, which calls protected with _ALERT as handler. A call for one result
 * that returns a function starts the script's coroutine, which Animate resumes on later passes
 * until it ends. Adopted wrappers are deleted before every run and resume.
 */
#include "engine/script/Script.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/script/ScriptCode.h"
#include "engine/script/ScriptLibrary.h"
#include "engine/script/ScriptLoader.h"

namespace Lanternkit {

namespace {

const char kScriptKey = 0;  // registry: light userdata key -> the TScript of the interpreter

// DumpTable and its helpers, run as the chunk "DumpTable" in every script.
const char kDumpTableSource[] = R"lua(
function _Internal_DumpTable(t, indent)
  if indent > 10 then return string.rep(" ", indent) .. "...\n" end
  local text = ""
  table.foreach(t, function(k, v) text = text .. _Internal_DumpEntry(k, v, indent) end)
  return text
end
function _Internal_DumpEntry(k, v, indent)
  local text = string.rep(" ", indent) .. tostring(k) .. " -> "
  if type(v) == "table" then
    return text .. "{\n" .. _Internal_DumpTable(v, indent + 2) .. string.rep(" ", indent) .. "}\n"
  end
  return text .. tostring(v) .. "\n"
end
function DumpTable(t)
  DebugOut("Dump Table: \n" .. _Internal_DumpTable(t, 2))
end
)lua";

// Captures up to six extra arguments through the implicit arg table, so the returned closure needs
// none; DeferIfYielded uses it to wrap a pending call.
const char kGetClosureSource[] =
    "function GetClosure( f, ... ) return function() return f( arg[1], arg[2], arg[3], arg[4], arg[5], arg[6] ); "
    "end; end";

// The source text quoted in "DoLuaString" log lines is cut here.
constexpr size_t kLoggedSourceLimit = 4096;

// Installed with lua_atpanic; logs the error value, or "?" when it is neither a string nor a
// number.
int Panic(lua_State* L) {
  LogPrintf("Lua error: unprotected error: %s", lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
  return 0;
}

void OpenLibrary(lua_State* L, lua_CFunction open) {
  lua_pushcfunction(L, open);
  lua_call(L, 0, 0);
}

// A raw read of the globals table, bypassing any metatable on it.
void PushGlobal(lua_State* L, const char* name) {
  lua_pushstring(L, name);
  lua_rawget(L, LUA_GLOBALSINDEX);
}

// One path shared by every TScript, set up on first use.
TString& SearchPathStorage() {
  static TString path = "assets/?;?;../?;../../?";
  return path;
}

}  // namespace

// The task-list entry of a script. The list owns it; the script only points at it, so either side may
// go first.
class TScriptTaskLink : public TTask {
 public:
  explicit TScriptTaskLink(TScript* script) : script_(script) {}
  // Clears the script's back pointer, so the script never touches a deleted link.
  ~TScriptTaskLink() override {
    if (script_) script_->taskLink_ = nullptr;
  }
  // A detached link reports ready and its Run returns false, leaving its removal to the list.
  bool Ready(int pass) override { return !script_ || script_->Ready(pass); }
  bool Run() override { return script_ && script_->Run(); }
  void Detach() { script_ = nullptr; }

 private:
  TScript* script_;
};

// --- life cycle ---

TScript::TScript(lua_State* state) {
  // A given state gets this script registered only when no TScript is registered there yet; with
  // no state, a new one is created, owned and set up.
  if (state) {
    state_ = state;
    if (!FromState(state_)) {
      lua_pushlightuserdata(state_, const_cast<char*>(&kScriptKey));
      lua_pushlightuserdata(state_, this);
      lua_rawset(state_, LUA_REGISTRYINDEX);
    }
  } else {
    state_ = luaL_newstate();
    ownsState_ = true;
    InitialiseState();
  }
  if (TEngineContext* context = TEngineContext::Current()) AttachToTaskList(&context->Tasks());
}

TScript::~TScript() {
  // Wrappers go first, while the state is still open, since each one unreferences its value in
  // that state.
  DeleteOwnedWrappers();
  if (taskLink_) {
    taskLink_->Detach();
    taskLink_ = nullptr;
  }
  // An owned state is closed; a borrowed one only loses its registry entry, and only when that
  // entry still names this script.
  if (ownsState_) {
    lua_close(state_);
  } else if (FromState(state_) == this) {
    lua_pushlightuserdata(state_, const_cast<char*>(&kScriptKey));
    lua_pushnil(state_);
    lua_rawset(state_, LUA_REGISTRYINDEX);
  }
}

void TScript::InitialiseState() {
  lua_State* L = state_;
  // Set before anything else, so any unprotected error during setup is logged.
  lua_atpanic(L, &Panic);
  lua_pushlightuserdata(L, const_cast<char*>(&kScriptKey));
  lua_pushlightuserdata(L, this);
  lua_rawset(L, LUA_REGISTRYINDEX);
  // _SCRIPT gives scripts a light userdata pointing at this TScript.
  lua_pushlightuserdata(L, this);
  ScriptBinding::SetGlobalRaw(L, "_SCRIPT");

  OpenLibrary(L, luaopen_base);
  OpenLibrary(L, luaopen_string);
  OpenLibrary(L, luaopen_table);
  InstallScriptLibrary(L);
  // DumpTable prints through DebugOut, which is bound here to a function that ignores its text.
  Lanternkit::RegisterFunction(L, "DebugOut", +[](const char*) {});
  DoChunk(kDumpTableSource, "DumpTable");
}

TScript* TScript::FromState(lua_State* L) {
  if (!L || !lua_checkstack(L, 1)) return nullptr;
  lua_pushlightuserdata(L, const_cast<char*>(&kScriptKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
  // lua_touserdata yields null for the nil of a missing entry, so an unregistered state maps to no
  // script.
  auto* script = static_cast<TScript*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return script;
}

void TScript::AttachToTaskList(TTaskList* list) {
  if (taskLink_) {
    taskLink_->Detach();  // the old list deletes it on its next pass
    taskLink_ = nullptr;
  }
  if (!list) return;
  // The list owns the new link; the script keeps only a pointer, which the link's destructor
  // clears.
  taskLink_ = new TScriptTaskLink(this);
  list->Add(taskLink_);
}

void TScript::OpenMathLibrary() {
  lua_State* L = state_;
  OpenLibrary(L, luaopen_math);
  // As in Lua 5.0, ^ on non-numbers falls back to the global __pow, which the math library sets.
  PushGlobal(L, "math");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "pow");
    ScriptBinding::SetGlobalRaw(L, "__pow");
  }
  lua_pop(L, 1);
}

const TString& TScript::GetSearchPath() { return SearchPathStorage(); }
void TScript::SetSearchPath(const TString& path) { SearchPathStorage() = path; }

void TScript::SetLuaPath(lua_State* L, const TString& path) {
  // Set as a value, never by pasting the path into code.
  LuaPush(L, path);
  ScriptBinding::SetGlobalRaw(L, "LUA_PATH");
}

// Null is ignored; adopted wrappers live until the next DeleteOwnedWrappers, which runs before
// each RunFunction and ResumeCoroutine and in the destructor.
TLuaObjectWrapper* TScript::AdoptWrapper(TLuaObjectWrapper* wrapper) {
  if (wrapper) ownedWrappers_.push_back(wrapper);
  return wrapper;
}

void TScript::DeleteOwnedWrappers() {
  // The member is swapped out first, so it is already empty while the wrappers are deleted from
  // the local copy.
  std::vector<TLuaObjectWrapper*> doomed;
  doomed.swap(ownedWrappers_);
  for (TLuaObjectWrapper* wrapper : doomed) delete wrapper;
}

// --- running code ---

void TScript::DoLuaString(const TString& text, int length, int results) {
  lua_State* L = GetState();
  int base = lua_gettop(L);
  // LUA_PATH is refreshed from the shared search path before every string runs.
  SetLuaPath(L, GetSearchPath());
  // A negative length runs the whole text; a larger one is cut to the text, so length 10 on a
  // 4-byte text runs 4 bytes.
  size_t size = length < 0 ? text.size() : std::min(static_cast<size_t>(length), text.size());
  const char* phase = "parsing";
  if (LoadScriptBuffer(L, text.data(), size, text.c_str()) == 0) {
    // At least one result is requested; with results 0 or below, it is dropped again by resetting
    // to base.
    if (RunFunction(0, results > 0 ? results : 1) == 0) {
      if (results <= 0) lua_settop(L, base);
      return;
    }
    phase = "running";
  }
  ReportFailure(L, text, phase);
  lua_settop(L, base);
  for (int i = 0; i < results; ++i) lua_pushnil(L);  // callers pop what they asked for
}

void TScript::ReportFailure(lua_State* L, const TString& text, const char* phase) {
  int type = lua_type(L, -1);
  if (type != LUA_TSTRING && type != LUA_TNUMBER) return;  // already reported by _ALERT
  TString message = "Lua Error: " + LuaToString(L, -1) + "\n\twhen " + phase;
  // Source longer than 4096 bytes is quoted as its first 4096 bytes followed by "...".
  TString quoted = text.size() > kLoggedSourceLimit ? text.substr(0, kLoggedSourceLimit) + "..." : text;
  LogPrintf("DoLuaString %s %s", message.c_str(), quoted.c_str());
  // A script may define LuaErrorMessage to receive the message; it is called protected, and its
  // own error value is popped if it fails.
  PushGlobal(L, "LuaErrorMessage");
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  LuaPush(L, message);
  if (CallProtected(L, 1, 0) != 0) lua_pop(L, 1);
}

bool TScript::DoLuaFile(const TString& name, TPathTrust trust) {
  // An empty name, or a file FileExists rejects under trust, fails without logging.
  if (name.empty() || !FileExists(name, trust)) return false;
  lua_State* L = GetState();
  int base = lua_gettop(L);
  TString error;
  const TString& path = GetSearchPath();
  // An empty search path falls back to a fixed list of locations.
  std::shared_ptr<TScriptCode> code = TScriptCode::Get(name, path.empty() ? "assets/?;../?;?" : path, error, trust);
  if (!code || code->Load(L, name) != 0) {
    // After a failed Load the message is on the stack; after a failed Get, error already holds the
    // reason. Either way it goes to _ALERT, called protected with no handler.
    if (code) error = LuaToString(L, -1);
    lua_settop(L, base);
    PushGlobal(L, "_ALERT");
    LuaPush(L, error);
    LuaProtectedCall(L, 1, 0, 0);
    lua_settop(L, base);
    return false;
  }
  // One result is requested so that a returned function starts the coroutine inside RunFunction;
  // the stack is reset to base either way.
  int result = RunFunction(0, 1);
  lua_settop(L, base);
  if (result == 0) return true;
  LogPrintf("Failed to run script %s: %d", name.c_str(), result);
  return false;
}

bool TScript::DoChunk(const TString& text, const TString& chunkName) {
  lua_State* L = GetState();
  int base = lua_gettop(L);
  // The chunk name labels this code in Lua error messages.
  if (LoadScriptBuffer(L, text.data(), text.size(), chunkName.c_str()) != 0) {
    LogPrintf("Lua error: %s", LuaToString(L, -1).c_str());
    lua_settop(L, base);
    return false;
  }
  int result = RunFunction(0, 0);
  lua_settop(L, base);
  return result == 0;
}

int TScript::CallProtected(lua_State* L, int args, int results) {
  // Slot of the function below its arguments. With 5 values and 2 arguments it is 3: _ALERT pushed
  // at 6 moves to 3, the function shifts to 4, and after the call the handler at 3 is removed,
  // leaving only the results above 2.
  int function = lua_gettop(L) - args;
  PushGlobal(L, "_ALERT");
  lua_insert(L, function);
  int code = LuaProtectedCall(L, args, results, function);
  lua_remove(L, function);
  return code;
}

int TScript::RunFunction(int args, int results) {
  // Wrappers adopted since the previous run are released here.
  DeleteOwnedWrappers();
  lua_State* L = GetState();
  // args is clamped to the values above the function: with 3 values on the stack, 5 becomes 2 and
  // -1 becomes 0.
  args = std::clamp(args, 0, std::max(0, lua_gettop(L) - 1));
  if (lua_gettop(L) < 1) {
    lua_pushnil(L);  // nothing to call: report it like Lua would
    args = 0;
  }
  lua_checkstack(L, 8);
  // While the coroutine waits in a yield, calls for zero or one result go through DeferIfYielded,
  // which may finish the call itself.
  if (IsYielded() && (results == 0 || results == 1)) {
    int code = 0;
    if (DeferIfYielded(L, args, results, code)) return code;
  }
  int code = CallProtected(L, args, results);
  if (code != 0) {
    if (results > 1) LogPrintf("TScript::RunFunction failure. Too many return results? (%d, FAILURE CODE %d)", results, code);
    return code;
  }
  // A call for one result that returned a function, made while no coroutine waits, starts that
  // function as the script's coroutine; the function also stays on the stack as the result.
  if (!IsYielded() && results == 1 && lua_type(L, -1) == LUA_TFUNCTION) StartCoroutine(L);
  return 0;
}

bool TScript::DeferIfYielded(lua_State* L, int& args, int results, int& code) {
  // GetClosure is defined on first need by loading and running its source protected; a failure
  // leaves an error value, which is popped.
  PushGlobal(L, "GetClosure");
  bool missing = lua_isnil(L, -1);
  lua_pop(L, 1);
  if (missing) {
    // Defined here directly: through RunFunction it would be deferred in turn.
    if (LoadScriptBuffer(L, kGetClosureSource, sizeof kGetClosureSource - 1, "GetClosure") != 0 ||
        CallProtected(L, 0, 0) != 0)
      lua_pop(L, 1);
  }
  // GetClosure goes below the function, so the function and its arguments become its arguments;
  // with 2 arguments it receives 3 and returns a closure that takes none.
  int function = lua_gettop(L) - args;
  PushGlobal(L, "GetClosure");
  lua_insert(L, function);
  code = CallProtected(L, args + 1, 1);
  if (code != 0) return true;
  // The wrapper takes the closure off the stack while DeferCall decides; when the call is not
  // deferred, the closure is pushed again alone and args becomes 0, so CallProtected calls it with
  // no arguments.
  auto* closure = new TLuaFunction(L);
  closure->PushOnto(L);
  if (DeferCall()) {
    delete closure;
    // A deferred call leaves results nils, as a finished call would.
    for (int i = 0; i < results; ++i) lua_pushnil(L);
    code = 0;
    return true;
  }
  closure->PushOnto(L);
  delete closure;
  args = 0;
  return false;
}

bool TScript::DeferCall() {
  lua_pop(GetState(), 1);
  return false;
}

// --- the coroutine ---

bool TScript::IsYielded() const { return coroutine_ && lua_status(coroutine_) == LUA_YIELD; }

int TScript::Resume(int args) {
  // The running flag is saved and restored rather than cleared, so a nested resume leaves the
  // outer one marked as running; the binding call depth is restored after a yield or an error.
  bool wasRunning = coroutineRunning_;
  coroutineRunning_ = true;
  int depth = ScriptBinding::CallDepth();
  int code = lua_resume(coroutine_, args);
  ScriptBinding::RestoreCallDepth(depth);
  coroutineRunning_ = wasRunning;
  return code;
}

void TScript::StartCoroutine(lua_State* L) {
  // A running coroutine is never replaced; the log carries the message lua_resume would give.
  if (coroutineRunning_) {
    LogPrintf("lua_resume error: %s", "cannot resume non-suspended coroutine");
    return;
  }
  if (!IsScheduled()) Schedule(0, true, true, false);
  lua_State* thread = lua_newthread(L);
  // The previous thread's reference is dropped before the new thread, just pushed, is referenced
  // and popped.
  if (coroutineRef_ != LUA_NOREF) luaL_unref(L, LUA_REGISTRYINDEX, coroutineRef_);
  coroutineRef_ = luaL_ref(L, LUA_REGISTRYINDEX);  // keeps the thread alive
  coroutine_ = thread;
  // A copy of the function moves to the thread, so the original stays on L as the call's result.
  lua_pushvalue(L, -1);
  lua_xmove(L, thread, 1);
  int code = Resume(0);
  // Only errors are logged; a yield keeps the thread waiting for later resumes, and the thread's
  // stack is cleared either way.
  if (code != 0 && code != LUA_YIELD) LogPrintf("lua_resume error: %s", LuaToString(thread, -1).c_str());
  lua_settop(thread, 0);
  // A function that returns without yielding needs no further passes.
  if (!IsYielded()) Stop();
}

int TScript::ResumeCoroutine(int args) {
  DeleteOwnedWrappers();
  lua_State* L = GetState();
  // Arguments come from the top of the calling state, at most its whole stack.
  args = std::clamp(args, 0, lua_gettop(L));
  // The arguments are popped so the caller's stack stays balanced. A thread still in a yield can
  // only be failing here because it is running, hence the non-suspended message; otherwise it has
  // ended.
  if (!IsYielded() || coroutineRunning_) {
    lua_pop(L, args);
    LogPrintf("lua_resume ERROR: %s",
              coroutine_ && lua_status(coroutine_) == LUA_YIELD ? "cannot resume non-suspended coroutine"
                                                               : "cannot resume dead coroutine");
    return LUA_ERRRUN;
  }
  // The thread needs room for the arguments plus one.
  if (!lua_checkstack(coroutine_, args + 1)) {
    lua_pop(L, args);
    LogPrintf("lua_resume ERROR: %s", "stack overflow");
    return LUA_ERRMEM;
  }
  lua_xmove(L, coroutine_, args);
  int code = Resume(args);
  // A yield and a normal end both return 0; any values passed back are discarded with the thread's
  // stack.
  if (code == 0 || code == LUA_YIELD) {
    lua_settop(coroutine_, 0);
    return 0;
  }
  LogPrintf("lua_resume ERROR: %s", LuaToString(coroutine_, -1).c_str());
  lua_settop(coroutine_, 0);
  return code;
}

bool TScript::Animate() {
  // Always returns true; the script is stopped when no coroutine waits, when the resume fails, or
  // when the coroutine ends without yielding again.
  if (!IsYielded()) {
    Stop();
    return true;
  }
  if (ResumeCoroutine(0) != 0 || !IsYielded()) Stop();
  return true;
}

// --- reading ---

double TScript::PopNumber() {
  lua_State* L = GetState();
  // An empty stack gives the default and pops nothing, as in the other Pop readers.
  if (lua_gettop(L) < 1) return 0;
  double value = LuaToNumber(L, -1);
  lua_pop(L, 1);
  return value;
}

TString TScript::PopString() {
  lua_State* L = GetState();
  if (lua_gettop(L) < 1) return TString();
  TString value = LuaToString(L, -1);
  lua_pop(L, 1);
  return value;
}

bool TScript::PopBool() {
  lua_State* L = GetState();
  if (lua_gettop(L) < 1) return false;
  // Strings and other types are logged and read as false.
  bool value = LuaToBoolChecked(L, -1);
  lua_pop(L, 1);
  return value;
}

TColor TScript::PopColor() {
  lua_State* L = GetState();
  if (lua_gettop(L) < 1) return TColor{0, 0, 0, 0};
  // Raw entries 1 to 4, missing ones 0, so a non-table gives all zeros.
  TColor value = LuaToRawColor(L, -1);
  lua_pop(L, 1);
  return value;
}

double TScript::GetGlobalNumber(const char* name) {
  lua_State* L = GetState();
  // Globals are read through LuaPushIndexed, so a metatable on the globals table takes part but
  // its errors read as nil; nil reads as 0 here and as "" in GetGlobalString.
  LuaPushIndexed(L, LUA_GLOBALSINDEX, name);
  double value = LuaToNumber(L, -1);
  lua_pop(L, 1);
  return value;
}

TString TScript::GetGlobalString(const char* name) {
  lua_State* L = GetState();
  LuaPushIndexed(L, LUA_GLOBALSINDEX, name);
  TString value = LuaToString(L, -1);
  lua_pop(L, 1);
  return value;
}

bool TScript::GetGlobalBool(const char* name, bool fallback) {
  lua_State* L = GetState();
  LuaPushIndexed(L, LUA_GLOBALSINDEX, name);
  // Only nil takes the fallback; false stays false, and 0 reads as true.
  bool value = lua_isnil(L, -1) ? fallback : LuaToBool(L, -1);
  lua_pop(L, 1);
  return value;
}

TLuaTable* TScript::GetGlobalTable(const char* name) {
  lua_State* L = GetState();
  LuaPushIndexed(L, LUA_GLOBALSINDEX, name);
  // The returned wrapper takes the value off the stack and belongs to the caller.
  if (lua_type(L, -1) == LUA_TTABLE) return new TLuaTable(L);
  lua_pop(L, 1);
  return nullptr;
}

TLuaFunction* TScript::GetGlobalFunction(const char* name) {
  lua_State* L = GetState();
  LuaPushIndexed(L, LUA_GLOBALSINDEX, name);
  if (lua_type(L, -1) == LUA_TFUNCTION) return new TLuaFunction(L);
  lua_pop(L, 1);
  return nullptr;
}

void TScript::SetGlobalNumber(const char* name, double value) {
  lua_State* L = GetState();
  lua_checkstack(L, 2);
  lua_pushnumber(L, value);
  ScriptBinding::SetGlobalRaw(L, name);
}

void TScript::SetGlobalString(const char* name, const TString& value) {
  lua_State* L = GetState();
  lua_checkstack(L, 2);
  LuaPush(L, value);
  ScriptBinding::SetGlobalRaw(L, name);
}

void TScript::ClearGlobal(const char* name) {
  lua_State* L = GetState();
  lua_checkstack(L, 2);
  lua_pushnil(L);
  ScriptBinding::SetGlobalRaw(L, name);
}

}  // namespace Lanternkit
