// Tag reading: collection rules, recognition order, attributes and colours.
#include <gtest/gtest.h>

#include "engine/text/Markup.h"

using namespace Lanternkit;

// ReadTag drops the '<' and the spaces and lowercases the text, but keeps case from '=' up to the
// next space. end is the index just past the first '>'. For example, "< /B >" gives "/b>" with end
// 6, and "<b>>" stops at the first '>' with end 3.
TEST(Markup, CollectsTagTextUpToTheClosingBracket) {
  struct Case {
    const char* text;
    const char* tagText;
    size_t end;
  } cases[] = {
      {"<b>x", "b>", 3},
      {"<FONT Size = '20' Face='Fonts/My Face.mvec'>", "fontsize='20'face='Fonts/My face.mvec'>", 44},
      {"<a id=\"Link One\">", "aid=\"Link one\">", 17},  // case kept from "=" up to the next space
      {"< /B >", "/b>", 6},
      {"<b>>", "b>", 3},
  };
  for (const auto& c : cases) {
    TMarkupTag tag;
    ASSERT_TRUE(ReadTag(c.text, 0, tag)) << c.text;
    EXPECT_EQ(tag.text, c.tagText) << c.text;
    EXPECT_EQ(tag.end, c.end) << c.text;
  }
}

TEST(Markup, WithoutClosingBracketTheAngleIsText) {
  TMarkupTag tag;
  // The search starts at the given index, 2 here, which is the '<'; with no '>' after it, ReadTag
  // returns false.
  EXPECT_FALSE(ReadTag("a < b", 2, tag));
  EXPECT_FALSE(ReadTag("<", 0, tag));
}

TEST(Markup, TagTextIsCutAt128Characters) {
  // 300 'x' characters push the tag past kMaxTagText, but the '>' still comes before "after".
  std::string text = "<font face='" + std::string(300, 'x') + "'>after";
  TMarkupTag tag;
  ASSERT_TRUE(ReadTag(text, 0, tag));
  EXPECT_EQ(tag.text.size(), TMarkupTag::kMaxTagText);
  // The cut applies only to tag.text: end still lands just past the '>', 5 characters before the
  // end of the string, and the kind is still read from the kept start.
  EXPECT_EQ(tag.end, text.size() - 5);
  EXPECT_EQ(tag.kind, TTagKind::Font);
}

// RecogniseTag takes the first name in its order that prefixes the tag text. "img>" is Italic
// because it starts with "i", and "brpad='3'>" is Break rather than Bold, so "br" is tried before
// "b".
TEST(Markup, RecognisesTheFirstMatchingNameInOrder) {
  struct Case {
    const char* tagText;
    TTagKind kind;
  } cases[] = {
      {"br>", TTagKind::Break},          {"brpad='3'>", TTagKind::Break},     {"/p>", TTagKind::ParagraphEnd},
      {"aid='x'>", TTagKind::Link},      {"/a>", TTagKind::LinkEnd},          {"b>", TTagKind::Bold},
      {"bold>", TTagKind::Bold},         {"/b>", TTagKind::BoldEnd},          {"i>", TTagKind::Italic},
      {"img>", TTagKind::Italic},        {"/i>", TTagKind::ItalicEnd},        {"u>", TTagKind::Underline},
      {"/u>", TTagKind::UnderlineEnd},   {"cursor>", TTagKind::Cursor},       {"center>", TTagKind::Center},
      {"left>", TTagKind::Left},         {"right>", TTagKind::Right},         {"/center>", TTagKind::CenterEnd},
      {"/left>", TTagKind::LeftEnd},     {"/right>", TTagKind::RightEnd},     {"fontsize='2'>", TTagKind::Font},
      {"/font>", TTagKind::FontEnd},     {"outline>", TTagKind::Outline},     {"/outline>", TTagKind::OutlineEnd},
      {"tabpos='150'>", TTagKind::Tab},  {"span>", TTagKind::Unknown},        {">", TTagKind::Unknown},
      {"/x>", TTagKind::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(RecogniseTag(c.tagText), c.kind) << c.tagText;
}

// A value is the text between the quote after "name=" and the next matching quote. "it''s" yields
// "it", empty quotes are found with an empty value, and unquoted or unclosed values are not found.
TEST(Markup, AttributesAreTheTextBetweenTheNextQuotes) {
  struct Case {
    const char* tagText;
    const char* name;
    bool found;
    const char* value;
  } cases[] = {
      {"fontsize='20'color=\"#ff0000\">", "size", true, "20"},
      {"fontsize='20'color=\"#ff0000\">", "color", true, "#ff0000"},
      {"fontsize=20>", "size", false, ""},  // unquoted values are not recognised
      {"fontsize='20>", "size", false, ""},
      {"fontface=''>", "face", true, ""},
      {"aid='it''s'>", "id", true, "it"},
      {"b>", "color", false, ""},
  };
  for (const auto& c : cases) {
    std::string value;
    EXPECT_EQ(FindAttribute(c.tagText, c.name, value), c.found) << c.tagText << " " << c.name;
    if (c.found) {
      EXPECT_EQ(value, c.value) << c.tagText;
    }
  }
  int size = 0;
  // FindIntAttribute accepts a leading minus sign.
  EXPECT_TRUE(FindIntAttribute("fontsize='-7'>", "size", size));
  EXPECT_EQ(size, -7);
}

// ParseColor accepts an optional '#' and six or eight hex digits in either case. The alpha byte 80
// is 128, which gives 128/255 only when allowAlpha is set; three-digit and named colours are
// rejected.
TEST(Markup, ColoursAreSixOrEightHexDigits) {
  struct Case {
    const char* value;
    bool allowAlpha;
    bool ok;
    TColor color;
  } cases[] = {
      {"#FF000080", true, true, {1, 0, 0, 128 / 255.0f}},
      {"#FF000080", false, true, {1, 0, 0, 1}},  // "a" and "outline": alpha is always 255
      {"00ff00", false, true, {0, 1, 0, 1}},
      {"#0000Ff", true, true, {0, 0, 1, 1}},
      {"#F00", true, false, {}},
      {"red", true, false, {}},
      {"", true, false, {}},
  };
  for (const auto& c : cases) {
    // Each test colour starts at 0.5 in every channel, so the failing cases can show that
    // ParseColor leaves the colour untouched.
    TColor color{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(ParseColor(c.value, c.allowAlpha, color), c.ok) << c.value;
    if (c.ok) {
      EXPECT_NEAR(color.r, c.color.r, 1e-6) << c.value;
      EXPECT_NEAR(color.g, c.color.g, 1e-6) << c.value;
      EXPECT_NEAR(color.b, c.color.b, 1e-6) << c.value;
      EXPECT_NEAR(color.a, c.color.a, 1e-6) << c.value;
    } else {
      EXPECT_EQ(color, (TColor{0.5f, 0.5f, 0.5f, 0.5f})) << c.value;
    }
  }
}
