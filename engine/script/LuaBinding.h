// Exposing native functions and members to Lua as global functions.
//
// Typed form: parameters are read from the Lua arguments in order (numbers by the number conversion,
// absent or non-numeric giving 0; TString / std::string_view by the string conversion; const char*
// null unless the argument is a string or number; bool by Lua truth; TColor from a colour table;
// TLuaTable* / TLuaFunction* / TLuaObjectWrapper* borrowed for the call, null when the argument is not
// of that kind; std::unique_ptr<TLuaTable> and friends handed over). A number, bool, text, TColor or
// std::unique_ptr<wrapper> result is pushed (one result); void gives none.
// Raw form: a function or member taking (lua_State*) and returning the number of results it pushed.
//
// A native function reports a script error with RaiseScriptError(...) and then returns; the thunk
// raises the Lua error after every C++ object of the call is gone. Raw functions may call lua_error /
// luaL_check* themselves only while they hold no object with a destructor. C++ exceptions never reach
// Lua: they become script errors too.
#pragma once

#include <lua.hpp>

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/script/LuaStack.h"
#include "engine/script/LuaValue.h"

namespace Lanternkit {

void RaiseScriptError(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace ScriptBinding {

// Bound-call bookkeeping (main thread only).
void EnterCall();
void LeaveCall();
int CallDepth();
// Entry points that catch Lua errors (pcall sites) restore the depth a longjmp may have skipped.
void RestoreCallDepth(int depth);
void SetPendingError(const char* prefix, const char* message);
// Raises the pending error if there is one, else returns `results`. Runs in a frame without C++ objects.
int Finish(lua_State* L, int results);
// Assigns the value on top of the stack to the global `name` without metamethods, and pops it.
void SetGlobalRaw(lua_State* L, const char* name);
// Metatable that runs the destructor of a userdata-held C++ object; created once per type.
void PushDestructorMetatable(lua_State* L, const void* key, lua_CFunction gc);

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
concept WrapperType = std::is_base_of_v<TLuaObjectWrapper, T>;

// --- argument readers: Holder is what lives during the call, Get turns it into the parameter ---
template <class T, class Enable = void>
struct Arg {
  static_assert(sizeof(T) == 0, "unsupported parameter type for a script binding");
};

template <class T>
struct Arg<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  using Holder = T;
  static Holder Read(lua_State* L, int i) { return LuaNumberTo<T>(LuaToNumber(L, i)); }
  static T Get(Holder& h) { return h; }
};
template <>
struct Arg<bool> {
  using Holder = bool;
  static Holder Read(lua_State* L, int i) { return lua_toboolean(L, i) != 0; }
  static bool Get(Holder& h) { return h; }
};
template <>
struct Arg<TString> {
  using Holder = TString;
  static Holder Read(lua_State* L, int i) { return LuaToString(L, i); }
  static TString& Get(Holder& h) { return h; }
};
template <>
struct Arg<std::string_view> {
  using Holder = std::string_view;
  static Holder Read(lua_State* L, int i) {
    int type = lua_type(L, i);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return {};
    size_t size = 0;
    const char* text = lua_tolstring(L, i, &size);
    return {text, size};
  }
  static std::string_view Get(Holder& h) { return h; }
};
template <>
struct Arg<const char*> {
  using Holder = const char*;
  static Holder Read(lua_State* L, int i) {
    int type = lua_type(L, i);
    return type == LUA_TSTRING || type == LUA_TNUMBER ? lua_tostring(L, i) : nullptr;
  }
  static const char* Get(Holder& h) { return h; }
};
template <>
struct Arg<TColor> {
  using Holder = TColor;
  static Holder Read(lua_State* L, int i) { return LuaToColor(L, i, TColor()); }
  static TColor& Get(Holder& h) { return h; }
};

// Borrowed wrappers: null unless the argument is of the wrapper's kind.
template <class W>
std::unique_ptr<W> ReadWrapper(lua_State* L, int i) {
  int type = lua_type(L, i);
  bool fits = std::is_same_v<W, TLuaTable> ? type == LUA_TTABLE
              : std::is_same_v<W, TLuaFunction> ? type == LUA_TFUNCTION
                                                 : type != LUA_TNIL && type != LUA_TNONE;
  if (!fits) return nullptr;
  lua_pushvalue(L, i);
  return std::make_unique<W>(L);
}
template <class T>
struct Arg<T*, std::enable_if_t<std::is_base_of_v<TLuaObjectWrapper, std::remove_const_t<T>>>> {
  using W = std::remove_const_t<T>;
  using Holder = std::unique_ptr<W>;
  static Holder Read(lua_State* L, int i) { return ReadWrapper<W>(L, i); }
  static T* Get(Holder& h) { return h.get(); }
};
template <class W>
struct Arg<std::unique_ptr<W>, std::enable_if_t<std::is_base_of_v<TLuaObjectWrapper, W>>> {
  using Holder = std::unique_ptr<W>;
  static Holder Read(lua_State* L, int i) { return ReadWrapper<W>(L, i); }
  static std::unique_ptr<W> Get(Holder& h) { return std::move(h); }
};

// --- results ---
template <class R>
int PushResult(lua_State* L, R&& result) {
  using T = Bare<R>;
  if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    LuaPush(L, static_cast<const char*>(result));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, TString> || std::is_same_v<T, std::string_view> ||
                       std::is_same_v<T, TColor>) {
    LuaPush(L, result);
  } else if constexpr (requires { typename T::element_type; } &&
                       std::is_base_of_v<TLuaObjectWrapper, typename T::element_type>) {
    LuaPush(L, static_cast<const TLuaObjectWrapper*>(result.get()));
  } else {
    static_assert(sizeof(T) == 0, "unsupported result type for a script binding");
  }
  return 1;
}

// --- calling ---
template <class... P>
struct TypeList {};

template <class R, class... P, size_t... I, class Callee>
int CallTyped(lua_State* L, Callee& callee, std::index_sequence<I...>) {
  std::tuple<typename Arg<Bare<P>>::Holder...> holders{Arg<Bare<P>>::Read(L, static_cast<int>(I) + 1)...};
  (void)holders;
  if constexpr (std::is_void_v<R>) {
    callee(Arg<Bare<P>>::Get(std::get<I>(holders))...);
    return 0;
  } else {
    return PushResult(L, callee(Arg<Bare<P>>::Get(std::get<I>(holders))...));
  }
}

void ReportException(const char* what);

// Runs `callee` with the converted arguments; never throws. Returns the number of results pushed.
template <class R, class... P, class Callee>
int Invoke(lua_State* L, Callee& callee, TypeList<P...>) noexcept {
  constexpr bool raw = std::is_same_v<R, int> && sizeof...(P) == 1 &&
                       (std::is_same_v<P, lua_State*> && ...);
  int results = 0;
  EnterCall();
  try {
    if constexpr (raw)
      results = callee(L);
    else
      results = CallTyped<R, P...>(L, callee, std::index_sequence_for<P...>{});
  } catch (const std::exception& error) {
    ReportException(error.what());
    results = 0;
  } catch (...) {
    ReportException("unknown exception");
    results = 0;
  }
  LeaveCall();
  return results;
}

// Signatures of what can be bound.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... P>
struct Signature<R (*)(P...)> {
  using Result = R;
  using Params = TypeList<P...>;
};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...)> {
  using Result = R;
  using Params = TypeList<P...>;
};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) const> {
  using Result = R;
  using Params = TypeList<P...>;
};

