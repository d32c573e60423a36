/*
 * Reads style keys for native parts from three places in turn: the texts given by native code,
 * then either a script table or the globals, then the chain of default styles. WithTexts, OfTexts
 * and WithDefaultStyle return altered copies, so one style can be reused with other texts or
 * defaults. Each getter takes its Lua state from State() and calls PushLookup, which leaves
 * exactly one value on the stack when it succeeds. The getter then converts that value and pops
 * it.
 */
#include "engine/script/WindowStyle.h"

#include <utility>

namespace Lanternkit {

namespace {

// A parent chain longer than this is taken to be a loop.
constexpr int kMaxStyleDepth = 64;

}  // namespace

TWindowStyle TWindowStyle::WithTexts(TTextFields texts) const {
  TWindowStyle style(*this);
  // New texts go in front, and FindText returns the first match, so they shadow texts given
  // earlier.
  style.texts_.insert(style.texts_.begin(), std::make_move_iterator(texts.begin()),
                      std::make_move_iterator(texts.end()));
  return style;
}

TWindowStyle TWindowStyle::OfTexts(TTextFields texts) const {
  TWindowStyle style(*this);
  // The state is captured before the table is dropped, so the default chain can still be read.
  style.state_ = State();
  style.table_ = nullptr;
  style.readsGlobals_ = false;
  style.texts_ = std::move(texts);
  return style;
}

TWindowStyle TWindowStyle::WithDefaultStyle(const TLuaTable* defaultStyle) const {
  TWindowStyle style(*this);
  style.defaults_ = Defaults::Given;
  style.defaultStyle_ = defaultStyle;
  return style;
}

lua_State* TWindowStyle::State() const { return table_ ? table_->GetState() : state_; }

const TString* TWindowStyle::FindText(const char* key) const {
  for (const auto& [name, text] : texts_)
    if (name == key) return &text;
  return nullptr;
}

bool TWindowStyle::PushLookup(lua_State* L, const char* key) const {
  lua_checkstack(L, 4);
  // Texts answer before the table or the globals.
  if (const TString* text = FindText(key)) {
    LuaPush(L, *text);
    return true;
  }
  // A table wrapper holding some other type counts as no table, and lookup falls back to the
  // globals when readsGlobals_ is set.
  if (table_ && table_->Type() == LUA_TTABLE) {
    table_->PushOnto(L);
    LuaPushIndexed(L, -1, key);
    lua_remove(L, -2);
  } else if (readsGlobals_) {
    LuaPushIndexed(L, LUA_GLOBALSINDEX, key);
  } else {
    lua_pushnil(L);
  }
  if (!lua_isnil(L, -1)) return true;
  lua_pop(L, 1);
  // The default styles: gCurrentDefaultStyle (or the given one), then each style's parent.
  if (defaults_ == Defaults::Global)
    LuaPushIndexed(L, LUA_GLOBALSINDEX, "gCurrentDefaultStyle");
  else if (defaultStyle_)
    defaultStyle_->PushOnto(L);
  else
    return false;
  // Walks at most kMaxStyleDepth styles and stops at the first that is not a table. Each miss
  // replaces the current style with its parent.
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
  // Pops the last non-table value so that nothing is left on failure.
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
  if (!L) {
    const TString* text = FindText(key);
    // Without a state, only the texts can answer.
    return text ? *text : fallback;
  }
  if (!PushLookup(L, key)) return fallback;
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
  // The found table is still on top when the wrapper is built from L.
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
