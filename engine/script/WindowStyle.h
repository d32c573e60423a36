// TWindowStyle: reads keys from a style table, falling back to the chain of default styles that starts
// at the global gCurrentDefaultStyle and follows each style's `parent`.
//
// Native code that makes a part from a few values of its own reads them through a style too, so that
// the part takes its other keys from the default styles as a script table would:
//   bitmap->Init(style.OfTexts({{"image", name}}));          // as if from the table { image = name }
//   object->Init(TWindowStyle(table).WithTexts({{"typename", type}}).WithDefaultStyle(looks));
#pragma once

#include "engine/script/LuaValue.h"

namespace Lanternkit {

class TWindowStyle {
 public:
  // The table is not owned. A null table, or one that wraps no table, reads globals instead; `state`
  // is needed only when the table is null.
  explicit TWindowStyle(TLuaTable* table, lua_State* state = nullptr) : table_(table), state_(state) {}
  virtual ~TWindowStyle() = default;
  TWindowStyle(const TWindowStyle&) = default;
  TWindowStyle& operator=(const TWindowStyle&) = default;

  // The same style with `texts` answering their keys first, as strings of a script table would. (A
  // style without a script state reads them with GetString only.)
  TWindowStyle WithTexts(TTextFields texts) const;
  // A style of `texts` alone (no table, no globals) over the same default styles.
  TWindowStyle OfTexts(TTextFields texts) const;
  // The same style whose default styles start at `style` (not owned; none when null) instead of
  // gCurrentDefaultStyle.
  TWindowStyle WithDefaultStyle(const TLuaTable* style) const;

  // Number conversion.
  double GetNumber(const char* key, double fallback) const;
  // String conversion (empty for values that are neither strings nor numbers).
  TString GetString(const char* key, const TString& fallback) const;
  // Raw entries 1..4 with the number conversion, 0 when missing; a found value that is no table gives
  // the default.
  TColor GetColor(const char* key, const TColor& fallback) const;
  // The PopBool rule: numbers are true when not 0; strings and other types are false (with a log line).
  bool GetBool(const char* key, bool fallback) const;
  // New wrappers or null.
  TLuaTable* GetTable(const char* key) const;
  TLuaFunction* GetFunction(const char* key) const;

 private:
  enum class Defaults { Global, Given };

  // Pushes the value found for `key` and returns true, or pushes nothing and returns false.
  bool PushLookup(lua_State* L, const char* key) const;
  // The text given for `key`, or null.
  const TString* FindText(const char* key) const;
  lua_State* State() const;

  TLuaTable* table_;
  lua_State* state_;
  bool readsGlobals_ = true;  // a missing table reads globals
  TTextFields texts_;
  Defaults defaults_ = Defaults::Global;
  const TLuaTable* defaultStyle_ = nullptr;
};

}  // namespace Lanternkit
