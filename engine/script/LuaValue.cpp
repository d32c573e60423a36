/*
 * Implements the conversions declared in LuaStack.h and the handles that keep Lua values in the
 * registry. Reads that may pass through a metatable go through two small C functions, which are
 * cached in the registry and called with lua_pcall. An error inside __index, or an invalid key
 * during next, then reads as nil or as the end of the walk. Each TLuaObjectWrapper owns one
 * registry reference and resolves its state on every use. Its readers push the value, convert it
 * and pop back to the starting stack.
 */
#include "engine/script/LuaValue.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/script/LuaBinding.h"
#include "engine/script/Script.h"

namespace Lanternkit {

namespace {

// Registry keys of C functions kept per interpreter, so that protected reads allocate no closure.
const char kProtectedGetKey = 0;
// Only the addresses of these two bytes are used, as light userdata registry keys; being separate
// objects, they never collide.
const char kProtectedNextKey = 0;

// Called protected with the object at 1 and the key at 2; lua_gettable may run __index, and its
// result is the single return value.
int ProtectedGet(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

// Trims the stack to table and key, then returns the next pair, or one nil at the end, which
// lua_pcall widens to the two requested results.
int ProtectedNext(lua_State* L) {
  lua_settop(L, 2);
  if (lua_next(L, 1)) return 2;
  lua_pushnil(L);
  return 1;
}

// Leaves the function on the stack: the registry copy when one exists, otherwise a new C function
// that is also stored under the key for later calls.
void PushCachedFunction(lua_State* L, const char* key, lua_CFunction function) {
  lua_pushlightuserdata(L, const_cast<char*>(key));
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_type(L, -1) == LUA_TFUNCTION) return;
  lua_pop(L, 1);
  lua_pushcfunction(L, function);
  lua_pushlightuserdata(L, const_cast<char*>(key));
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// Relative negative indices become absolute so later pushes don't shift them, while pseudo-indices
// such as LUA_GLOBALSINDEX stay as they are; with 5 values on the stack, -1 becomes 5.
int AbsIndex(lua_State* L, int index) { return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index; }

}  // namespace

// --- conversions ---

double LuaToNumber(lua_State* L, int index) { return lua_tonumber(L, index); }

TString LuaToString(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return TString(text, size);
    }
    case LUA_TNUMBER: {
      char buffer[64];
      // LUA_NUMBER_FMT gives the text Lua itself would print, so 3.5 becomes "3.5"; a negative
      // snprintf result gives the empty string.
      int n = std::snprintf(buffer, sizeof buffer, LUA_NUMBER_FMT, lua_tonumber(L, index));
      return TString(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    }
    default:
      return TString();
  }
}

bool LuaToBoolChecked(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    // LUA_TNONE covers an index above the top, which reads as false like nil.
    case LUA_TNONE:
    case LUA_TNIL:
      return false;
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      return lua_tonumber(L, index) != 0;
    case LUA_TSTRING:
      LogPrintf("PopBool used on lua string %s", lua_tostring(L, index));
      return false;
    default:
      LogPrintf("PopBool used on a type that isn't a number, a boolean, or nil. (type: %d)", lua_type(L, index));
      return false;
  }
}

TColor LuaToColor(lua_State* L, int index, const TColor& fallback) {
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 2)) return fallback;
  index = AbsIndex(L, index);
  float* parts[] = {nullptr, nullptr, nullptr, nullptr};
  TColor color = fallback;
  parts[0] = &color.r;
  parts[1] = &color.g;
  parts[2] = &color.b;
  parts[3] = &color.a;
  for (int i = 0; i < 4; ++i) {
    // Indices 1 to 4 are read through LuaPushIndexed, so __index can supply them; a nil component
    // keeps the fallback's value, so {1, 0.5} over a fallback keeps that fallback's b and a.
    LuaPushIndexed(L, index, i + 1);
    if (!lua_isnil(L, -1)) *parts[i] = static_cast<float>(LuaToNumber(L, -1));
    lua_pop(L, 1);
  }
  return color;
}

TColor LuaToRawColor(lua_State* L, int index) {
  TColor color{0, 0, 0, 0};
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 2)) return color;
  index = AbsIndex(L, index);
  float* parts[] = {&color.r, &color.g, &color.b, &color.a};
  for (int i = 0; i < 4; ++i) {
    // Raw reads skip metatables; a nil entry converts to 0 through lua_tonumber.
    lua_rawgeti(L, index, i + 1);
    *parts[i] = static_cast<float>(LuaToNumber(L, -1));
    lua_pop(L, 1);
  }
  return color;
}

