// Source-to-source translation of the engine's Lua dialect into plain Lua 5.1 source.
//
// The dialect is Lua 5.0 with: bitwise & | << >> and ^ as exclusive or (calls of __band, __bor, __shl,
// __shr, __bxor), `continue`, `break N` / `continue N` (lowered to flags and wrapper loops), table size
// hints { &H &A ... } (dropped), wide strings L"..." (__wstr("...")), generic for over a table
// (__forin), and nested [[ ]] long strings and comments (re-levelled). Every token stays on its
// original line, so Lua's messages name the right line. Names starting with "__lk" are reserved for
// the lowering.
#pragma once

#include <string>
#include <string_view>

namespace Lanternkit {

class TDialectTranslator {
 public:
  TDialectTranslator();
  ~TDialectTranslator();
  TDialectTranslator(const TDialectTranslator&) = delete;
  TDialectTranslator& operator=(const TDialectTranslator&) = delete;

  // Translates `source`. On success returns true; `changed` tells whether `out` holds a translation
  // (false: the source is valid Lua 5.1 as it stands and `out` is left alone). On failure returns false
  // and Error() holds a Lua-style message "<chunk id>:<line>: <message> near '<token>'".
  bool Translate(std::string_view source, std::string_view chunkName, std::string& out, bool& changed);
  const std::string& Error() const { return error_; }

 private:
  class Parser;
  std::string error_;
  Parser* parser_;
};

}  // namespace Lanternkit