// The binding record of a member: object pointer and member pointer.
template <class C, class M>
struct MemberBinding {
  C* object;
  M member;
};

template <class Stored>
int DispatchStored(lua_State* L, Stored& stored) noexcept {
  if constexpr (requires { stored.object; stored.member; }) {
    using Sig = Signature<decltype(stored.member)>;
    auto callee = [&stored](auto&&... args) -> decltype(auto) {
      return (stored.object->*stored.member)(std::forward<decltype(args)>(args)...);
    };
    return Invoke<typename Sig::Result>(L, callee, typename Sig::Params{});
  } else {
    using Sig = Signature<Stored>;
    return Invoke<typename Sig::Result>(L, stored, typename Sig::Params{});
  }
}

template <class Stored>
int Thunk(lua_State* L) {
  auto* stored = static_cast<Stored*>(lua_touserdata(L, lua_upvalueindex(1)));
  int results = DispatchStored(L, *stored);
  return Finish(L, results);
}

template <class Stored>
int DestroyStored(lua_State* L) {
  if (auto* stored = static_cast<Stored*>(lua_touserdata(L, 1))) stored->~Stored();
  return 0;
}

template <class Stored>
struct TypeKey {
  static constexpr char key = 0;
};

template <class Stored, class F>
void PushStored(lua_State* L, F&& value) {
  static_assert(alignof(Stored) <= alignof(double), "binding object too strictly aligned for a userdata");
  void* memory = lua_newuserdata(L, sizeof(Stored));
  new (memory) Stored(std::forward<F>(value));
  if constexpr (!std::is_trivially_destructible_v<Stored>) {
    PushDestructorMetatable(L, &TypeKey<Stored>::key, &DestroyStored<Stored>);
    lua_setmetatable(L, -2);
  }
  lua_pushcclosure(L, &Thunk<Stored>, 1);
}

