// TWindowStyle: reads keys from a style table, falling back to the chain of default styles that starts
// at the global gCurrentDefaultStyle and follows each style's `parent`.
#pragma once

#include "engine/script/LuaValue.h"

namespace Lanternkit {

class TWindowStyle {
 public:
  // The table is not owned. A null table, or one that wraps no table, reads globals instead; `state`
  // is needed only when the table is null.
  explicit TWindowStyle(TLuaTable* table, lua_State* state = nullptr) : table_(table), state_(state) {}
  virtual ~TWindowStyle() = default;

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

  TLuaTable* Table() const { return table_; }

 private:
  // Pushes the value found for `key` and returns true, or pushes nothing and returns false.
  bool PushLookup(lua_State* L, const char* key) const;
  lua_State* State() const;

  TLuaTable* table_;
  lua_State* state_;
};

}  // namespace Lanternkit