int LuaTableLength(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 3)) return 0;
  index = AbsIndex(L, index);
  // An explicit numeric n wins even over array entries: {n = 2.9, "a", "b", "c"} gives 2, and n =
  // -1 gives 0.
  lua_pushliteral(L, "n");
  lua_rawget(L, index);
  if (lua_type(L, -1) == LUA_TNUMBER) {
    double n = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return n > 0 ? LuaNumberTo<int>(n) : 0;
  }
  lua_pop(L, 1);
  bool any = false;
  double greatest = 0;
  // Walks every pair with lua_next, keeping the greatest numeric key; other keys are skipped and
  // each value is popped so the key stays for the next step, so {[1] = "a", [7] = "b", x = 1}
  // gives 7.
  lua_pushnil(L);
  while (lua_next(L, index)) {
    if (lua_type(L, -2) == LUA_TNUMBER) {
      double key = lua_tonumber(L, -2);
      if (!any || key > greatest) greatest = key;
      any = true;
    }
    lua_pop(L, 1);
  }
  // Fractional keys truncate, 3.5 giving 3; tables whose numeric keys are all 0 or below give 0.
  return any && greatest > 0 ? LuaNumberTo<int>(greatest) : 0;
}

void LuaPush(lua_State* L, const TLuaObjectWrapper* wrapper) {
  if (wrapper)
    wrapper->PushOnto(L);
  else
    lua_pushnil(L);
}

void LuaPush(lua_State* L, const TColor& color) {
  // Components go in as numbers under 1 to 4, the layout LuaToColor and LuaToRawColor read back.
  lua_createtable(L, 4, 0);
  const float parts[] = {color.r, color.g, color.b, color.a};
  for (int i = 0; i < 4; ++i) {
    lua_pushnumber(L, parts[i]);
    lua_rawseti(L, -2, i + 1);
  }
}

void LuaPush(lua_State* L, const TLuaTextTable& table) {
  lua_checkstack(L, 3);
  // Sizes the array and hash parts from the two vectors; at -2 and -3 the new table sits just
  // below the pushed value, or below the pushed key and value.
  lua_createtable(L, static_cast<int>(table.list.size()), static_cast<int>(table.fields.size()));
  for (size_t i = 0; i < table.list.size(); ++i) {
    LuaPush(L, table.list[i]);
    lua_rawseti(L, -2, static_cast<int>(i) + 1);
  }
  for (const auto& [name, text] : table.fields) {
    LuaPush(L, name);
    LuaPush(L, text);
    lua_rawset(L, -3);
  }
}

// --- keys and protected access ---

void TLuaKey::Push(lua_State* L) const {
  // Text keys push their bytes with their length, so embedded zeros survive; numeric keys push a
  // number, so 1 reaches array entry 1.
  if (isText_)
    lua_pushlstring(L, text_.data(), text_.size());
  else
    lua_pushnumber(L, number_);
}

int LuaProtectedCall(lua_State* L, int args, int results, int handlerIndex) {
  // Saving and restoring the binding's call depth around lua_pcall undoes any bookkeeping a caught
  // error left unbalanced.
  int depth = ScriptBinding::CallDepth();
  int code = lua_pcall(L, args, results, handlerIndex);
  ScriptBinding::RestoreCallDepth(depth);
  return code;
}

void LuaPushIndexed(lua_State* L, int index, const TLuaKey& key) {
  // Room for the metatable check, the cached function, the object copy and the key.
  lua_checkstack(L, 4);
  index = AbsIndex(L, index);
  int type = lua_type(L, index);
  if (type == LUA_TTABLE) {
    // Only a table without a metatable is read raw; its metatable, pushed by the check, is popped
    // before the protected path.
    if (!lua_getmetatable(L, index)) {
      key.Push(L);
      lua_rawget(L, index);
      return;
    }
    lua_pop(L, 1);
  } else if (type != LUA_TUSERDATA && type != LUA_TSTRING && type != LUA_TLIGHTUSERDATA) {
    lua_pushnil(L);  // indexing anything else is an error in Lua: it reads as absent
    return;
  }
  // ProtectedGet receives the object and key as its two arguments; an error message is replaced by
  // nil, so exactly one value is pushed on every path.
  PushCachedFunction(L, &kProtectedGetKey, &ProtectedGet);
  lua_pushvalue(L, index);
  key.Push(L);
  if (LuaProtectedCall(L, 2, 1, 0) != 0) {
    lua_pop(L, 1);
    lua_pushnil(L);
  }
}

