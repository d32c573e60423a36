// Splits XML text into the reader's tokens: "<", ">", "=", quoted strings and runs of other
// characters. Characters are UTF-8 sequences taken whole (a lead byte brings its continuation bytes
// whatever they are; a missing one reads as 255). Entities are replaced inside tokens.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Lanternkit {

struct TXmlToken {
  std::string_view text;  // valid until the next token is read
  bool quoted = false;
  bool escaped = false;   // the token starts with an entity
  bool end = false;       // no token: the input is used up

  // "<", ">", "=", "/", "?" count as markup only when they were written plainly.
  bool Is(char markup) const { return !quoted && !escaped && text.size() == 1 && text[0] == markup; }
};

class TXmlTokenizer {
 public:
  explicit TXmlTokenizer(std::string_view text, size_t position = 0) : text_(text), position_(position) {}

  TXmlToken Next();
  size_t Position() const { return position_; }

 private:
  std::string_view Run(size_t start, size_t stop, size_t missing, bool hasEntity, bool* escaped);
  // Replaces the entities of the token; sets *escaped when one stands at its start.
  std::string_view ReplaceEntities(std::string_view raw, bool* escaped);

  std::string_view text_;
  size_t position_;
  std::string scratch_;
};

}  // namespace Lanternkit
