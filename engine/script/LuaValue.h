// Native handles to Lua values: TLuaObjectWrapper keeps one value alive in the Lua registry and reads
// it by the engine's reading rules; TLuaTable and TLuaFunction name what the value is expected to be.
//
// Every reader restores the Lua stack and never raises a Lua error (reads through a metatable run
// protected; an error there reads as absent). A wrapper must be deleted before its TScript.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/script/LuaStack.h"

namespace Lanternkit {

class TScript;
class TLuaTable;
class TLuaFunction;

// A table key: a text ("width") or a numeric index (1, 2.5).
class TLuaKey {
 public:
  TLuaKey(const char* text) : text_(text ? text : ""), isText_(true) {}
  TLuaKey(const TString& text) : text_(text), isText_(true) {}
  TLuaKey(std::string_view text) : text_(text), isText_(true) {}
  TLuaKey(double index) : number_(index) {}
  TLuaKey(int index) : number_(index) {}
  TLuaKey(long index) : number_(static_cast<double>(index)) {}
  TLuaKey(unsigned index) : number_(index) {}
  TLuaKey(size_t index) : number_(static_cast<double>(index)) {}

  void Push(lua_State* L) const;

 private:
  std::string_view text_;
  double number_ = 0;
  bool isText_ = false;
};

// Named texts, read as the string fields of a script table would be.
using TTextFields = std::vector<std::pair<TString, TString>>;

// Texts handed to a script function as one new table: the list part in order, then the named fields.
struct TLuaTextTable {
  std::vector<TString> list;
  TTextFields fields;
};
void LuaPush(lua_State* L, const TLuaTextTable& table);

// Pushes value[key] for the value at `index` (pseudo-indices allowed): a raw read for plain tables, a
// protected one when a metatable takes part (an error there pushes nil).
void LuaPushIndexed(lua_State* L, int index, const TLuaKey& key);
// lua_pcall that also repairs the bound-call bookkeeping a caught error may have skipped.
int LuaProtectedCall(lua_State* L, int args, int results, int handlerIndex);

class TLuaObjectWrapper {
 public:
  // Takes the value on top of the stack of `state` and pops it.
  explicit TLuaObjectWrapper(lua_State* state);
  virtual ~TLuaObjectWrapper();
  TLuaObjectWrapper(const TLuaObjectWrapper&) = delete;
  TLuaObjectWrapper& operator=(const TLuaObjectWrapper&) = delete;

  // The state operations run on: the script's running coroutine while it runs, else its main state.
  lua_State* GetState() const;
  TScript* GetScript() const { return script_; }

  // Pushes the wrapped value on GetState(), or on another state (thread) of the same interpreter.
  void Push() const;
  void PushOnto(lua_State* L) const;
  // LUA_TNIL, LUA_TTABLE, ... of the wrapped value.
  int Type() const;
  bool IsNil() const { return Type() == LUA_TNIL; }
  bool IsNumber() const { return Type() == LUA_TNUMBER; }
  bool IsString() const { return Type() == LUA_TSTRING; }
  bool IsTable() const { return Type() == LUA_TTABLE; }
  bool IsFunction() const { return Type() == LUA_TFUNCTION; }
  // A new wrapper of the same value when it is a table (a function); null otherwise.
  std::unique_ptr<TLuaTable> AsTable() const;
  std::unique_ptr<TLuaFunction> AsFunction() const;

  // Pushes wrapped[key] and returns true when it is not nil; otherwise pushes nothing.
  bool PushField(const TLuaKey& key) const;
  bool Has(const TLuaKey& key) const;
  int FieldType(const TLuaKey& key) const;

  // Absent (nil) fields give the default; present ones follow the conversions of LuaStack.h:
  // "12" reads as 12, a table as 0; 3.5 reads as "3.5", a table as ""; 0 reads as true.
  double GetNumber(const TLuaKey& key, double fallback = 0) const;
  int GetInt(const TLuaKey& key, int fallback = 0) const { return LuaNumberTo<int>(GetNumber(key, fallback)); }
  float GetFloat(const TLuaKey& key, float fallback = 0) const {
    return static_cast<float>(GetNumber(key, fallback));
  }
  TString GetString(const TLuaKey& key, const TString& fallback = TString()) const;
  bool GetBool(const TLuaKey& key, bool fallback = false) const;
  // {r, g, b, a}: missing components come from the default; a value that is no table gives the default.
  TColor GetColor(const TLuaKey& key, const TColor& fallback = TColor()) const;
  // New wrappers (the caller deletes them), or null when the value is not a table / function.
  TLuaTable* GetTable(const TLuaKey& key) const;
  TLuaFunction* GetFunction(const TLuaKey& key) const;
  // The same, owned.
  std::unique_ptr<TLuaTable> Table(const TLuaKey& key) const;
  std::unique_ptr<TLuaFunction> Function(const TLuaKey& key) const;

