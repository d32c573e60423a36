// Wide strings: a script value of the type "wstring" holding 16-bit characters, made by L"..." literals
// and towstring(v). Narrow readers (tostring and the native readers) see them as empty strings.
#include <lua.hpp>

#include <cstdint>
#include <cstring>

#include "engine/script/ScriptLibrary.h"

namespace Lanternkit {

namespace {

// Registry key of the metatable that marks a userdata as a wide string.
const char kMetatableName[] = "Lanternkit.wstring";

// Userdata layout: the unit count, then the units, which are allocated past the single declared
// element.
struct WideString {
  size_t count;
  uint16_t units[1];
};

// Sizes the userdata for count units, with at least one, so an empty string still gets a valid
// allocation.
size_t AllocationSize(size_t count) { return offsetof(WideString, units) + (count ? count : 1) * sizeof(uint16_t); }

// UTF-8 to UTF-16; a byte that starts no valid sequence stands for itself (Latin-1). With a null
// output only counts.
size_t DecodeUtf8(const unsigned char* text, size_t size, uint16_t* out) {
  size_t count = 0;
  for (size_t i = 0; i < size;) {
    unsigned char lead = text[i];
    uint32_t code = lead;
    size_t length = 1;
    // Only 0xC2..0xF4 can lead a sequence. Lower bytes are ASCII, continuation bytes or overlong
    // leads, and they pass through as Latin-1 codes.
    if (lead >= 0xC2 && lead <= 0xF4) {
      size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (i + need <= size) {
        // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
        // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        uint32_t value = lead & (0x7F >> need);
        bool valid = true;
        for (size_t k = 1; k < need; ++k) {
          if ((text[i + k] & 0xC0) != 0x80) {
            valid = false;
            break;
          }
          value = (value << 6) | (text[i + k] & 0x3F);
        }
        static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // Overlong forms, values past U+10FFFF and surrogate code points are refused. In that case
        // only the lead byte is taken, standing for itself.
        if (valid && value >= minimum[need] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
          code = value;
          length = need;
        }
      }
    }
    i += length;
    // Characters above U+FFFF take a surrogate pair: U+1F600 becomes 0xD83D 0xDE00.
    if (code >= 0x10000) {
      if (out) {
        out[count] = static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10));
        out[count + 1] = static_cast<uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
      }
      count += 2;
    } else {
      if (out) out[count] = static_cast<uint16_t>(code);
      ++count;
    }
  }
  return count;
}

WideString* NewWide(lua_State* L, size_t count) {
  auto* wide = static_cast<WideString*>(lua_newuserdata(L, AllocationSize(count)));
  wide->count = count;
  luaL_getmetatable(L, kMetatableName);
  lua_setmetatable(L, -2);
  return wide;
}

void PushWideFromUtf8(lua_State* L, const char* text, size_t size) {
  auto* bytes = reinterpret_cast<const unsigned char*>(text);
  // Two passes over the text: the first counts units to size the userdata, the second decodes into
  // it.
  size_t count = DecodeUtf8(bytes, size, nullptr);
  WideString* wide = NewWide(L, count);
  DecodeUtf8(bytes, size, wide->units);
}

WideString* ToWide(lua_State* L, int index) {
  return IsWideString(L, index) ? static_cast<WideString*>(lua_touserdata(L, index)) : nullptr;
}

// Converts the value at `index` to a wide string in place (towstring rules).
WideString* Coerce(lua_State* L, int index) {
  if (WideString* wide = ToWide(L, index)) return wide;
  if (lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER) {
    size_t size = 0;
    // A copy is converted, so lua_tolstring does not turn a number in the original slot into a
    // string.
    lua_pushvalue(L, index);
    const char* text = lua_tolstring(L, -1, &size);
    PushWideFromUtf8(L, text, size);
  } else {
    // Other values go through the global tostring, so their __tostring applies.
    lua_getfield(L, LUA_GLOBALSINDEX, "tostring");
    lua_pushvalue(L, index);
    lua_call(L, 1, 1);
    size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    if (!text) luaL_error(L, "'tostring' must return a string to 'towstring'");
    PushWideFromUtf8(L, text, size);
  }
  // The new wide string replaces the original slot, then the narrow text below it is dropped.
  lua_replace(L, index);
  lua_pop(L, 1);
  return ToWide(L, index);
}

