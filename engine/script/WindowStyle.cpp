#include "engine/script/WindowStyle.h"

namespace Lanternkit {

namespace {

// A parent chain longer than this is taken to be a loop.
constexpr int kMaxStyleDepth = 64;

}  // namespace

lua_State* TWindowStyle::State() const { return table_ ? table_->GetState() : state_; }

bool TWindowStyle::PushLookup(lua_State* L, const char* key) const {
  lua_checkstack(L, 4);
  if (table_ && table_->Type() == LUA_TTABLE) {
    table_->PushOnto(L);
    LuaPushIndexed(L, -1, key);
    lua_remove(L, -2);
  } else {
    LuaPushIndexed(L, LUA_GLOBALSINDEX, key);
  }
  if (!lua_isnil(L, -1)) return true;
  lua_pop(L, 1);
  // The default styles: gCurrentDefaultStyle, then each style's parent.
  LuaPushIndexed(L, LUA_GLOBALSINDEX, "gCurrentDefaultStyle");
  for (int depth = 0; depth < kMaxStyleDepth && lua_type(L, -1) == LUA_TTABLE; ++depth) {
    LuaPushIndexed(L, -1, key);
    if (!lua_isnil(L, -1)) {
      lua_remove(L, -2);
      return true;
    }
    lua_pop(L, 1);
    LuaPushIndexed(L, -1, "parent");
    lua_remove(L, -2);
  }
  lua_pop(L, 1);
  return false;
}

double TWindowStyle::GetNumber(const char* key, double fallback) const {
  lua_State* L = State();
  if (!L || !PushLookup(L, key)) return fallback;
  double value = LuaToNumber(L, -1);
  lua_pop(L, 1);
  return value;
}

TString TWindowStyle::GetString(const char* key, const TString& fallback) const {
  lua_State* L = State();
  if (!L || !PushLookup(L, key)) return fallback;
  TString value = LuaToString(L, -1);
  lua_pop(L, 1);
  return value;
}

TColor TWindowStyle::GetColor(const char* key, const TColor& fallback) const {
  lua_State* L = State();
  if (!L || !PushLookup(L, key)) return fallback;
  TColor value = lua_type(L, -1) == LUA_TTABLE ? LuaToRawColor(L, -1) : fallback;
  lua_pop(L, 1);
  return value;
}

bool TWindowStyle::GetBool(const char* key, bool fallback) const {
  lua_State* L = State();
  if (!L || !PushLookup(L, key)) return fallback;
  bool value = LuaToBoolChecked(L, -1);
  lua_pop(L, 1);
  return value;
}

TLuaTable* TWindowStyle::GetTable(const char* key) const {
  lua_State* L = State();
  if (!L || !PushLookup(L, key)) return nullptr;
  if (lua_type(L, -1) == LUA_TTABLE) return new TLuaTable(L);
  lua_pop(L, 1);
  return nullptr;
}

TLuaFunction* TWindowStyle::GetFunction(const char* key) const {
  lua_State* L = State();
  if (!L || !PushLookup(L, key)) return nullptr;
  if (lua_type(L, -1) == LUA_TFUNCTION) return new TLuaFunction(L);
  lua_pop(L, 1);
  return nullptr;
}

}  // namespace Lanternkit
