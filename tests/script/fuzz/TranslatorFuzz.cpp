// Fuzz harness for the dialect translator and the load gate: any input must either translate, keeping
// every line, or be refused with a message; valid Lua 5.1 text without dialect names must translate.
#include <lua.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/script/DialectTranslator.h"
#include "engine/script/ScriptLoader.h"

namespace {

void Require(bool condition, const char* what, std::string_view input) {
  if (condition) return;
  std::fprintf(stderr, "translator fuzz: %s\ninput (%zu bytes): %.*s\n", what, input.size(),
               static_cast<int>(std::min<size_t>(input.size(), 2000)), input.data());
  std::abort();
}

size_t Count(std::string_view text, char c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); }

// Line ends as Lua's lexer counts them: CR, LF, CR LF and LF CR are one each.
size_t LuaLineEnds(std::string_view text) {
  size_t ends = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) ++i;
    ++ends;
  }
  return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  std::string_view source(reinterpret_cast<const char*>(data), size);
  static Lanternkit::TDialectTranslator translator;
  std::string out;
  bool changed = false;
  bool translated = translator.Translate(source, "=fuzz", out, changed);
  std::string_view text = changed ? std::string_view(out) : source;
  if (translated) {
    Require(Count(text, '\n') == Count(source, '\n') && Count(text, '\r') == Count(source, '\r') &&
                LuaLineEnds(text) == LuaLineEnds(source),
            "translation moved lines", source);
  } else {
    Require(!translator.Error().empty(), "refused without a message", source);
  }

  lua_State* L = luaL_newstate();
  bool plainLoads = size == 0 || data[0] != LUA_SIGNATURE[0]
                        ? luaL_loadbuffer(L, source.data(), source.size(), "=fuzz") == 0
                        : false;
  lua_settop(L, 0);
  // Dialect names aside, what Lua 5.1 compiles must translate. NUL bytes are left out: Lua 5.1's lexer
  // takes a NUL after a numeral for an exponent mark (strchr finds the terminator), the translator
  // refuses NUL.
  if (plainLoads && source.find("continue") == std::string_view::npos && source.find("L\"") == std::string_view::npos &&
      source.find('\0') == std::string_view::npos)
    Require(translated, "valid Lua 5.1 refused", source);
  // The whole gate: translation, then Lua's compiler on the result.
  int status = Lanternkit::LoadScriptBuffer(L, source.data(), source.size(), "=fuzz");
  Require(status == 0 ? lua_isfunction(L, -1) : lua_isstring(L, -1) != 0, "gate left no function or message",
          source);
  if (status == 0) Require(translated, "gate loaded what the translator refused", source);
  lua_close(L);
  return 0;
}
