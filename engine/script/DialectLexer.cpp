/*
 * Splits a script's text into tokens of the engine's Lua dialect, one token per call to
 * TDialectLexer::Next after Reset has pointed the lexer at a source. Next dispatches on the first
 * character and hands long brackets, quoted strings and numerals to the Read helpers, which
 * advance the shared cursor p_ and count lines through Newline. A lexical error goes through Fail,
 * which records a message and moves the cursor to the end, so every later call reports Eof and
 * returns false. Long brackets that nest in the [[ ]] way are collected in nested_ for the caller,
 * and LuaLex hands the token stream to scripts as a table.
 */
#include "engine/script/DialectLexer.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>

namespace Lanternkit {

namespace {

// Character classes in the C locale, as Lua's lexer sees them.
enum : uint8_t { kSpace = 1, kDigit = 2, kAlpha = 4, kNewline = 8 };

// A 256-entry class table built at compile time; bytes not set here, including every byte above
// 127, have no class and lex as Other outside strings and comments.
struct CharTable {
  uint8_t bits[256] = {};
  constexpr CharTable() {
    for (int c = 'a'; c <= 'z'; ++c) bits[c] |= kAlpha;
    for (int c = 'A'; c <= 'Z'; ++c) bits[c] |= kAlpha;
    bits[static_cast<int>('_')] |= kAlpha;
    for (int c = '0'; c <= '9'; ++c) bits[c] |= kDigit;
    for (char c : {' ', '\t', '\v', '\f'}) bits[static_cast<uint8_t>(c)] |= kSpace;
    bits[static_cast<int>('\n')] |= kNewline | kSpace;
    bits[static_cast<int>('\r')] |= kNewline | kSpace;
  }
};
constexpr CharTable kChars;

// Each classifier casts to uint8_t first, so a negative char (a byte above 127) still indexes the
// table in range.
inline bool IsAlpha(char c) { return kChars.bits[static_cast<uint8_t>(c)] & kAlpha; }
inline bool IsAlnum(char c) { return kChars.bits[static_cast<uint8_t>(c)] & (kAlpha | kDigit); }
inline bool IsDigit(char c) { return kChars.bits[static_cast<uint8_t>(c)] & kDigit; }
inline bool IsNewline(char c) { return c == '\n' || c == '\r'; }

struct Keyword {
  const char* text;
  TTok kind;
};

// Reserved words by length.
TTok LookupKeyword(const char* s, size_t n) {
  // Keywords are grouped by length so a name is compared only with words of its own size, e.g.
  // "until" (n = 5) scans just the k5 list.
  static const Keyword k2[] = {{"do", TTok::Do}, {"if", TTok::If}, {"in", TTok::In}, {"or", TTok::Or}};
  static const Keyword k3[] = {{"and", TTok::And}, {"end", TTok::End}, {"for", TTok::For}, {"nil", TTok::Nil},
                               {"not", TTok::Not}};
  static const Keyword k4[] = {{"else", TTok::Else}, {"then", TTok::Then}, {"true", TTok::True}};
  static const Keyword k5[] = {{"break", TTok::Break}, {"false", TTok::False}, {"local", TTok::Local},
                               {"until", TTok::Until}, {"while", TTok::While}};
  static const Keyword k6[] = {{"elseif", TTok::Elseif}, {"repeat", TTok::Repeat}, {"return", TTok::Return}};
  static const Keyword k8[] = {{"continue", TTok::Continue}, {"function", TTok::Function}};
  const Keyword* list = nullptr;
  size_t count = 0;
  switch (n) {
    case 2: list = k2, count = std::size(k2); break;
    case 3: list = k3, count = std::size(k3); break;
    case 4: list = k4, count = std::size(k4); break;
    case 5: list = k5, count = std::size(k5); break;
    case 6: list = k6, count = std::size(k6); break;
    case 8: list = k8, count = std::size(k8); break;
    // No reserved word has 1 or 7 letters, so those lengths, like any length not listed, stay a
    // Name.
    default: return TTok::Name;
  }
  for (size_t i = 0; i < count; ++i)
    if (list[i].text[0] == s[0] && std::memcmp(list[i].text, s, n) == 0) return list[i].kind;
  return TTok::Name;
}

}  // namespace

// Gives the text used in messages: the spelling of a keyword or symbol, an angle-bracketed class
// for tokens whose text varies, and "?" for Other or a value outside the enum.
const char* TDialectLexer::KindText(TTok kind) {
  switch (kind) {
    case TTok::Eof: return "<eof>";
    case TTok::Name: return "<name>";
    case TTok::Number: return "<number>";
    case TTok::String: return "<string>";
    case TTok::WideString: return "<wide string>";
    case TTok::And: return "and";
    case TTok::Break: return "break";
    case TTok::Continue: return "continue";
    case TTok::Do: return "do";
    case TTok::Else: return "else";
    case TTok::Elseif: return "elseif";
    case TTok::End: return "end";
    case TTok::False: return "false";
    case TTok::For: return "for";
    case TTok::Function: return "function";
    case TTok::If: return "if";
    case TTok::In: return "in";
    case TTok::Local: return "local";
    case TTok::Nil: return "nil";
    case TTok::Not: return "not";
    case TTok::Or: return "or";
    case TTok::Repeat: return "repeat";
    case TTok::Return: return "return";
    case TTok::Then: return "then";
    case TTok::True: return "true";
    case TTok::Until: return "until";
    case TTok::While: return "while";
    case TTok::Plus: return "+";
    case TTok::Minus: return "-";
    case TTok::Star: return "*";
    case TTok::Slash: return "/";
    case TTok::Percent: return "%";
    case TTok::Caret: return "^";
    case TTok::Hash: return "#";
    case TTok::Ampersand: return "&";
    case TTok::Bar: return "|";
    case TTok::ShiftLeft: return "<<";
    case TTok::ShiftRight: return ">>";
    case TTok::Equal: return "==";
    case TTok::NotEqual: return "~=";
    case TTok::LessEqual: return "<=";
    case TTok::GreaterEqual: return ">=";
    case TTok::Less: return "<";
    case TTok::Greater: return ">";
    case TTok::Assign: return "=";
    case TTok::LeftParen: return "(";
    case TTok::RightParen: return ")";
    case TTok::LeftBrace: return "{";
    case TTok::RightBrace: return "}";
    case TTok::LeftBracket: return "[";
    case TTok::RightBracket: return "]";
    case TTok::Semicolon: return ";";
    case TTok::Colon: return ":";
    case TTok::Comma: return ",";
    case TTok::Dot: return ".";
    case TTok::Concat: return "..";
    case TTok::Dots: return "...";
    case TTok::Other: return "?";
  }
  return "?";
}

std::string TDialectLexer::Describe(const TToken& token) const {
  // Text-bearing tokens are shown with at most 40 characters followed by "...", so a long string
  // in an error message stays short.
  constexpr size_t kLimit = 40;
  switch (token.kind) {
    case TTok::Eof:
      return "<eof>";
    case TTok::Name:
    case TTok::Number:
    case TTok::String:
    case TTok::WideString: {
      std::string_view text = Text(token);
      if (text.size() > kLimit) return std::string(text.substr(0, kLimit)) + "...";
      return std::string(text);
    }
    case TTok::Other: {
      // An Other token is one byte; control bytes and DEL are shown by number, e.g. a tab becomes
      // "char(9)", and anything else as the character itself. A start past the source falls back
      // to byte 0.
      unsigned char c = token.start < source_.size() ? static_cast<unsigned char>(source_[token.start]) : 0;
      char buffer[16];
      if (c < 32 || c == 127)
        std::snprintf(buffer, sizeof buffer, "char(%d)", c);
      else
        std::snprintf(buffer, sizeof buffer, "%c", c);
      return buffer;
    }
    default:
      return KindText(token.kind);
  }
}

// Must run before the first Next; it also drops the error and the nested-long records of a
// previous source, so one lexer can be reused for many texts.
void TDialectLexer::Reset(std::string_view source) {
  source_ = source;
  p_ = source.data();
  end_ = source.data() + source.size();
  line_ = 1;
  failed_ = false;
  error_.clear();
  nested_.clear();
}

// Builds "message near 'text'" from the source between from and the cursor, at most 40 bytes, or
// "<eof>" when the error is found at the end. It then parks the cursor at end_ so the next Next
// yields Eof, and returns false for callers to pass on.
bool TDialectLexer::Fail(const char* message, uint32_t from, bool atEof) {
  failed_ = true;
  error_ = message;
  error_ += " near '";
  if (atEof) {
    error_ += "<eof>";
  } else {
    size_t upTo = static_cast<size_t>(p_ - source_.data());
    std::string_view text = source_.substr(from, upTo > from ? upTo - from : 0);
    if (text.size() > 40) text = text.substr(0, 40);
    error_.append(text);
  }
  error_ += "'";
  p_ = end_;
  return false;
}

// At a newline character: counts "\n", "\r", "\n\r" and "\r\n" as one line, like Lua.
void TDialectLexer::Newline() {
  // Consumes one line end and a partner of the other kind: "\r\n" and "\n\r" count once, while
  // "\n\n" takes two calls and counts two lines.
  char first = *p_++;
  if (p_ < end_ && IsNewline(*p_) && *p_ != first) ++p_;
  ++line_;
}

// Examples: "[[" gives 0, "[==[" gives 2, and "[=x" or a lone "[" gives -1, which Next treats as a
// plain bracket.
int TDialectLexer::LongLevel() {
  // p_ at '['; returns the level when [=*[ follows, else -1 (p_ unchanged).
  const char* q = p_ + 1;
  int level = 0;
  while (q < end_ && *q == '=') ++q, ++level;
  return q < end_ && *q == '[' ? level : -1;
}

bool TDialectLexer::ReadLong(int level, bool comment, uint32_t tokenStart) {
  // p_ at the opening '['.
  p_ += level + 2;
  uint32_t bodyStart = static_cast<uint32_t>(p_ - source_.data());
  int depth = 0;  // 5.0 nesting of [[ ]] (level 0 only)
  bool nested = false;
  while (p_ < end_) {
    char c = *p_;
    // A ']' followed by a different number of '=' or by no second ']' does not close; the cursor
    // moves one byte and scanning goes on.
    if (c == ']') {
      const char* q = p_ + 1;
      int closing = 0;
      while (q < end_ && *q == '=') ++q, ++closing;
      if (closing == level && q < end_ && *q == ']') {
        // At level 0 a "]]" first closes an inner "[["; in "[[a [[b]] c]]" depth goes to 1 and
        // back to 0, and only the last "]]" ends the token.
        if (level == 0 && depth > 0) {
          --depth;
          p_ = q + 1;
          continue;
        }
        uint32_t bodyEnd = static_cast<uint32_t>(p_ - source_.data());
        p_ = q + 1;
        // Only tokens that actually held an inner "[[" are recorded, with offsets of the whole
        // token and of its body.
        if (nested)
          nested_.push_back({tokenStart, static_cast<uint32_t>(p_ - source_.data()), bodyStart, bodyEnd, comment});
        return true;
      }
      ++p_;
    } else if (c == '[' && level == 0 && p_ + 1 < end_ && p_[1] == '[') {
      ++depth;
      nested = true;
      p_ += 2;
    } else if (IsNewline(c)) {
      Newline();
    } else {
      ++p_;
    }
  }
  // Running out of input inside the bracket reports <eof> as the place.
  return Fail(comment ? "unfinished long comment" : "unfinished long string", tokenStart, true);
}

bool TDialectLexer::ReadString(char quote, uint32_t tokenStart) {
  // p_ just after the opening quote.
  while (p_ < end_) {
    char c = *p_;
    if (c == quote) {
      ++p_;
      return true;
    }
    // An unescaped line end ends the string in error, with the partial string as the quoted text.
    if (IsNewline(c)) return Fail("unfinished string", tokenStart, false);
    if (c == '\\') {
      // A backslash consumes exactly one following byte, so an escaped quote or backslash cannot
      // end the string; an escaped line end is allowed and counted as a line.
      ++p_;
      // A backslash as the last byte falls through to the unfinished-string error at the end.
      if (p_ >= end_) break;
      if (IsNewline(*p_))
        Newline();
      else
        ++p_;  // digits of \ddd are ordinary characters from here on
      continue;
    }
    ++p_;
  }
  return Fail("unfinished string", tokenStart, true);
}

void TDialectLexer::ReadNumber() {
  // Lua 5.1's reading: digits and dots, an exponent with its sign, then any letters, digits or '_'
  // (which Lua rejects as a malformed number when it compiles the text).
  while (p_ < end_ && (IsDigit(*p_) || *p_ == '.')) ++p_;
  // For example "1.5e-3" is read whole; a sign is taken only right after the exponent letter.
  if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
    ++p_;
    if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
  }
  while (p_ < end_ && IsAlnum(*p_)) ++p_;
}