template <class T>
int DeleteBoxed(lua_State* L) {
  if (auto** box = static_cast<T**>(lua_touserdata(L, 1)); box && *box) {
    delete *box;
    *box = nullptr;
  }
  return 0;
}

}  // namespace ScriptBinding

// Pushes a Lua function that calls `function` (a function pointer, a lambda or any function object;
// typed or raw form).
template <class F>
void PushFunction(lua_State* L, F&& function) {
  using Stored = std::decay_t<F>;
  ScriptBinding::PushStored<Stored>(L, std::forward<F>(function));
}

// Assigns the global `name` to a Lua function calling `function`.
template <class F>
void RegisterFunction(lua_State* L, const char* name, F&& function) {
  PushFunction(L, std::forward<F>(function));
  ScriptBinding::SetGlobalRaw(L, name);
}

// Assigns the global `name` to a Lua function calling (object->*member)(...).
template <class C, class M>
void RegisterMember(lua_State* L, const char* name, C* object, M member) {
  static_assert(std::is_member_function_pointer_v<M>, "RegisterMember needs a member function");
  using Stored = ScriptBinding::MemberBinding<C, M>;
  ScriptBinding::PushStored<Stored>(L, Stored{object, member});
  ScriptBinding::SetGlobalRaw(L, name);
}

// A Lua function made for each name by a maker: constant source whose chunk returns the maker, a
// function that answers the function for a name (the script constructors of window and display types
// are made so). Keep makers in static storage: the maker compiled for an interpreter is kept in its
// registry under the maker's address.
struct TLuaFunctionMaker {
  const char* source;
  const char* chunkName;
};

// Assigns the global `name` to what the maker answers for `name`. False (and a log line) when the
// maker does not compile or fails.
bool DefineMadeFunction(lua_State* L, const TLuaFunctionMaker& maker, const TString& name);

// A native object handed to Lua by value: a full userdata holding the pointer, with the registry
// metatable `metatableName` (created on first use) whose __gc deletes the object and whose __index is
// `indexFunction` when given.
template <class T>
void PushBoxedObject(lua_State* L, T* object, const char* metatableName, lua_CFunction indexFunction = nullptr) {
  *static_cast<T**>(lua_newuserdata(L, sizeof(T*))) = object;
  if (luaL_newmetatable(L, metatableName)) {
    lua_pushcfunction(L, &ScriptBinding::DeleteBoxed<T>);
    lua_setfield(L, -2, "__gc");
    if (indexFunction) {
      lua_pushcfunction(L, indexFunction);
      lua_setfield(L, -2, "__index");
    }
  }
  lua_setmetatable(L, -2);
}

// The object of a boxed userdata at `index` when its metatable is `metatableName`; null otherwise.
void* ToBoxedObject(lua_State* L, int index, const char* metatableName);

}  // namespace Lanternkit