int MakeWide(lua_State* L) {
  size_t size = 0;
  const char* text = luaL_checklstring(L, 1, &size);
  PushWideFromUtf8(L, text, size);
  return 1;
}

int ToWideString(lua_State* L) {
  luaL_checkany(L, 1);
  // Trims extra arguments so that slot 1, once converted, is the single returned value.
  lua_settop(L, 1);
  Coerce(L, 1);
  return 1;
}

// Reports wide strings as "wstring"; every other value gets its ordinary type name.
int Type(lua_State* L) {
  luaL_checkany(L, 1);
  if (IsWideString(L, 1))
    lua_pushliteral(L, "wstring");
  else
    lua_pushstring(L, luaL_typename(L, 1));
  return 1;
}

// Compares lexicographically by 16-bit unit; when one string is a prefix of the other, the shorter
// sorts first.
int Compare(const WideString* a, const WideString* b) {
  size_t n = a->count < b->count ? a->count : b->count;
  for (size_t i = 0; i < n; ++i)
    if (a->units[i] != b->units[i]) return a->units[i] < b->units[i] ? -1 : 1;
  return a->count < b->count ? -1 : a->count > b->count ? 1 : 0;
}

int Equal(lua_State* L) {
  WideString* a = ToWide(L, 1);
  WideString* b = ToWide(L, 2);
  // The result is true only when both sides are wide strings with the same units.
  lua_pushboolean(L, a && b && Compare(a, b) == 0);
  return 1;
}

int Less(lua_State* L) {
  // Fixes the stack at two slots so Coerce can replace both arguments in place.
  lua_settop(L, 2);
  WideString* a = Coerce(L, 1);
  WideString* b = Coerce(L, 2);
  lua_pushboolean(L, Compare(a, b) < 0);
  return 1;
}

int LessEqual(lua_State* L) {
  lua_settop(L, 2);
  WideString* a = Coerce(L, 1);
  WideString* b = Coerce(L, 2);
  lua_pushboolean(L, Compare(a, b) <= 0);
  return 1;
}

int Concat(lua_State* L) {
  lua_settop(L, 2);
  WideString* a = Coerce(L, 1);
  WideString* b = Coerce(L, 2);
  size_t countA = a->count, countB = b->count;
  WideString* joined = NewWide(L, countA + countB);  // a and b stay put: Lua never moves userdata
  // An empty side is skipped.
  if (countA) std::memcpy(joined->units, a->units, countA * sizeof(uint16_t));
  if (countB) std::memcpy(joined->units + countA, b->units, countB * sizeof(uint16_t));
  return 1;
}

// Counts 16-bit units, so a surrogate pair counts as 2. A value that is not a wide string gives 0.
int Length(lua_State* L) {
  WideString* wide = ToWide(L, 1);
  lua_pushnumber(L, wide ? static_cast<lua_Number>(wide->count) : 0);
  return 1;
}

// Wide strings read as empty text wherever tostring is applied to them.
int AsNarrow(lua_State* L) {
  lua_pushliteral(L, "");
  return 1;
}

}  // namespace

bool IsWideString(lua_State* L, int index) {
  // Identity test: the value's metatable must be the very table registered under kMetatableName.
  // Both tables are popped again before returning.
  if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return false;
  luaL_getmetatable(L, kMetatableName);
  bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same;
}

void InstallWideStrings(lua_State* L) {
  luaL_newmetatable(L, kMetatableName);
  const luaL_Reg methods[] = {{"__eq", &Equal},        {"__lt", &Less},        {"__le", &LessEqual},
                              {"__concat", &Concat},   {"__len", &Length},     {"__tostring", &AsNarrow},
                              {nullptr, nullptr}};
  luaL_register(L, nullptr, methods);
  lua_pop(L, 1);
  // Installs the literal constructor and towstring, and replaces the global type so wide strings
  // report their own type name.
  lua_register(L, "__wstr", &MakeWide);
  lua_register(L, "towstring", &ToWideString);
  lua_register(L, "type", &Type);
}

}  // namespace Lanternkit
