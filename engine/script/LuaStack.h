// Moving values between C++ and a Lua stack by the engine's reading rules. None of these raise a Lua
// error, so they are safe in any C++ frame.
#pragma once

#include <lua.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/core/Types.h"

namespace Lanternkit {

class TLuaObjectWrapper;

// Number conversion: numbers as they are, strings that read as numbers converted, anything else 0.
double LuaToNumber(lua_State* L, int index);
// String conversion: strings as they are, numbers as "%.14g", anything else the empty string.
TString LuaToString(lua_State* L, int index);
// Lua truth: nil and false are false, every other value (0 included) is true.
inline bool LuaToBool(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }
// A colour table {r, g, b, a}: each component read with the number conversion (through __index), a
// missing one taken from `fallback`; a value that is not a table gives `fallback`.
TColor LuaToColor(lua_State* L, int index, const TColor& fallback);
// The PopBool rule: nil false, booleans as they are, numbers true when not 0; a string or any other
// type is false and writes a log line.
bool LuaToBoolChecked(lua_State* L, int index);
// Raw entries 1..4 of a table with the number conversion, 0 when missing; a non-table gives all 0.
TColor LuaToRawColor(lua_State* L, int index);
// Table length rule: the field `n` when it is a number, otherwise the greatest numeric key holding a
// non-nil value (array and hash parts), truncated; 0 for an empty table or a value that is no table.
int LuaTableLength(lua_State* L, int index);

// A double to an integer type without undefined behaviour: NaN gives 0, signed types saturate,
// unsigned types wrap like a C conversion through a 64-bit integer.
template <class T>
T LuaNumberTo(double d) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(d);
  } else if constexpr (std::is_same_v<T, bool>) {
    return d != 0;
  } else if constexpr (std::is_signed_v<T>) {
    if (!(d == d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
  } else {
    if (!(d > -9.2e18 && d < 1.8e19)) return 0;
    if (d < 0) return static_cast<T>(static_cast<uint64_t>(static_cast<int64_t>(d)));
    return static_cast<T>(static_cast<uint64_t>(d));
  }
}

// --- pushing ---
template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
inline void LuaPush(lua_State* L, T value) {
  lua_pushnumber(L, static_cast<lua_Number>(value));
}
template <class T>
  requires std::is_same_v<T, bool>
inline void LuaPush(lua_State* L, T value) {
  lua_pushboolean(L, value ? 1 : 0);
}
// A null text pushes nil.
inline void LuaPush(lua_State* L, const char* text) {
  if (text)
    lua_pushstring(L, text);
  else
    lua_pushnil(L);
}
inline void LuaPush(lua_State* L, const TString& text) { lua_pushlstring(L, text.data(), text.size()); }
inline void LuaPush(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }
inline void LuaPush(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
// A light userdata.
inline void LuaPush(lua_State* L, void* pointer) { lua_pushlightuserdata(L, pointer); }
// The wrapped value (nil for a null wrapper).
void LuaPush(lua_State* L, const TLuaObjectWrapper* wrapper);
// A new table {r, g, b, a}.
void LuaPush(lua_State* L, const TColor& color);

}  // namespace Lanternkit
