/*
 * Splits the buffer into tokens. Next skips white space and returns one markup byte, a quoted
 * string, or a run up to the next space or markup byte. Run builds the token's text, padding a
 * cut-off UTF-8 sequence and calling ReplaceEntities when an ampersand was seen. A token's text is
 * a view either into the input or into scratch_, which is why it lasts only until the next call.
 */
#include "engine/xml/XmlTokenizer.h"

#include <array>

namespace Lanternkit {

namespace {

enum CharClass : unsigned char { kPlain = 0, kSpace = 1, kMarkup = 2, kQuote = 3, kAmpersand = 4, kLead = 5 };

constexpr std::array<unsigned char, 256> MakeClasses() {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) classes[c] = kSpace;
  for (unsigned char c : {'<', '>', '='}) classes[c] = kMarkup;
  classes['"'] = kQuote;
  classes['&'] = kAmpersand;
  // Bytes from 0xC0 up are UTF-8 lead bytes; their continuation bytes are taken with them, even
  // when those bytes would otherwise be space or markup.
  for (int c = 0xC0; c < 256; ++c) classes[c] = kLead;
  return classes;
}
constexpr auto kClasses = MakeClasses();

// Continuation bytes that follow a lead byte.
inline size_t TrailCount(unsigned char lead) { return lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0; }

// Length of the entity at the start of text and its byte, or 0 when there is none.
size_t MatchEntity(std::string_view text, char& byte) {
  if (text.size() < 3 || text[0] != '&') return 0;
  if (text[1] == '#') {
    size_t i = 2;
    unsigned value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = (value * 10 + (text[i++] - '0')) & 0xff;
    if (i == 2 || i >= text.size() || text[i] != ';') return 0;
    byte = static_cast<char>(value);
    return i + 1;
  }
  static constexpr struct {
    std::string_view name;
    char byte;
  } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& entity : kNamed) {
    if (text.substr(0, entity.name.size()) == entity.name) {
      byte = entity.byte;
      return entity.name.size();
    }
  }
  return 0;
}

}  // namespace

std::string_view TXmlTokenizer::ReplaceEntities(std::string_view raw, bool* escaped) {
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size();) {
    char byte;
    size_t length = raw[i] == '&' ? MatchEntity(raw.substr(i), byte) : 0;
    if (length) {
      // Only an entity at the very start marks the token escaped: "&lt;" alone is never markup,
      // while "a&lt;" is not flagged.
      if (i == 0) *escaped = true;
      out.push_back(byte);
      i += length;
    } else {
      out.push_back(raw[i++]);
    }
  }
  scratch_ = std::move(out);
  return scratch_;
}

// The token is text_[start, stop) followed by `missing` continuation bytes that read as 255.
std::string_view TXmlTokenizer::Run(size_t start, size_t stop, size_t missing, bool hasEntity, bool* escaped) {
  std::string_view raw = text_.substr(start, stop - start);
  if (missing) {
    std::string padded(raw);
    padded.append(missing, '\xff');
    scratch_ = std::move(padded);
    raw = scratch_;
    if (hasEntity) {
      // ReplaceEntities overwrites scratch_, which raw points into, so it is given a separate
      // copy.
      std::string copy(raw);
      return ReplaceEntities(copy, escaped);
    }
    return raw;
  }
  return hasEntity ? ReplaceEntities(raw, escaped) : raw;
}

TXmlToken TXmlTokenizer::Next() {
  TXmlToken token;
  const size_t size = text_.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
  size_t i = position_;
  while (i < size && kClasses[bytes[i]] == kSpace) ++i;
  if (i >= size) {
    position_ = size;
    token.end = true;
    return token;
  }

  unsigned char first = bytes[i];
  if (kClasses[first] == kMarkup) {
    token.text = text_.substr(i, 1);
    position_ = i + 1;
    return token;
  }

  bool hasEntity = false;
  size_t missing = 0;
  if (first == '"') {
    token.quoted = true;
    size_t start = ++i;
    while (i < size) {
      unsigned char c = bytes[i];
      if (c == '"') break;
      if (c == '&') hasEntity = true;
      size_t step = 1 + TrailCount(c);
      // For a lone 0xE2 as the last byte, step is 3 but only one byte is left, so missing becomes
      // 2 and the token ends with two 0xFF bytes.
      if (step > size - i) {
        missing = step - (size - i);
        step = size - i;
      }
      i += step;
    }
    size_t stop = i;
    // An unterminated quote takes the rest of the input as its text.
    position_ = i < size ? i + 1 : size;
    token.text = Run(start, stop, missing, hasEntity, &token.escaped);
    return token;
  }

  size_t start = i;
  size_t lastChar = i;
  while (i < size) {
    unsigned char c = bytes[i];
    unsigned char kind = kClasses[c];
    // A '"' in the middle of a run does not end it, so only a token that starts with a quote is
    // read as quoted.
    if (kind == kSpace || kind == kMarkup) break;
    if (kind == kAmpersand) hasEntity = true;
    lastChar = i;
    size_t step = 1 + TrailCount(c);
    if (step > size - i) {
      missing = step - (size - i);
      step = size - i;
    }
    i += step;
  }
  // "a/>" reads as "a", "/", ">": the slash before a closing ">" is its own token.
  if (i < size && bytes[i] == '>' && i - start > 1 && bytes[lastChar] == '/' && lastChar == i - 1) --i;
  position_ = i;
  token.text = Run(start, i, missing, hasEntity, &token.escaped);
  return token;
}

}  // namespace Lanternkit