// --- TLuaObjectWrapper ---

TLuaObjectWrapper::TLuaObjectWrapper(lua_State* state) {
  // A wrapper made on a coroutine thread still records the main state; the registry reference
  // taken on that thread is shared by every thread of the interpreter.
  script_ = TScript::FromState(state);
  state_ = script_ ? script_->GetMainState() : state;
  // luaL_ref pops the top value; a nil there gives LUA_REFNIL, a negative reference that later
  // pushes nil and is never unreferenced.
  ref_ = luaL_ref(state, LUA_REGISTRYINDEX);
}

TLuaObjectWrapper::~TLuaObjectWrapper() {
  if (ref_ >= 0) luaL_unref(GetState(), LUA_REGISTRYINDEX, ref_);
}

// Resolved through the TScript on each call instead of being cached; without a script, the state
// stored at construction is used.
lua_State* TLuaObjectWrapper::GetState() const { return script_ ? script_->GetState() : state_; }

void TLuaObjectWrapper::Push() const { PushOnto(GetState()); }

void TLuaObjectWrapper::PushOnto(lua_State* L) const {
  // The target may be another thread of the same interpreter, since registry references are shared
  // between its threads.
  lua_checkstack(L, 2);
  if (ref_ >= 0)
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
  else
    lua_pushnil(L);
}

int TLuaObjectWrapper::Type() const {
  lua_State* L = GetState();
  Push();
  int type = lua_type(L, -1);
  lua_pop(L, 1);
  return type;
}

// AsTable and AsFunction push the value once more and let the new wrapper take its own registry
// reference from the top.
std::unique_ptr<TLuaTable> TLuaObjectWrapper::AsTable() const {
  if (!IsTable()) return nullptr;
  Push();
  return std::make_unique<TLuaTable>(GetState());
}

std::unique_ptr<TLuaFunction> TLuaObjectWrapper::AsFunction() const {
  if (!IsFunction()) return nullptr;
  Push();
  return std::make_unique<TLuaFunction>(GetState());
}

