// TScript: one Lua interpreter state running the engine's Lua dialect, with typed access to its values,
// native bindings and a coroutine resumed by the task list.
//
// Usage:
//   TScript script;                                    // base, coroutine, string, table; built-ins
//   script.OpenMathLibrary();                          // where math is wanted
//   script.RegisterFunction("PlaySound", [this](TString name, double volume) { ... });
//   script.RegisterMember("GetLabel", this, &TMyWindow::GetLabel);       // typed member
//   script.RegisterFunction("Raw", +[](lua_State* L) -> int { ...; return 1; });   // raw form
//   script.DoLuaString("x = 1 << 4");                  // errors go to the log, never stop the game
//   if (!script.DoLuaFile("scripts/config.lua")) ...   // false: missing file, load or run failure
//   std::unique_ptr<TLuaTable> config(script.GetGlobalTable("config"));
//   double width = config ? config->GetNumber("width", 800) : 800;
//   config->ForEach([](const TLuaObjectWrapper& key, const TLuaObjectWrapper& value) { ... });
//   if (auto onClick = config->Function("onClick")) onClick->Call(1.5, "ok");
//   Inside a bound function: RaiseScriptError("bad window %s", name.c_str()); return {};
//
// Stack discipline: RunFunction and the Pop* readers work on GetState(), which is the running
// coroutine while the script's coroutine runs and the main state otherwise. Bound functions receive
// the state that called them and push their results there.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/Task.h"
#include "engine/core/Types.h"
#include "engine/script/LuaBinding.h"
#include "engine/script/LuaStack.h"
#include "engine/script/LuaValue.h"

namespace Lanternkit {

class TScriptTaskLink;

class TScript : public TAnimTask {
 public:
  // With null: a new interpreter state with the libraries and built-ins. With a state: a host for a
  // state made elsewhere, which is neither initialised nor closed here.
  explicit TScript(lua_State* state = nullptr);
  ~TScript() override;
  TScript(const TScript&) = delete;
  TScript& operator=(const TScript&) = delete;

  // The TScript of a state or of one of its coroutines (null for a bare state).
  static TScript* FromState(lua_State* L);

  lua_State* GetState() const { return coroutineRunning_ ? coroutine_ : state_; }
  lua_State* GetMainState() const { return state_; }

  // Loads and runs dialect source named by the text itself. Errors are logged; with results > 0 that
  // many values are left on the stack on success.
  void DoLuaString(const TString& text, int length = -1, int results = 0);
  // Runs a script file through the compiled-code cache. False when the name is empty, the file does not
  // exist, or loading or running failed. A file returning a function starts it as the coroutine.
  bool DoLuaFile(const TString& name, TPathTrust trust = TPathTrust::Data);
  // Loads and runs dialect source under a chunk name ("DumpTable", "gScreenInit"); load errors are
  // logged as "Lua error: ...". True on success.
  bool DoChunk(const TString& text, const TString& chunkName);

  // Calls the function lying below `args` arguments on GetState(). Returns 0 (with `results` values
  // left) or the Lua error code (with one error value left).
  int RunFunction(int args, int results);
  // Resumes the suspended coroutine with `args` values from the top of GetState(). 0 or the error code.
  int ResumeCoroutine(int args);
  bool IsYielded() const;
  bool IsCoroutineRunning() const { return coroutineRunning_; }
  // Called by RunFunction while the coroutine is suspended, with the deferred closure on top of the
  // stack. The base pops it and returns false (call it now); true means the call was taken over.
  virtual bool DeferCall();
  // One resumption step of the coroutine, run by the task list.
  bool Animate() override;

  // Read the value on top of GetState() and pop it.
  double PopNumber();
  TString PopString();
  bool PopBool();
  TColor PopColor();

  double GetGlobalNumber(const char* name);
  TString GetGlobalString(const char* name);
  bool GetGlobalBool(const char* name, bool fallback = false);
  // New wrappers (the caller deletes them) or null.
  TLuaTable* GetGlobalTable(const char* name);
  TLuaFunction* GetGlobalFunction(const char* name);
  void SetGlobalNumber(const char* name, double value);
  void SetGlobalString(const char* name, const TString& value);
  // The global becomes nil (a function registered for a while is taken back this way).
  void ClearGlobal(const char* name);

  void OpenMathLibrary();

  template <class F>
  void RegisterFunction(const char* name, F&& function) {
    Lanternkit::RegisterFunction(state_, name, std::forward<F>(function));
  }
  template <class C, class M>
  void RegisterMember(const char* name, C* object, M member) {
    Lanternkit::RegisterMember(state_, name, object, member);
  }
  // Calls the global function `name` with the arguments (see TLuaFunction::Call). 0 or the error code;
  // a missing function is an error too.
  template <class... Args>
  int CallFunction(const char* name, const Args&... args) {
    std::unique_ptr<TLuaFunction> function(GetGlobalFunction(name));
    if (!function) return LUA_ERRRUN;
    return function->Call(args...);
  }

  // Wrappers handed to bound native code that the script deletes at the start of the next RunFunction.
  TLuaObjectWrapper* AdoptWrapper(TLuaObjectWrapper* wrapper);

  // The task list that resumes the coroutine (the engine context's list when there is one).
  void AttachToTaskList(TTaskList* list);

  // The engine search path used for LUA_PATH ("assets/?;?;../?;../../?" at start).
  static const TString& GetSearchPath();
  static void SetSearchPath(const TString& path);

 private:
  friend class TScriptTaskLink;
  void InitialiseState();
  void SetLuaPath(lua_State* L, const TString& path);
  void DeleteOwnedWrappers();
  int CallProtected(lua_State* L, int args, int results);
  bool DeferIfYielded(lua_State* L, int& args, int results, int& code);
  void StartCoroutine(lua_State* L);
  int Resume(int args);
  void ReportFailure(lua_State* L, const TString& text, const char* phase);

  lua_State* state_ = nullptr;
  bool ownsState_ = false;
  lua_State* coroutine_ = nullptr;
  int coroutineRef_ = LUA_NOREF;
  bool coroutineRunning_ = false;
  std::vector<TLuaObjectWrapper*> ownedWrappers_;
  TScriptTaskLink* taskLink_ = nullptr;
};

}  // namespace Lanternkit
