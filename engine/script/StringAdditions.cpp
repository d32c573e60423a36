// The string library's additions: string.pack / string.unpack (binary packing by a format string) and
// string.lualex (the dialect's tokens of a source text).
//
// Formats, little-endian: b/B signed/unsigned byte, h/H 16-bit, i/I 32-bit, f float, d double,
// s a string preceded by its 32-bit length, z a zero-terminated string. Spaces are ignored.
#include <lua.hpp>

#include <cstdint>
#include <cstring>

#include "engine/script/LuaStack.h"
#include "engine/script/ScriptLibrary.h"

namespace Lanternkit {

namespace {

// Writes the low `bytes` bytes of value, least significant first. Higher bytes are dropped, so 300
// packed as one byte gives 44 (0x12C keeps 0x2C).
void AddLittleEndian(luaL_Buffer* buffer, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) luaL_addchar(buffer, static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Builds the value from the last byte down, so the bytes 0x34 0x12 read as 0x1234.
uint64_t ReadLittleEndian(const unsigned char* p, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// Byte width of an integer format code. Every other code gives 0, which the callers test for.
int IntegerSize(char code) {
  switch (code) {
    case 'b': case 'B': return 1;
    case 'h': case 'H': return 2;
    case 'i': case 'I': return 4;
    default: return 0;
  }
}

int Pack(lua_State* L) {
  const char* format = luaL_checkstring(L, 1);
  int arg = 2;
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (const char* f = format; *f; ++f) {
    char code = *f;
    if (code == ' ') continue;
    if (int size = IntegerSize(code)) {
      // The number goes through LuaNumberTo<int64_t> before its low bytes are kept, so -1 packed
      // with 'H' gives FF FF.
      double d = luaL_checknumber(L, arg++);
      AddLittleEndian(&buffer, static_cast<uint64_t>(LuaNumberTo<int64_t>(d)), size);
    } else if (code == 'f') {
      float value = static_cast<float>(luaL_checknumber(L, arg++));
      // Floats and doubles are written as their bit patterns, little-endian like the integers.
      uint32_t bits;
      std::memcpy(&bits, &value, 4);
      AddLittleEndian(&buffer, bits, 4);
    } else if (code == 'd') {
      double value = luaL_checknumber(L, arg++);
      uint64_t bits;
      std::memcpy(&bits, &value, 8);
      AddLittleEndian(&buffer, bits, 8);
    } else if (code == 's' || code == 'z') {
      size_t size = 0;
      const char* text = luaL_checklstring(L, arg++, &size);
      // 's' puts the 32-bit length before the bytes, while 'z' adds a zero byte after them.
      if (code == 's') AddLittleEndian(&buffer, size, 4);
      luaL_addlstring(&buffer, text, size);
      if (code == 'z') luaL_addchar(&buffer, '\0');
    } else {
      return luaL_error(L, "invalid format option '%c'", code);
    }
  }
  luaL_pushresult(&buffer);
  return 1;
}

int Unpack(lua_State* L) {
  const char* format = luaL_checkstring(L, 1);
  size_t size = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(luaL_checklstring(L, 2, &size));
  lua_Number start = luaL_optnumber(L, 3, 1);
  // Start is 1-based. A start outside 1..size+1 puts the cursor at the end, so any further item
  // fails as too short. With 5 bytes, start 6 is still accepted (pos 5) and reads nothing more.
  size_t pos = start >= 1 && start <= static_cast<lua_Number>(size) + 1 ? static_cast<size_t>(start) - 1 : size;
  int results = 0;
  for (const char* f = format; *f; ++f) {
    char code = *f;
    if (code == ' ') continue;
    // Each item pushes one value; the extra slot leaves room for the position pushed after the
    // loop.
    luaL_checkstack(L, 2, "too many results");
    int need = IntegerSize(code);
    // 's' first needs its 4-byte length. 'z' keeps need at 0 and searches for its terminator
    // instead.
    if (code == 'f' || code == 's') need = 4;
    if (code == 'd') need = 8;
    if (need == 0 && code != 'z') return luaL_error(L, "invalid format option '%c'", code);
    if (size - pos < static_cast<size_t>(need)) return luaL_error(L, "data string too short");
    if (need && code != 's' && code != 'f' && code != 'd') {
      uint64_t raw = ReadLittleEndian(data + pos, need);
      bool isSigned = code == 'b' || code == 'h' || code == 'i';
      // Sign extension works by shifting the value to the top and back: 'b' with byte 0xFF shifts
      // by 56 and comes back as -1.
      int shift = 64 - 8 * need;
      double value = isSigned ? static_cast<double>(static_cast<int64_t>(raw << shift) >> shift) : static_cast<double>(raw);
      lua_pushnumber(L, value);
    } else if (code == 'f') {
      uint32_t bits = static_cast<uint32_t>(ReadLittleEndian(data + pos, 4));
      float value;
      std::memcpy(&value, &bits, 4);
      lua_pushnumber(L, value);
    } else if (code == 'd') {
      uint64_t bits = ReadLittleEndian(data + pos, 8);
      double value;
      std::memcpy(&value, &bits, 8);
      lua_pushnumber(L, value);
    } else if (code == 's') {
      uint64_t length = ReadLittleEndian(data + pos, 4);
      pos += 4;
      if (size - pos < length) return luaL_error(L, "data string too short");
      lua_pushlstring(L, reinterpret_cast<const char*>(data + pos), static_cast<size_t>(length));
      // need becomes the text length, so the common advance below skips the text after the 4
      // length bytes already added to pos.
      need = static_cast<int>(length);
    } else {  // z
      const void* zero = std::memchr(data + pos, 0, size - pos);
      if (!zero) return luaL_error(L, "unfinished string for format 'z'");
      size_t length = static_cast<const unsigned char*>(zero) - (data + pos);
      lua_pushlstring(L, reinterpret_cast<const char*>(data + pos), length);
      // The terminating zero is consumed as well.
      need = static_cast<int>(length) + 1;
    }
    pos += static_cast<size_t>(need);
    ++results;
  }
  // After the values comes the 1-based position just past the last byte read, ready to pass as the
  // next start.
  lua_pushnumber(L, static_cast<lua_Number>(pos + 1));
  return results + 1;
}

}  // namespace

int LuaLex(lua_State* L);  // DialectLexer.cpp

void InstallStringAdditions(lua_State* L) {
  // The functions are added to the global string table, which must already exist.
  lua_getfield(L, LUA_GLOBALSINDEX, "string");
  lua_pushcfunction(L, &Pack);
  lua_setfield(L, -2, "pack");
  lua_pushcfunction(L, &Unpack);
  lua_setfield(L, -2, "unpack");
  lua_pushcfunction(L, &LuaLex);
  lua_setfield(L, -2, "lualex");
  lua_pop(L, 1);
}

}  // namespace Lanternkit