bool TLuaObjectWrapper::PushField(const TLuaKey& key) const {
  lua_State* L = GetState();
  Push();
  // -1 is the object just pushed; removing it afterwards leaves only the field.
  LuaPushIndexed(L, -1, key);
  lua_remove(L, -2);
  if (!lua_isnil(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

bool TLuaObjectWrapper::Has(const TLuaKey& key) const {
  if (!PushField(key)) return false;
  lua_pop(GetState(), 1);
  return true;
}

int TLuaObjectWrapper::FieldType(const TLuaKey& key) const {
  if (!PushField(key)) return LUA_TNIL;
  lua_State* L = GetState();
  int type = lua_type(L, -1);
  lua_pop(L, 1);
  return type;
}

double TLuaObjectWrapper::GetNumber(const TLuaKey& key, double fallback) const {
  if (!PushField(key)) return fallback;
  lua_State* L = GetState();
  double value = LuaToNumber(L, -1);
  lua_pop(L, 1);
  return value;
}

TString TLuaObjectWrapper::GetString(const TLuaKey& key, const TString& fallback) const {
  if (!PushField(key)) return fallback;
  lua_State* L = GetState();
  TString value = LuaToString(L, -1);
  lua_pop(L, 1);
  return value;
}

bool TLuaObjectWrapper::GetBool(const TLuaKey& key, bool fallback) const {
  if (!PushField(key)) return fallback;
  lua_State* L = GetState();
  bool value = LuaToBool(L, -1);
  lua_pop(L, 1);
  return value;
}

TColor TLuaObjectWrapper::GetColor(const TLuaKey& key, const TColor& fallback) const {
  if (!PushField(key)) return fallback;
  lua_State* L = GetState();
  TColor value = LuaToColor(L, -1, fallback);
  lua_pop(L, 1);
  return value;
}

TLuaTable* TLuaObjectWrapper::GetTable(const TLuaKey& key) const {
  if (!PushField(key)) return nullptr;
  lua_State* L = GetState();
  // The new wrapper takes the field off the stack; any other type is popped, so the stack ends as
  // it began.
  if (lua_type(L, -1) == LUA_TTABLE) return new TLuaTable(L);
  lua_pop(L, 1);
  return nullptr;
}

TLuaFunction* TLuaObjectWrapper::GetFunction(const TLuaKey& key) const {
  if (!PushField(key)) return nullptr;
  lua_State* L = GetState();
  if (lua_type(L, -1) == LUA_TFUNCTION) return new TLuaFunction(L);
  lua_pop(L, 1);
  return nullptr;
}

std::unique_ptr<TLuaTable> TLuaObjectWrapper::Table(const TLuaKey& key) const {
  return std::unique_ptr<TLuaTable>(GetTable(key));
}

std::unique_ptr<TLuaFunction> TLuaObjectWrapper::Function(const TLuaKey& key) const {
  return std::unique_ptr<TLuaFunction>(GetFunction(key));
}

int TLuaObjectWrapper::Length() const {
  lua_State* L = GetState();
  Push();
  int length = LuaTableLength(L, -1);
  lua_pop(L, 1);
  return length;
}

TLuaObjectWrapper* TLuaObjectWrapper::Next(TLuaObjectWrapper** key) const {
  lua_State* L = GetState();
  // Room for ProtectedNext, the table, the key and the second result.
  lua_checkstack(L, 4);
  PushCachedFunction(L, &kProtectedNextKey, &ProtectedNext);
  Push();
  if (key && *key)
    (*key)->PushOnto(L);
  else
    lua_pushnil(L);
  // The old key wrapper is deleted only after its value has been pushed, so the caller's pointer
  // is null on each of the failing returns below.
  if (key) {
    delete *key;
    *key = nullptr;
  }
  // The stack now holds function, object, key; an object that is no table ends the walk without
  // calling next.
  if (lua_type(L, -2) != LUA_TTABLE) {
    lua_pop(L, 3);
    return nullptr;
  }
  if (LuaProtectedCall(L, 2, 2, 0) != 0) {  // a key removed during the walk
    lua_pop(L, 1);
    return nullptr;
  }
  // ProtectedNext gives a nil key once the table is exhausted, so both nils are popped.
  if (lua_isnil(L, -2)) {
    lua_pop(L, 2);
    return nullptr;
  }
  // The value wrapper takes the top result; the key, now on top, becomes the caller's new key, or
  // is popped when no key pointer was given.
  auto* value = new TLuaObjectWrapper(L);
  if (key)
    *key = new TLuaObjectWrapper(L);
  else
    lua_pop(L, 1);
  return value;
}

double TLuaObjectWrapper::ToNumber() const {
  lua_State* L = GetState();
  Push();
  double value = LuaToNumber(L, -1);
  lua_pop(L, 1);
  return value;
}

TString TLuaObjectWrapper::ToString() const {
  lua_State* L = GetState();
  Push();
  TString value = LuaToString(L, -1);
  lua_pop(L, 1);
  return value;
}

bool TLuaObjectWrapper::ToBool() const {
  lua_State* L = GetState();
  Push();
  bool value = LuaToBool(L, -1);
  lua_pop(L, 1);
  return value;
}

void* TLuaObjectWrapper::GetObjectPointer() const {
  lua_State* L = GetState();
  Push();
  void* pointer = nullptr;
  // A light userdata is the pointer itself; a full userdata holds it in its first pointer-sized
  // bytes, and a smaller block gives null.
  if (lua_type(L, -1) == LUA_TLIGHTUSERDATA) {
    pointer = lua_touserdata(L, -1);
  } else if (lua_type(L, -1) == LUA_TUSERDATA && lua_objlen(L, -1) >= sizeof(void*)) {
    pointer = *static_cast<void**>(lua_touserdata(L, -1));
  }
  lua_pop(L, 1);
  return pointer;
}

// --- TLuaFunction ---

int TLuaFunction::RunPushed(int args, int results) const {
  lua_State* L = GetState();
  // With an owning script, the call goes through RunFunction, which uses _ALERT as handler, so
  // only the leftover error value is popped here; without a script the message is logged here.
  if (TScript* script = GetScript()) {
    int code = script->RunFunction(args, results);
    if (code != 0) lua_pop(L, 1);
    return code;
  }
  int code = LuaProtectedCall(L, args, results, 0);
  if (code != 0) {
    LogPrintf("Lua error: %s", LuaToString(L, -1).c_str());
    lua_pop(L, 1);
  }
  return code;
}

}  // namespace Lanternkit
