// Layout with the box font: placement figures, markup, wrapping, alignment and fallback.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "tests/support/TestSupport.h"
#include "tests/text/TextFixture.h"

using namespace Lanternkit;
using namespace TextTests;
using Lines = std::vector<std::string>;

// Glyph x values are in quarter pixels, line widths in pixels.
TEST_F(TextTest, RunScaleBaselineAndGlyphPositions) {
  auto text = Make("abc");
  ASSERT_EQ(text->Lines().size(), 1u);
  const TTextLine& line = *text->Lines()[0];
  ASSERT_EQ(line.runs.size(), 1u);
  const TTextRun& run = line.runs[0];
  EXPECT_FLOAT_EQ(run.scale, 6.4f);               // 0.8 * 20 * 4 / (8 + 2)
  EXPECT_FLOAT_EQ(run.baseline, 3.0f + 12.8f);    // 0.15 * size + ascent * scale / 4
  ASSERT_EQ(line.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(line.glyphs[0].x, 4);           // one pixel in
  // A box letter advances 5 units * 6.4 = 32 quarters, so each glyph lies 32 past the one before.
  EXPECT_FLOAT_EQ(line.glyphs[1].x, 36);
  EXPECT_FLOAT_EQ(line.glyphs[2].x, 68);
  EXPECT_FLOAT_EQ(line.width, 25);                // (68 + 32) / 4
  // The height equals the run's size of 20.
  EXPECT_FLOAT_EQ(line.height, 20);
  // Both indices are inclusive: "abc" gives 0 and 2.
  EXPECT_EQ(run.firstChar, 0);
  EXPECT_EQ(run.lastChar, 2);
}

// In "jab" the "j" reaches to -1 units, so its origin moves right 6.4 quarters and its ink still
// starts one pixel in.
TEST_F(TextTest, FirstGlyphStartsOnePixelInFromItsLeftEdgeAndOverhangIsCarried) {
  auto text = Make("jab");
  const TTextLine& line = *text->Lines()[0];
  EXPECT_FLOAT_EQ(line.glyphs[0].x, 4 + 6.4f);           // left edge -1 unit
  EXPECT_FLOAT_EQ(line.glyphs[1].x, 4 + 6.4f + 32);      // right 7 > advance 5: carried back
  auto tail = Make("aj");
  // "j" starts at 36 and its ink ends 7 * 6.4 = 44.8 quarters later, so the width is 80.8 / 4 =
  // 20.2 rather than (36 + 32) / 4 = 17.
  EXPECT_FLOAT_EQ(tail->Lines()[0]->width, (36 + 7 * 6.4f) / 4);  // the line ends at the overhang
}

TEST_F(TextTest, SpecEdgeCases) {
  auto bold = Make("Press <b>Enter</b>");
  const auto& runs = bold->Lines()[0]->runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  // Indices count markup characters: "E" is at 9 after "Press " and "<b>", and the final "r" is at
  // 13.
  EXPECT_EQ(runs[1].firstChar, 9);
  EXPECT_EQ(runs[1].lastChar, 13);

  struct ColorCase {
    const char* markup;
    bool outline;
    TColor expected;
  } colors[] = {
      {"<font color='#FF000080'>x", false, {1, 0, 0, 128 / 255.0f}},
      {"<a color='#FF000080'>x", false, {1, 0, 0, 1}},
      {"<outline color='#FF000080'>x", true, {1, 0, 0, 1}},
      {"<a color='#00FF00'>x</a>y", false, {0, 1, 0, 1}},
  };
  // Only <font> keeps the alpha byte (0x80 gives 128/255); <a> and <outline> colours come out
  // opaque, and after </a> the run of "x" keeps its green.
  for (const auto& c : colors) {
    auto text = Make(c.markup);
    const TTextRun& run = text->Lines()[0]->runs[0];
    const TColor& got = c.outline ? run.outlineColor : run.color;
    EXPECT_NEAR(got.r, c.expected.r, 1e-6) << c.markup;
    EXPECT_NEAR(got.g, c.expected.g, 1e-6) << c.markup;
    EXPECT_NEAR(got.a, c.expected.a, 1e-6) << c.markup;
  }

  // The source holds A\<b>: the backslash makes "<" plain text, so no bold run starts.
  auto escaped = Make("A\\<b>");
  EXPECT_EQ(LineTexts(*escaped), Lines{"A<b>"});
  EXPECT_FALSE(escaped->Lines()[0]->runs[0].bold);

  // An empty face maps to "__DEFAULT", the cache's builtin font with over 100 glyphs.
  auto empty = TTextGraphic::Create("x", 100, 100, 0, "", 20, TColor{});
  EXPECT_EQ(empty->Face(), "__DEFAULT");
  EXPECT_EQ(empty->Lines()[0]->runs[0].font, TFontCache::Instance().Builtin());
  EXPECT_GT(empty->Lines()[0]->runs[0].font->GlyphCount(), 100u);
}

// At 34 px, four letters end at (4 + 4 * 32) / 4 = 33 px and fit, a fifth would end at 41;
// LineTexts shows the soft hyphen, above code point 127, as '?'.
TEST_F(TextTest, WrappingRules) {
  struct Case {
    const char* name;
    const char* text;
    int boxWidth;
    bool legacy;
    Lines lines;
  } cases[] = {
      {"fits", "abcd", 34, false, {"abcd"}},
      {"breaks at the last space", "ab cd ef", 34, false, {"ab", "cd", "ef"}},
      {"space that overflows", "abcd efg", 34, false, {"abcd", "efg"}},
      {"long word breaks before the first char that does not fit", "abcdefgh", 34, false, {"abcd", "efgh"}},
      {"legacylinewrap keeps that char on the line", "abcdefgh", 34, true, {"abcde", "fgh"}},
      {"soft hyphen shows a hyphen", "abc\xC2\xAD" "def", 34, false, {"abc?", "def"}},
      {"a space wins over a soft hyphen", "a bc\xC2\xAD" "def", 34, false, {"a", "bc?", "def"}},
      {"first char of a line always stays", "ab", 5, false, {"a", "b"}},
      {"line feed", "ab\ncd", 1000, false, {"ab", "cd"}},
      {"escaped space does not break", "ab\\ cd", 34, false, {"ab c", "d"}},
  };
  for (const auto& c : cases) {
    // Cleared per case so the legacy setting of one case reaches no later case.
    TSettings::Instance().ClearForTests();
    if (c.legacy) SetSetting("legacylinewrap", "");
    auto text = Make(c.text, c.boxWidth);
    EXPECT_EQ(LineTexts(*text), c.lines) << c.name;
  }
}

TEST_F(TextTest, BrokenLineWidthIncludesTheMovedCharUnlessFixCentering) {
  // Without the setting the width counts the moved "e": (4 + 5 * 32) / 4 = 41; with it only
  // "abcd": (4 + 4 * 32) / 4 = 33.
  EXPECT_FLOAT_EQ(Make("abcdefgh", 34)->Lines()[0]->width, 164 / 4.0f);
  SetSetting("textgraphicfixcentering", "1");
  EXPECT_FLOAT_EQ(Make("abcdefgh", 34)->Lines()[0]->width, 132 / 4.0f);
}

TEST_F(TextTest, BreakingAtASpaceRestoresTheStyleThere) {
  auto text = Make("ab <b>cd</b> ef", 34);
  ASSERT_EQ(LineTexts(*text), (Lines{"ab", "cd", "ef"}));
  EXPECT_FALSE(text->Lines()[0]->runs.back().bold);
  EXPECT_TRUE(text->Lines()[1]->runs.front().bold);
  EXPECT_FALSE(text->Lines()[2]->runs.front().bold);
  auto fonts = Make("ab <font size='10'>cd</font> ef", 30);
  EXPECT_EQ(fonts->Lines()[1]->runs.front().size, 10);
  EXPECT_EQ(fonts->Lines().back()->runs.back().size, 20);
}

// Centre gives 50 - 25 / 2 = 37.5, right gives 100 - 1 - 25 = 74; the outline size, 2 when no size
// attribute is given, moves the origin in from the edge.
TEST_F(TextTest, HorizontalPlacement) {
  struct Case {
    const char* text;
    int flags;
    float originX;
  } cases[] = {
      {"abc", 0, 0},
      {"abc", kTextCenter, 50 - 12.5f},
      {"abc", kTextRight, 100 - 1 - 25},
      {"<outline>abc", 0, 2},
      {"<outline size='3'>abc", kTextRight, 100 - 3 - 1 - 25},
  };
  for (const auto& c : cases) {
    auto text = Make(c.text, 100, c.flags);
    EXPECT_FLOAT_EQ(text->Lines()[0]->originX, c.originX) << c.text << " flags " << c.flags;
  }
}

TEST_F(TextTest, AlignmentTagsEndLinesAndOverrideTheFlags) {
  auto text = Make("ab<center>cd</center>ef", 100, kTextRight);
  ASSERT_EQ(LineTexts(*text), (Lines{"ab", "cd", "ef"}));
  // kTextRight flags show as alignment 2, the centre tag as 1.
  EXPECT_EQ(text->Lines()[0]->alignment, 2);  // flags until the first alignment tag
  EXPECT_EQ(text->Lines()[1]->alignment, 1);
  EXPECT_EQ(text->Lines()[2]->alignment, 0);  // the stack's bottom
  EXPECT_TRUE(text->Lines()[1]->runs[0].afterAlignmentChange);
  EXPECT_FALSE(text->Lines()[0]->runs[0].afterAlignmentChange);

  // A tag at the very start still ends a line: an empty one of height 0, so the bounds count only
  // the 20 of "ab".
  auto leading = Make("<right>ab", 100);
  ASSERT_EQ(leading->Lines().size(), 2u);
  EXPECT_FLOAT_EQ(leading->Lines()[0]->height, 0);  // the empty line the tag ended
  EXPECT_FLOAT_EQ(leading->Bounds().height, 20);
  EXPECT_EQ(leading->Lines()[1]->alignment, 2);
}

TEST_F(TextTest, StacksHoldAtMost32Entries) {
  std::string markup;
  for (int i = 1; i <= 40; ++i) markup += "<font size='" + std::to_string(20 + i) + "'>";
  auto text = Make(markup + "x");
  // Sizes 21..60 are pushed, but only 31 fit above the bottom 20, so the top is 20 + 31 = 51.
  EXPECT_EQ(text->Lines()[0]->runs[0].size, 51);  // the bottom plus 31 pushes
  std::string pops;
  for (int i = 0; i < 40; ++i) pops += "</font>";
  // Forty pops past 31 entries stop at the bottom, size 20.
  EXPECT_EQ(Make(markup + pops + "x")->Lines()[0]->runs[0].size, 20);

  std::string right;
  for (int i = 0; i < 40; ++i) right += "<right>";
  for (int i = 0; i < 31; ++i) right += "</right>";
  auto aligned = Make(right + "x", 100);
  // Forty pushes keep 31 and 31 pops bring the stack back to its bottom, left alignment 0.
  EXPECT_EQ(aligned->Lines().back()->alignment, 0);
}

TEST_F(TextTest, LineHeightsAndVerticalPlacement) {
  // The pad of 5 is added to the line's 20.
  EXPECT_FLOAT_EQ(Make("a<br pad='5'>b")->Lines()[0]->height, 25);
  EXPECT_FLOAT_EQ(Make("<font size='30'>x</font>y")->Lines()[0]->height, 30);
  auto blank = Make("a<br><br>b");
  EXPECT_EQ(blank->Lines().size(), 3u);
  EXPECT_FLOAT_EQ(blank->Bounds().height, 60);
  // A trailing <br> adds no empty line, and empty text gives no lines at all.
  EXPECT_EQ(Make("a<br>")->Lines().size(), 1u);
  EXPECT_TRUE(Make("")->Lines().empty());

  struct Case {
    int flags;
    float anchor, offset;
  } cases[] = {{0, 0, 0}, {kTextCenterVertically, 50, -20}, {kTextBottom, 100, -40}};
  for (const auto& c : cases) {
    auto text = Make("a<br>b", 100, c.flags, 100);
    EXPECT_FLOAT_EQ(text->Bounds().anchorY, c.anchor) << c.flags;
    EXPECT_FLOAT_EQ(text->VerticalOffset(), c.offset) << c.flags;
  }
}

TEST_F(TextTest, BoundsAreTheGlyphExtentsAtTheGivenScale) {
  auto text = Make("abc<br>ab", 100, kTextRight);
  TTextBounds b = text->GetBounds(1);
  // Right-aligned: line 1 spans 74..99 with ink from 75 (one pixel in) to 99; line 2 is 8 px shorter.
  EXPECT_FLOAT_EQ(b.left, 75);
  EXPECT_FLOAT_EQ(b.right, 99);
  EXPECT_FLOAT_EQ(b.height, 40);
  TTextBounds twice = text->GetBounds(2);
  EXPECT_FLOAT_EQ(twice.left, 150);
  EXPECT_FLOAT_EQ(twice.right, 198);
  EXPECT_FLOAT_EQ(twice.height, 80);

  TTextBounds outlined = Make("<outline size='2'>a")->GetBounds(1);
  // Origin 2 from the outline, plus one pixel in, minus the outline's 2 reach.
  EXPECT_FLOAT_EQ(outlined.left, 2 + 1 - 2);
  TTextBounds none = Make("")->GetBounds(1);
  EXPECT_FLOAT_EQ(none.right - none.left, 0);
}

TEST_F(TextTest, LinesFittingFromBottom) {
  auto text = Make("a\nb\nc\nd\ne", 100, 0, 50);
  // Five 20 px lines in a 50 px box: 2 * 20 = 40 fits, 3 * 20 does not.
  EXPECT_EQ(text->LinesFittingFromBottom(1, 0), 2);
  EXPECT_EQ(text->LinesFittingFromBottom(1, 5), 2);
  // The extra is counted per line: 2 * (20 + 5) = 50 fits, 2 * (20 + 6) = 52 does not.
  EXPECT_EQ(text->LinesFittingFromBottom(1, 6), 1);
  // At half scale lines are 10 px, so all five fill exactly 50.
  EXPECT_EQ(text->LinesFittingFromBottom(0.5f, 0), 5);
}

TEST_F(TextTest, TabCursorAndLink) {
  auto tab = Make("a<tab pos='50'>b");
  const auto& runs = tab->Lines()[0]->runs;
  ASSERT_EQ(runs.size(), 2u);
  // A tab pos of 50 pixels sets the run start to 200 quarters.
  EXPECT_FLOAT_EQ(runs[1].startX, 200);
  EXPECT_EQ(runs[1].tabStop, 50);
  EXPECT_FLOAT_EQ(tab->Lines()[0]->glyphs[1].x, 200);

  auto cursor = Make("ab<cursor>c");
  EXPECT_TRUE(cursor->Cursor().present);
  EXPECT_EQ(cursor->Cursor().line, 0u);
  // The cursor sits where "c" starts, the third glyph at 68 quarters.
  EXPECT_FLOAT_EQ(cursor->Cursor().x, 68);

  auto link = Make("<a id='Go'>x</a>y");
  EXPECT_EQ(link->Lines()[0]->runs[0].linkId, "Go");
  EXPECT_EQ(link->Lines()[0]->runs[1].linkId, "");
}

TEST_F(TextTest, UnknownTagsVanishAndUnclosedAnglesShow) {
  EXPECT_EQ(LineTexts(*Make("a<span>b")), Lines{"ab"});
  // A "<" with no closing ">" stays as text.
  EXPECT_EQ(LineTexts(*Make("a<b")), Lines{"a<b"});
}

TEST_F(TextTest, FallbackFontAndMissingCharacters) {
  auto text = Make("a\xC3\xA9" "b\xE4\xB8\x80" "c");  // e-acute only in the fallback; U+4E00 nowhere
  const TTextLine& line = *text->Lines()[0];
  // U+4E00 is in neither font and is dropped: five characters give four glyphs in three runs.
  ASSERT_EQ(line.glyphs.size(), 4u);
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_TRUE(line.runs[1].fallback);
  EXPECT_EQ(line.runs[1].font, TFontCache::Instance().Get("fonts/default.mvec"));
  EXPECT_FALSE(line.runs[2].fallback);
  // The same formula with the fallback's ascent plus descent of 16 gives 4.
  EXPECT_FLOAT_EQ(line.runs[1].scale, 0.8f * 20 * 4 / 16);  // the fallback's own metrics
}

TEST_F(TextTest, MissingFaceFallsBackWithOneLogLine) {
  TestSupport::LogCapture log;
  auto text = TTextGraphic::Create("W", 100, 100, 0, "fonts/nothere.mvec", 20, TColor{});
  EXPECT_EQ(log.Count("Font fonts/nothere.mvec not found"), 1u);
  ASSERT_EQ(text->Lines().size(), 1u);
  EXPECT_EQ(text->Lines()[0]->runs[0].font, TFontCache::Instance().Get("fonts/default.mvec"));
  TTextGraphic::Create("y", 100, 100, 0, "fonts/nothere.mvec", 20, TColor{});
  EXPECT_EQ(log.Count("not found"), 1u);  // fonts are cached by face
}

TEST_F(TextTest, WithoutAnyUsableFontTheTextIsReported) {
  static const std::string junk = "NOPE";
  RegisterMemoryFile("fonts/junk.mvec", junk.data(), junk.size());
  // Both the face and the fallback hold unreadable bytes, so no font at all is left.
  RegisterMemoryFile("fonts/default.mvec", junk.data(), junk.size());
  TestSupport::LogCapture log;
  auto text = TTextGraphic::Create("hi", 100, 100, 0, "fonts/junk.mvec", 20, TColor{});
  EXPECT_TRUE(log.Contains("ERROR: FONT missing in text when attempting to render string hi."));
  EXPECT_TRUE(text->Lines().empty());
  RegisterMemoryFile("fonts/junk.mvec", nullptr, 0);
}

// Setters given the current values must not raise LayoutVersion.
TEST_F(TextTest, SettersLayOutAgainOnlyOnChange) {
  auto text = Make("abc");
  uint64_t version = text->LayoutVersion();
  text->SetText("abc");
  text->SetSize(20);
  text->SetFace("fonts/box.mvec");
  text->SetFlags(0);
  text->SetBox(1000, 100);
  text->SetColor(TColor{1, 1, 1, 1});
  EXPECT_EQ(text->LayoutVersion(), version);
  text->SetSize(10);
  EXPECT_NE(text->LayoutVersion(), version);
  // Laid out again at size 10: 0.8 * 10 * 4 / 10 = 3.2.
  EXPECT_FLOAT_EQ(text->Lines()[0]->runs[0].scale, 3.2f);
  text->SetFace("");
  EXPECT_EQ(text->Face(), "__DEFAULT");
}
