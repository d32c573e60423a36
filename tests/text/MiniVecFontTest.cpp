// The "MVC4" reader: table checks, derived metrics and the outline byte programs.
#include <gtest/gtest.h>

#include "engine/text/MiniVecFont.h"
#include "tests/support/TestSupport.h"
#include "tests/text/TestFonts.h"

using namespace Lanternkit;
using namespace TextTests;

namespace {

// Every test font is read under the name "test.mvec", so log lines name that file.
std::shared_ptr<TMiniVecFont> Font(const std::string& bytes) { return TMiniVecFont::FromBytes("test.mvec", bytes); }

// 'x' is built next to a 'W' that has an empty program, which gives the font an ascent. With
// endOpcode false, the trailing end opcode 8 is left off the program.
std::vector<TGlyphSegment> OutlineOf(const std::string& program, bool endOpcode = true) {
  auto font = Font(BuildFont({{'W', 0, 5, -8, 0, 5, ""}, {'x', 0, 5, -6, 0, 5, program, endOpcode}}));
  return font->Outline(*font->Find('x'));
}

}  // namespace

// BoxFont stores 'j' with left -1, right 7, top -6, bottom 1 and advance 5; these are whole units,
// so the 1/128 encoding reads back exactly.
TEST(MiniVecFont, ReadsRecordsAndFindsByCodePoint) {
  auto font = Font(BoxFont());
  const TGlyph* j = font->Find('j');
  ASSERT_NE(j, nullptr);
  EXPECT_FLOAT_EQ(j->left, -1);
  EXPECT_FLOAT_EQ(j->right, 7);
  EXPECT_FLOAT_EQ(j->top, -6);
  EXPECT_FLOAT_EQ(j->bottom, 1);
  EXPECT_FLOAT_EQ(j->advance, 5);
  // Lookups return null both for a code point that is absent and for 0.
  EXPECT_EQ(font->Find(0x4E00), nullptr);
  EXPECT_EQ(font->Find(0), nullptr);
}

TEST(MiniVecFont, DerivesAscentDescentAndDrawScales) {
  auto font = Font(BoxFont());
  EXPECT_FLOAT_EQ(font->Ascent(), 8);   // -top of "W"
  EXPECT_FLOAT_EQ(font->Descent(), 2);  // "g"; "_" reaches 3 but does not count
  // 'a' spans 6 units above the baseline and nothing below, inside ascent 8 and descent 2, so it
  // keeps scale 1.
  EXPECT_FLOAT_EQ(font->Find('a')->drawScale, 1);
  EXPECT_FLOAT_EQ(font->Find(0xC9)->drawScale, 0.8f);  // 10 units tall against an ascent of 8
  EXPECT_FLOAT_EQ(font->Find('_')->drawScale, 2.0f / 3.0f);  // 3 below against a descent of 2
}

TEST(MiniVecFont, UnsortedTableIsStillFound) {
  // After BuildFont sorts them, the records are W, a, b: 18 bytes each after a 12-byte header.
  std::string bytes = BuildFont({{'W', 0, 5, -8, 0, 5, ""}, {'b', 0, 5, -6, 0, 5, ""}, {'a', 0, 4, -6, 0, 4, ""}});
  // Move the last record ("b") in front of the others.
  std::string swapped = bytes.substr(0, 12) + bytes.substr(12 + 18 * 2, 18) + bytes.substr(12, 36) + bytes.substr(12 + 54);
  auto font = Font(swapped);
  ASSERT_EQ(font->GlyphCount(), 3u);
  ASSERT_NE(font->Find('a'), nullptr);
  EXPECT_FLOAT_EQ(font->Find('a')->advance, 4);
  EXPECT_NE(font->Find('b'), nullptr);
  EXPECT_NE(font->Find('W'), nullptr);
}

// A wrong magic or an empty input gives no glyphs. Cutting BoxFont to 3 whole records plus 5 bytes
// keeps those 3 records and logs "holds only 3".
TEST(MiniVecFont, BadFilesGiveFontsWithoutGlyphsAndOneLogLine) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t glyphs;
    const char* log;
  } cases[] = {
      {"not MVC4", "MVC3" + std::string(20, '\0'), 0, "is not an \"MVC4\" font"},
      {"empty", "", 0, "is not an \"MVC4\" font"},
      {"count past the end", BoxFont().substr(0, 12 + 18 * 3 + 5), 3, "holds only 3"},
  };
  for (const auto& c : cases) {
    TestSupport::LogCapture log;
    auto font = Font(c.bytes);
    EXPECT_EQ(font->GlyphCount(), c.glyphs) << c.name;
    EXPECT_TRUE(log.Contains(c.log)) << c.name << ": " << log.Joined();
    // In every case Ascent plus Descent stays positive, even with no glyphs to measure.
    EXPECT_GT(font->Ascent() + font->Descent(), 0) << c.name;
  }
}

