// The dialect's bitwise operators, called by translated code: operands truncated toward zero to 32
// bits, unsigned 32-bit results; numeric strings are accepted like in arithmetic.
#include <lua.hpp>

#include <cmath>
#include <cstdint>

#include "engine/script/ScriptLibrary.h"

namespace Lanternkit {

namespace {

inline uint32_t ToUint32(double x) {
  if (x > -2147483649.0 && x < 4294967296.0) return static_cast<uint32_t>(static_cast<int64_t>(x));
  if (!std::isfinite(x)) return 0;
  double wrapped = std::fmod(std::trunc(x), 4294967296.0);
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<uint32_t>(wrapped);
}

inline bool Operand(lua_State* L, int index, uint32_t& value) {
  if (lua_type(L, index) == LUA_TNUMBER || lua_isnumber(L, index)) {
    value = ToUint32(lua_tonumber(L, index));
    return true;
  }
  return false;
}

int ArithmeticError(lua_State* L) {
  int bad = lua_isnumber(L, 1) ? 2 : 1;
  return luaL_error(L, "attempt to perform arithmetic on a %s value", luaL_typename(L, bad));
}

template <uint32_t (*Op)(uint32_t, uint32_t)>
int Binary(lua_State* L) {
  uint32_t a, b;
  if (!Operand(L, 1, a) || !Operand(L, 2, b)) return ArithmeticError(L);
  lua_pushnumber(L, static_cast<lua_Number>(Op(a, b)));
  return 1;
}

uint32_t And(uint32_t a, uint32_t b) { return a & b; }
uint32_t Or(uint32_t a, uint32_t b) { return a | b; }
uint32_t ShiftLeft(uint32_t a, uint32_t b) { return a << (b & 31); }
uint32_t ShiftRight(uint32_t a, uint32_t b) { return a >> (b & 31); }

// ^ : exclusive or on numbers; otherwise the global __pow decides (as the 5.0 interpreter did).
int ExclusiveOr(lua_State* L) {
  uint32_t a, b;
  if (Operand(L, 1, a) && Operand(L, 2, b)) {
    lua_pushnumber(L, static_cast<lua_Number>(a ^ b));
    return 1;
  }
  lua_settop(L, 2);
  lua_pushliteral(L, "__pow");
  lua_rawget(L, LUA_GLOBALSINDEX);
  if (lua_type(L, -1) != LUA_TFUNCTION) return luaL_error(L, "'__pow' ('^' operator) is not a function");
  lua_insert(L, 1);
  lua_call(L, 2, 1);
  return 1;
}

// for k, v in t: a table as the iterator means next, t, nil (5.0); anything else passes through.
int ForIn(lua_State* L) {
  if (lua_type(L, 1) == LUA_TTABLE) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
  }
  lua_settop(L, 3);
  return 3;
}

void SetGlobalFunction(lua_State* L, const char* name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  lua_setfield(L, LUA_GLOBALSINDEX, name);
}

}  // namespace

void InstallBitwiseHelpers(lua_State* L) {
  SetGlobalFunction(L, "__band", &Binary<And>);
  SetGlobalFunction(L, "__bor", &Binary<Or>);
  SetGlobalFunction(L, "__shl", &Binary<ShiftLeft>);
  SetGlobalFunction(L, "__shr", &Binary<ShiftRight>);
  SetGlobalFunction(L, "__bxor", &ExclusiveOr);
  lua_getfield(L, LUA_GLOBALSINDEX, "next");
  lua_pushcclosure(L, &ForIn, 1);
  lua_setfield(L, LUA_GLOBALSINDEX, "__forin");
}

}  // namespace Lanternkit
