// The lexer of the engine's Lua dialect: Lua 5.0 tokens plus & | << >> continue and L"..." (and the
// Lua 5.1 forms [=[ ]=], % and #). Long strings and comments in the 5.0 [[ ]] form may nest; those that
// do are reported so that the translator can re-level them for Lua 5.1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternkit {

enum class TTok : uint8_t {
  Eof,
  Name,
  Number,
  String,      // short or long string
  WideString,  // L"..."
  // reserved words
  And, Break, Continue, Do, Else, Elseif, End, False, For, Function, If, In, Local, Nil, Not, Or, Repeat,
  Return, Then, True, Until, While,
  // symbols
  Plus, Minus, Star, Slash, Percent, Caret, Hash, Ampersand, Bar, ShiftLeft, ShiftRight,
  Equal, NotEqual, LessEqual, GreaterEqual, Less, Greater, Assign,
  LeftParen, RightParen, LeftBrace, RightBrace, LeftBracket, RightBracket,
  Semicolon, Colon, Comma, Dot, Concat, Dots,
  Other,  // any other character
};

struct TToken {
  TTok kind = TTok::Eof;
  uint32_t start = 0;  // byte offsets in the source
  uint32_t end = 0;
  int line = 1;  // line where the token ends (where Lua reports errors)
};

// A [[ ]] long string or comment whose brackets nest: [start, end) is the whole token, the body
// excludes the brackets.
struct TNestedLong {
  uint32_t start, end;
  uint32_t bodyStart, bodyEnd;
  bool comment;
};

class TDialectLexer {
 public:
  void Reset(std::string_view source);
  // Reads the next token; false on a lexical error (see Error()). After an error every call gives Eof.
  bool Next(TToken& token);
  const std::string& Error() const { return error_; }
  int Line() const { return line_; }
  std::string_view Source() const { return source_; }
  std::string_view Text(const TToken& token) const { return source_.substr(token.start, token.end - token.start); }
  const std::vector<TNestedLong>& NestedLongs() const { return nested_; }

  // Lua's display form of a token ("'end'", "<eof>", "char(7)").
  std::string Describe(const TToken& token) const;
  static const char* KindText(TTok kind);

 private:
  bool Fail(const char* message, uint32_t from, bool atEof);
  void Newline();
  bool ReadLong(int level, bool comment, uint32_t tokenStart);
  bool ReadString(char quote, uint32_t tokenStart);
  void ReadNumber();
  int LongLevel();  // at '[': the level of [==[, or -1

  std::string_view source_;
  const char* p_ = nullptr;
  const char* end_ = nullptr;
  int line_ = 1;
  bool failed_ = false;
  std::string error_;
  std::vector<TNestedLong> nested_;
};

}  // namespace Lanternkit