bool TDialectLexer::Next(TToken& token) {
  const char* base = source_.data();
  for (;;) {
    // At the end Eof is returned again on every call; the result is false once an error has been
    // recorded, which is how a failure reaches the caller.
    if (p_ >= end_) {
      token.kind = TTok::Eof;
      token.start = token.end = static_cast<uint32_t>(source_.size());
      token.line = line_;
      return !failed_;
    }
    char c = *p_;
    // Set on each pass, so after skipped blanks and comments start holds the offset of the real
    // token.
    uint32_t start = static_cast<uint32_t>(p_ - base);
    token.start = start;
    switch (c) {
      case '\n':
      case '\r':
        Newline();
        continue;
      case ' ':
      case '\t':
      case '\v':
      case '\f':
        ++p_;
        continue;
      case '-':
        // "--" starts a comment; "--[" with a long bracket is a long comment, and anything else
        // runs to the end of the line, leaving the line end for the next pass to count.
        if (p_ + 1 < end_ && p_[1] == '-') {
          p_ += 2;
          if (p_ < end_ && *p_ == '[') {
            int level = LongLevel();
            if (level >= 0) {
              // On a failed read the cursor is already at the end, so the recursive call only
              // produces the final Eof with false.
              if (!ReadLong(level, true, start)) return Next(token);
              continue;
            }
          }
          while (p_ < end_ && !IsNewline(*p_)) ++p_;
          continue;
        }
        ++p_;
        token.kind = TTok::Minus;
        break;
      case '[': {
        int level = LongLevel();
        if (level >= 0) {
          if (!ReadLong(level, false, start)) return Next(token);
          token.kind = TTok::String;
          break;
        }
        ++p_;
        token.kind = TTok::LeftBracket;
        break;
      }
      case '=':
        ++p_;
        if (p_ < end_ && *p_ == '=') ++p_, token.kind = TTok::Equal;
        else token.kind = TTok::Assign;
        break;
      case '<':
        ++p_;
        if (p_ < end_ && *p_ == '=') ++p_, token.kind = TTok::LessEqual;
        else if (p_ < end_ && *p_ == '<') ++p_, token.kind = TTok::ShiftLeft;
        else token.kind = TTok::Less;
        break;
      case '>':
        ++p_;
        if (p_ < end_ && *p_ == '=') ++p_, token.kind = TTok::GreaterEqual;
        else if (p_ < end_ && *p_ == '>') ++p_, token.kind = TTok::ShiftRight;
        else token.kind = TTok::Greater;
        break;
      case '~':
        ++p_;
        if (p_ < end_ && *p_ == '=') ++p_, token.kind = TTok::NotEqual;
        else token.kind = TTok::Other;
        break;
      case '"':
      case '\'':
        ++p_;
        if (!ReadString(c, start)) return Next(token);
        token.kind = TTok::String;
        break;
      case '.':
        // Dots are read greedily: "..." before "..", and ".." before a numeral such as ".5".
        if (p_ + 1 < end_ && p_[1] == '.') {
          if (p_ + 2 < end_ && p_[2] == '.') p_ += 3, token.kind = TTok::Dots;
          else p_ += 2, token.kind = TTok::Concat;
        } else if (p_ + 1 < end_ && IsDigit(p_[1])) {
          ReadNumber();
          token.kind = TTok::Number;
        } else {
          ++p_;
          token.kind = TTok::Dot;
        }
        break;
      case '+': ++p_; token.kind = TTok::Plus; break;
      case '*': ++p_; token.kind = TTok::Star; break;
      case '/': ++p_; token.kind = TTok::Slash; break;
      case '%': ++p_; token.kind = TTok::Percent; break;
      case '^': ++p_; token.kind = TTok::Caret; break;
      case '#': ++p_; token.kind = TTok::Hash; break;
      case '&': ++p_; token.kind = TTok::Ampersand; break;
      case '|': ++p_; token.kind = TTok::Bar; break;
      case '(': ++p_; token.kind = TTok::LeftParen; break;
      case ')': ++p_; token.kind = TTok::RightParen; break;
      case '{': ++p_; token.kind = TTok::LeftBrace; break;
      case '}': ++p_; token.kind = TTok::RightBrace; break;
      case ']': ++p_; token.kind = TTok::RightBracket; break;
      case ';': ++p_; token.kind = TTok::Semicolon; break;
      case ':': ++p_; token.kind = TTok::Colon; break;
      case ',': ++p_; token.kind = TTok::Comma; break;
      default:
        if (IsAlpha(c)) {
          const char* s = p_;
          do ++p_;
          while (p_ < end_ && IsAlnum(*p_));
          size_t n = static_cast<size_t>(p_ - s);
          // Only a name that is exactly "L" immediately followed by '"' starts a wide string; "L
          // 'x'" or "Lx" stay names.
          if (n == 1 && c == 'L' && p_ < end_ && *p_ == '"') {
            ++p_;
            if (!ReadString('"', start)) return Next(token);
            token.kind = TTok::WideString;
          } else {
            // Names outside 2..8 characters cannot be reserved words and skip the lookup.
            token.kind = n >= 2 && n <= 8 ? LookupKeyword(s, n) : TTok::Name;
          }
        } else if (IsDigit(c)) {
          ReadNumber();
          token.kind = TTok::Number;
        } else {
          ++p_;
          token.kind = TTok::Other;
        }
        break;
    }
    // The line recorded is the one the cursor is on after the token, so a multi-line long string
    // reports its last line.
    token.end = static_cast<uint32_t>(p_ - base);
    token.line = line_;
    return true;
  }
}