  // Table length rule (see LuaTableLength).
  int Length() const;

  // Iteration in `next` order. Pass a pointer to a null key to start; each call deletes the old key
  // wrapper, stores a new one and returns a new value wrapper, or returns null at the end (the key
  // is then deleted and null). A caller that stops early deletes both.
  TLuaObjectWrapper* Next(TLuaObjectWrapper** key) const;
  // Visits every entry; the visitor gets (const TLuaObjectWrapper& key, const TLuaObjectWrapper& value)
  // and may return false to stop.
  template <class Visitor>
  void ForEach(Visitor&& visit) const;

  // The wrapped value itself, by the same rules.
  double ToNumber() const;
  TString ToString() const;
  bool ToBool() const;
  // The native pointer held by a boxed object (full userdata) or a light userdata; null otherwise.
  void* GetObjectPointer() const;

 private:
  TScript* script_ = nullptr;
  lua_State* state_ = nullptr;
  int ref_;
};

class TLuaTable : public TLuaObjectWrapper {
 public:
  using TLuaObjectWrapper::TLuaObjectWrapper;
};

class TLuaFunction : public TLuaObjectWrapper {
 public:
  using TLuaObjectWrapper::TLuaObjectWrapper;

  // Calls the function with the arguments (numbers, bools, texts, wrappers, TColor, nullptr) through
  // the owning script's RunFunction, so errors are logged by _ALERT. Returns 0 or the Lua error code.
  template <class... Args>
  int Call(const Args&... args) const;
  // Calls it for one result read with the conversions of LuaStack.h (double, int, float, bool,
  // TString); the fallback on failure.
  template <class Result, class... Args>
  Result CallFor(Result fallback, const Args&... args) const;

 private:
  // The function and `args` values are pushed on GetState(); runs them and leaves `results` values
  // on success (nothing on failure). Returns 0 or the error code.
  int RunPushed(int args, int results) const;
};

// --- templates ---

template <class Visitor>
void TLuaObjectWrapper::ForEach(Visitor&& visit) const {
  TLuaObjectWrapper* key = nullptr;
  while (TLuaObjectWrapper* value = Next(&key)) {
    std::unique_ptr<TLuaObjectWrapper> held(value);
    if constexpr (std::is_same_v<decltype(visit(*key, *value)), bool>) {
      if (!visit(static_cast<const TLuaObjectWrapper&>(*key), static_cast<const TLuaObjectWrapper&>(*value))) {
        delete key;
        return;
      }
    } else {
      visit(static_cast<const TLuaObjectWrapper&>(*key), static_cast<const TLuaObjectWrapper&>(*value));
    }
  }
}

template <class... Args>
int TLuaFunction::Call(const Args&... args) const {
  lua_State* L = GetState();
  if (!lua_checkstack(L, static_cast<int>(sizeof...(Args)) + 4)) return LUA_ERRMEM;
  Push();
  (LuaPush(L, args), ...);
  return RunPushed(static_cast<int>(sizeof...(Args)), 0);
}

template <class Result, class... Args>
Result TLuaFunction::CallFor(Result fallback, const Args&... args) const {
  lua_State* L = GetState();
  if (!lua_checkstack(L, static_cast<int>(sizeof...(Args)) + 4)) return fallback;
  Push();
  (LuaPush(L, args), ...);
  if (RunPushed(static_cast<int>(sizeof...(Args)), 1) != 0) return fallback;
  Result result;
  if constexpr (std::is_same_v<Result, bool>)
    result = LuaToBool(L, -1);
  else if constexpr (std::is_arithmetic_v<Result>)
    result = LuaNumberTo<Result>(LuaToNumber(L, -1));
  else
    result = LuaToString(L, -1);
  lua_pop(L, 1);
  return result;
}

}  // namespace Lanternkit
