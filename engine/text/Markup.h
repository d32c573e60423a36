// The inline markup of text: "<b>", "<font size='20' color='#FF000080'>", "<br pad='4'>", ...
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Types.h"

namespace Lanternkit {

enum class TTagKind {
  Unknown,
  Break,
  ParagraphEnd,
  Link,
  LinkEnd,
  Bold,
  BoldEnd,
  Italic,
  ItalicEnd,
  Underline,
  UnderlineEnd,
  Cursor,
  Center,
  Left,
  Right,
  CenterEnd,
  LeftEnd,
  RightEnd,
  Font,
  FontEnd,
  Outline,
  OutlineEnd,
  Tab,
};

struct TMarkupTag {
  static constexpr size_t kMaxTagText = 128;
  TTagKind kind = TTagKind::Unknown;
  // What follows "<" up to and including ">": spaces outside quotes dropped, lower case except in
  // values (from "=" to the next space), at most 128 characters.
  std::string text;
  size_t end = 0;  // index just after the ">"
};

// Reads the tag that starts at text[pos] ("<"). False when no ">" follows: the "<" is then text.
bool ReadTag(std::string_view text, size_t pos, TMarkupTag& tag);

// The tag kind: the first known name that the tag text starts with, in a fixed order.
TTagKind RecogniseTag(std::string_view tagText);

// The text between the next pair of quotes (double or single) after the attribute's name.
bool FindAttribute(std::string_view tagText, std::string_view name, std::string& value);
bool FindIntAttribute(std::string_view tagText, std::string_view name, int& value);

// Hexadecimal colour with an optional "#": RRGGBB with alpha 255, or with allowAlpha also RRGGBBAA.
bool ParseColor(std::string_view value, bool allowAlpha, TColor& color);

}  // namespace Lanternkit