// Without a W, or with a W of zero height, the font logs exactly one warning. The ascent then
// comes from the tallest glyph ('b', top -7, gives 7) or is 1 for the flat W.
TEST(MiniVecFont, MissingWOrZeroHeightGivesSaneMetricsWithOneLogLine) {
  struct Case {
    const char* name;
    std::vector<TestGlyph> glyphs;
    float ascent;
  } cases[] = {
      {"no W", {{'a', 0, 5, -6, 0, 5, ""}, {'b', 0, 5, -7, 0, 5, ""}}, 7},
      {"flat W", {{'W', 0, 5, 0, 0, 5, ""}}, 1},
  };
  for (const auto& c : cases) {
    TestSupport::LogCapture log;
    auto font = Font(BuildFont(c.glyphs));
    EXPECT_EQ(log.Count("has no usable ascent"), 1u) << c.name;
    EXPECT_FLOAT_EQ(font->Ascent(), c.ascent) << c.name;
    EXPECT_GT(font->Ascent() + font->Descent(), 0) << c.name;
  }
}

TEST(MiniVecFont, DecodesLinesAndCurvesFlattenedAtThirds) {
  // The program starts group 1, defines a style, selects fill style 1, moves to 0,0 and draws a
  // line to 3,0. The curve then yields three segments, at t = 1/3, 2/3 and 1.
  auto segments = OutlineOf(Op(1) + DefineStyle() + FillStyle(1) + MoveTo(0, 0) + LineTo(3, 0) + CurveTo(6, 0, 6, 3));
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_FLOAT_EQ(segments[0].x1, 3);
  // q(t) = (1-t)^2 p0 + 2t(1-t) c + t^2 p1 with p0 (3,0), c (6,0), p1 (6,3)
  EXPECT_NEAR(segments[1].x1, 3 * 4.0 / 9 + 6 * 4.0 / 9 + 6 / 9.0, 1e-5);
  EXPECT_NEAR(segments[1].y1, 3 / 9.0, 1e-5);
  EXPECT_NEAR(segments[2].x1, 3 / 9.0 + 6 * 4.0 / 9 + 6 * 4.0 / 9, 1e-5);
  EXPECT_NEAR(segments[2].y1, 3 * 4.0 / 9, 1e-5);
  EXPECT_FLOAT_EQ(segments[3].x1, 6);
  EXPECT_FLOAT_EQ(segments[3].y1, 3);
  for (const auto& s : segments) {
    // The file's first group is numbered 2 in the segments, and its fill style 1 stays 1.
    EXPECT_EQ(s.group, 2);
    EXPECT_EQ(s.style, 1);
  }
}

TEST(MiniVecFont, GroupsAndStylesCountFromWhatCameBefore) {
  auto segments = OutlineOf(Op(1) + DefineStyle() + FillStyle(1) + MoveTo(0, 0) + LineTo(0, 1) + Op(1) +
                            DefineStyle() + FillStyle(0) + Op(3) + std::string(1, '\x01') + LineTo(1, 1) +
                            FillStyle(2) + LineTo(2, 2));
  // Second group: its style 1 is the file's style 2; "2 2" names an undefined style, so the edge
  // falls back to the second fill style.
  ASSERT_EQ(segments.size(), 3u);
  // Groups are numbered from 2, so the second group in the program comes out as 3.
  EXPECT_EQ(segments[0].group, 2);
  EXPECT_EQ(segments[0].style, 1);
  EXPECT_EQ(segments[1].group, 3);
  EXPECT_EQ(segments[1].style, 2);
  EXPECT_EQ(segments[2].group, 3);
  EXPECT_EQ(segments[2].style, 2);
}

TEST(MiniVecFont, BrokenProgramsEndTheGlyphWhereTheyBreak) {
  // Each case adds to a program that already yields one line segment. A break keeps the segments
  // decoded before it and drops everything after.
  std::string start = Op(1) + DefineStyle() + FillStyle(1) + MoveTo(0, 0) + LineTo(1, 0);
  struct Case {
    const char* name;
    std::string program;
    bool endOpcode;
    size_t segments;
  } cases[] = {
      {"unknown opcode", start + Op(9) + LineTo(2, 2), true, 1},
      {"opcode zero", start + Op(0) + LineTo(2, 2), true, 1},
      {"runs past the end", start + LineTo(1, 1) + Op(5) + std::string("\x01", 1), false, 2},
      {"no end opcode", start, false, 1},
      {"edges without a style", MoveTo(0, 0) + LineTo(1, 1), true, 0},
      {"style never defined", Op(1) + FillStyle(3) + MoveTo(0, 0) + LineTo(1, 1), true, 0},
  };
  for (const auto& c : cases) {
    // The log is captured but not checked; only the number of segments is compared.
    TestSupport::LogCapture log;
    EXPECT_EQ(OutlineOf(c.program, c.endOpcode).size(), c.segments) << c.name;
  }
}

TEST(MiniVecFont, OutlineOffsetOutsideTheFileGivesAnEmptyGlyph) {
  std::string bytes = BuildFont({{'W', 0, 5, -8, 0, 5, RectGroup(0, -8, 5, 0)}});
  // A record begins at byte 12. Its 32-bit outline offset sits at bytes 14..17, stored low half
  // first, so these two writes set the low half to 0xFFFF. That puts the offset far past the end
  // of this small file.
  bytes[12 + 14] = '\xff';
  bytes[12 + 15] = '\xff';
  TestSupport::LogCapture log;
  auto font = Font(bytes);
  EXPECT_TRUE(font->Outline(*font->Find('W')).empty());
}
