/*
 * Pulls the standalone string literals out of Lua source for tests that check what a data script
 * names. ScanScript lexes all tokens up to Eof and keeps any lexer error. It then skips each
 * String token that has `..` on either side, decodes the rest with DecodeLuaString, and records
 * the line. When the literal follows `name =` or `name(`, that name is recorded as its context.
 */
#include "tests/sunreef/states/ScriptReferences.h"

#include <cctype>

#include "engine/script/DialectLexer.h"

namespace ScreenTests {

using Lanternkit::TDialectLexer;
using Lanternkit::TTok;
using Lanternkit::TToken;

std::string DecodeLuaString(const std::string& token) {
  // A long bracket: level is the distance to the second '['; for "[==[x]==]" that '[' is at index
  // 3, so level is 2 and the body is the 1 character from index 4. A newline right after the
  // opening bracket is dropped, as Lua drops it.
  if (token.size() >= 2 && token[0] == '[') {
    size_t open = token.find('[', 1);
    size_t level = open == std::string::npos ? 0 : open - 1;
    std::string body = token.substr(level + 2, token.size() - 2 * (level + 2));
    if (!body.empty() && body[0] == '\n') body.erase(0, 1);
    return body;
  }
  std::string out;
  if (token.size() < 2) return out;
  // Quoted form: the first and last characters are skipped. A backslash just before the closing
  // quote has no escape to read and is kept as it is.
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    char c = token[i];
    if (c != '\\' || i + 2 >= token.size()) {
      out += c;
      continue;
    }
    char e = token[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      default:
        // Decimal escape of up to three digits. For 'a\65b', i starts on '6', the loop reads 6 and
        // 5 and stops on 'b', and --i steps back so the for loop's ++i lands on 'b'. The i + 1
        // bound keeps the closing quote from being read as a digit.
        if (std::isdigit(static_cast<unsigned char>(e))) {
          int value = 0, digits = 0;
          while (digits < 3 && i + 1 < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) {
            value = value * 10 + (token[i] - '0');
            ++i;
            ++digits;
          }
          --i;
          out += static_cast<char>(value);
        } else {
          // Any other escaped character is output as itself, so \\, \" and \' give the character
          // after the backslash.
          out += e;
        }
    }
  }
  return out;
}

ScriptScan ScanScript(const std::string& source) {
  ScriptScan scan;
  TDialectLexer lexer;
  lexer.Reset(source);
  std::vector<TToken> tokens;
  TToken token;
  while (lexer.Next(token) && token.kind != TTok::Eof) tokens.push_back(token);
  if (!lexer.Error().empty()) scan.error = lexer.Error();
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TTok::String) continue;
    // A piece joined with `..` on either side is part of a built string, not a name, so it is left
    // out.
    bool joinedBefore = i > 0 && tokens[i - 1].kind == TTok::Concat;
    bool joinedAfter = i + 1 < tokens.size() && tokens[i + 1].kind == TTok::Concat;
    if (joinedBefore || joinedAfter) continue;
    ScriptLiteral literal;
    literal.value = DecodeLuaString(std::string(lexer.Text(tokens[i])));
    literal.line = tokens[i].line;
    // Context comes only from the two tokens just before the literal, a name followed by `=` or
    // `(`; any other form leaves the context empty.
    if (i >= 2 && tokens[i - 1].kind == TTok::Assign && tokens[i - 2].kind == TTok::Name)
      literal.context = std::string(lexer.Text(tokens[i - 2]));
    else if (i >= 2 && tokens[i - 1].kind == TTok::LeftParen && tokens[i - 2].kind == TTok::Name)
      literal.context = std::string(lexer.Text(tokens[i - 2]));
    scan.literals.push_back(std::move(literal));
  }
  return scan;
}

}  // namespace ScreenTests
