// What a data script names: the whole string literals of a Lua file (concatenated pieces are left
// out, they are no names by themselves) with the key or function they are given to.
#pragma once

#include <string>
#include <vector>

namespace ScreenTests {

struct ScriptLiteral {
  std::string value;    // the decoded text
  std::string context;  // "label" for `label = "x"`, "GetString" for `GetString("x"`, else empty
  int line = 0;
};

struct ScriptScan {
  std::vector<ScriptLiteral> literals;
  std::string error;  // a lexical error, if any
};

ScriptScan ScanScript(const std::string& source);

// The text of a literal token as Lua reads it ('a\nb', "x", [[long]]).
std::string DecodeLuaString(const std::string& token);

}  // namespace ScreenTests
