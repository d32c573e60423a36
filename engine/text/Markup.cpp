/*
 * Parses inline markup tags. ReadTag normalises the tag text (spaces outside quotes removed,
 * letters lower-cased except in values), RecogniseTag matches that text by prefix, and the
 * attribute helpers pull quoted values and colours out of it.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/NumberText.h"

namespace Lanternkit {

bool ReadTag(std::string_view text, size_t pos, TMarkupTag& tag) {
  // The first '>' after the '<' ends the tag, even one inside quotes.
  size_t close = text.find('>', pos + 1);
  if (close == std::string_view::npos) return false;
  tag.text.clear();
  char quote = 0;
  bool keepCase = false;
  // The '>' itself is copied too. Text past 128 characters is dropped, but end still points past
  // the '>'.
  for (size_t i = pos + 1; i <= close && tag.text.size() < TMarkupTag::kMaxTagText; ++i) {
    char c = text[i];
    // A space ends the case-keeping stretch, inside quotes too.
    if (c == ' ') keepCase = false;
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ' ') {
      continue;
    }
    if (c == '=') keepCase = true;
    if (!keepCase && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // For example, <Font Size='20'> becomes "fontsize='20'>".
    tag.text.push_back(c);
  }
  tag.end = close + 1;
  tag.kind = RecogniseTag(tag.text);
  return true;
}

TTagKind RecogniseTag(std::string_view t) {
  static const struct {
    const char* name;
    TTagKind kind;
  } kNames[] = {
      {"br", TTagKind::Break},          {"/p", TTagKind::ParagraphEnd},   {"a", TTagKind::Link},
      {"/a", TTagKind::LinkEnd},        {"b", TTagKind::Bold},            {"/b", TTagKind::BoldEnd},
      {"i", TTagKind::Italic},          {"/i", TTagKind::ItalicEnd},      {"u", TTagKind::Underline},
      {"/u", TTagKind::UnderlineEnd},   {"cursor", TTagKind::Cursor},     {"center", TTagKind::Center},
      {"left", TTagKind::Left},         {"right", TTagKind::Right},       {"/center", TTagKind::CenterEnd},
      {"/left", TTagKind::LeftEnd},     {"/right", TTagKind::RightEnd},   {"font", TTagKind::Font},
      {"/font", TTagKind::FontEnd},     {"outline", TTagKind::Outline},   {"/outline", TTagKind::OutlineEnd},
      {"tab", TTagKind::Tab},
  };
  // Matching is by prefix in table order, so "br" must come before "b" to avoid being read as
  // Bold. "ahref=..." is a Link and "fontsize=..." a Font.
  for (const auto& entry : kNames)
    if (t.substr(0, std::strlen(entry.name)) == entry.name) return entry.kind;
  return TTagKind::Unknown;
}

bool FindAttribute(std::string_view tagText, std::string_view name, std::string& value) {
  // This is a plain substring search, so the first occurrence wins, even inside another name or
  // value. For "fontsize='20'color='#ff0000'>" and "color", the value is "#ff0000".
  size_t at = tagText.find(name);
  if (at == std::string_view::npos) return false;
  size_t open = tagText.find_first_of("\"'", at + name.size());
  if (open == std::string_view::npos) return false;
  size_t close = tagText.find(tagText[open], open + 1);
  if (close == std::string_view::npos) return false;
  value.assign(tagText.substr(open + 1, close - open - 1));
  return true;
}

bool FindIntAttribute(std::string_view tagText, std::string_view name, int& value) {
  std::string text;
  if (!FindAttribute(tagText, name, text)) return false;
  // The result is limited to plus or minus one million.
  value = std::clamp(TextToInt(text.c_str()), -1000000, 1000000);
  return true;
}

bool ParseColor(std::string_view value, bool allowAlpha, TColor& color) {
  if (!value.empty() && value[0] == '#') value.remove_prefix(1);
  size_t digits = 0;
  // strchr also matches the string's terminator, so the final check stops an embedded '\0' from
  // counting as a digit. At most 8 digits are counted.
  while (digits < value.size() && digits < 8 && std::strchr("0123456789abcdefABCDEF", value[digits]) && value[digits])
    ++digits;
  // Seven digits read as RRGGBB with full alpha.
  if (digits < 6) return false;
  auto channel = [&](size_t i) {
    return static_cast<float>(std::strtoul(std::string(value.substr(i, 2)).c_str(), nullptr, 16)) / 255.0f;
  };
  // For example, "#FF000080" with allowAlpha gives (1, 0, 0, 128/255, about 0.502).
  color = {channel(0), channel(2), channel(4), allowAlpha && digits == 8 ? channel(6) : 1.0f};
  return true;
}

}  // namespace Lanternkit