// string.lualex(source): the tokens of a source text as a list of {kind, text, line}; nil and the error
// message for text that does not lex.
int LuaLex(lua_State* L) {
  size_t size = 0;
  // luaL_checklstring raises a Lua error for a non-string argument before the lexer is touched.
  const char* text = luaL_checklstring(L, 1, &size);
  // Static, so that a Lua error raised below leaves no C++ object behind in this frame.
  static TDialectLexer lexer;
  lexer.Reset(std::string_view(text, size));
  lua_newtable(L);
  TToken token;
  int index = 0;
  // Stops at Eof or at the first error; tokens read before an error are put in the table but are
  // not returned.
  while (lexer.Next(token) && token.kind != TTok::Eof) {
    // Each pass needs room for the token table and one field value above the result table.
    luaL_checkstack(L, 4, "too many tokens");
    lua_createtable(L, 0, 3);
    lua_pushstring(L, TDialectLexer::KindText(token.kind));
    lua_setfield(L, -2, "kind");
    lua_pushlstring(L, text + token.start, token.end - token.start);
    lua_setfield(L, -2, "text");
    lua_pushnumber(L, token.line);
    lua_setfield(L, -2, "line");
    lua_rawseti(L, -2, ++index);
  }
  // On error the result table stays below nil and the message; returning 2 hands back only those
  // two values.
  if (lexer.Error().empty()) return 1;
  lua_pushnil(L);
  lua_pushlstring(L, lexer.Error().data(), lexer.Error().size());
  return 2;
}

}  // namespace Lanternkit
