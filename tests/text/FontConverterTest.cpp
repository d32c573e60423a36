// The font converter: ranges, cubic splitting, contour grouping (checked by rasterising the font's
// non-zero fill against the union of even-odd groups), the written file, and that the committed
// fonts are what the converter makes from the Debian fonts today.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/text/MiniVecFont.h"
#include "tests/support/TestSupport.h"
#include "tools/fonts/FontConverter.h"
#include "tools/fonts/FontGeometry.h"
#include "tools/fonts/FtRaster.h"
#include "tools/fonts/Mvc4Writer.h"

using namespace SunreefFonts;

namespace {

// A square contour; clockwise or counter-clockwise on screen (y down).
TOutlineContour Square(double x0, double y0, double x1, double y1, bool clockwise = true) {
  TOutlineContour c;
  c.start = {x0, y0};
  // Both orders start at the corner after (x0, y0) and end back on it, which closes the contour;
  // with y down, clockwise visits the top-right corner first and counter-clockwise the
  // bottom-left.
  std::vector<TVec> corners = clockwise ? std::vector<TVec>{{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}
                                        : std::vector<TVec>{{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  for (const TVec& p : corners) c.segments.push_back({false, {}, p});
  return c;
}

// Holds a FreeType library handle for the length of one check and releases it when the check
// returns.
struct FreeType {
  FT_Library library = nullptr;
  FreeType() { FT_Init_FreeType(&library); }
  ~FreeType() { FT_Done_FreeType(library); }
};

// Pixels (of 64 x 64, 2 px per unit) where non-zero over every contour and the union of even-odd
// groups disagree.
long DisagreeingPixels(const std::vector<TOutlineContour>& contours, const std::vector<std::vector<int>>& groups) {
  FreeType ft;
  TGrayImage nonZero{64, 64, {}}, part{64, 64, {}};
  // This is the reference picture: all contours rasterised together with the non-zero rule (the
  // false argument), at 2 px per unit and no offset.
  RasterizeContours(ft.library, contours, 2, 0, 0, false, nonZero);
  std::vector<uint8_t> united(nonZero.pixels.size(), 0);
  for (const auto& group : groups) {
    std::vector<TOutlineContour> members;
    for (int i : group) members.push_back(contours[i]);
    RasterizeContours(ft.library, members, 2, 0, 0, true, part);
    // The per-pixel maximum unions the coverage of the separately rasterised groups.
    for (size_t i = 0; i < united.size(); ++i) united[i] = std::max(united[i], part.pixels[i]);
  }
  long differing = 0;
  // A pixel counts as covered at 128 or above, so anti-aliased edges count as disagreeing only
  // when they fall on opposite sides of that midpoint.
  for (size_t i = 0; i < united.size(); ++i) differing += (united[i] >= 128) != (nonZero.pixels[i] >= 128);
  return differing;
}

}  // namespace

TEST(FontConverter, ParsesCharacterRanges) {
  std::vector<TCodeRange> ranges;
  std::string error;
  // Mixes decimal, 0x and U+ forms, with and without spaces after the comma; a single value gives
  // a range whose first and last are equal.
  ASSERT_TRUE(ParseRanges("32-126, 0xA0-0xFF,U+20AC", ranges, error));
  ASSERT_EQ(ranges.size(), 3u);
  EXPECT_EQ(ranges[1].first, 0xA0u);
  EXPECT_EQ(ranges[2].first, 0x20ACu);
  EXPECT_EQ(ranges[2].last, 0x20ACu);
  // Empty text, a non-number, a reversed range, a value past the Unicode maximum and a dangling
  // dash are all refused.
  for (const char* bad : {"", "x", "10-5", "0x110000", "5-"}) EXPECT_FALSE(ParseRanges(bad, ranges, error)) << bad;
  EXPECT_TRUE(ParseRanges(kDefaultRanges, ranges, error));
}

TEST(FontConverter, CubicsBecomeQuadraticsWithinTheTolerance) {
  TVec p0{0, 0}, c1{0, 300}, c2{400, -200}, p3{400, 100};
  for (double tolerance : {4.0, 1.0, 0.25}) {
    std::vector<TOutlineSegment> quads;
    CubicToQuadratics(p0, c1, c2, p3, tolerance, quads);
    // Each quadratic follows its piece of the cubic; compare at matching parameters.
    double worst = 0;
    // The check assumes the quadratics split the cubic's parameter range into equal steps; with 4
    // pieces, the second covers t from 0.25 to 0.5.
    double t0 = 0, step = 1.0 / quads.size();
    TVec start = p0;
    for (const auto& q : quads) {
      for (int k = 0; k <= 8; ++k) {
        // s is the quadratic's own parameter and t the matching cubic parameter, and both curves
        // are evaluated in Bernstein form.
        double s = k / 8.0, t = t0 + s * step, u = 1 - t, v = 1 - s;
        TVec cubic{u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                   u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y};
        TVec quad{v * v * start.x + 2 * v * s * q.control.x + s * s * q.to.x,
                  v * v * start.y + 2 * v * s * q.control.y + s * s * q.to.y};
        worst = std::max(worst, std::hypot(cubic.x - quad.x, cubic.y - quad.y));
      }
      start = q.to;
      t0 += step;
    }
    // The 1% slack absorbs rounding in this sampled comparison.
    EXPECT_LE(worst, tolerance * 1.01) << tolerance;
    // The last piece must end exactly on the cubic's end point.
    EXPECT_DOUBLE_EQ(quads.back().to.x, p3.x);
  }
}

TEST(FontConverter, GroupsMakeEvenOddCoverWhatNonZeroCovers) {
  struct Case {
    const char* name;
    std::vector<TOutlineContour> contours;
    size_t groups;
  } cases[] = {
      {"ring", {Square(2, 2, 28, 28), Square(8, 8, 22, 22, false)}, 1},
      {"overlapping outers", {Square(2, 2, 20, 20), Square(10, 10, 30, 30)}, 2},
      {"island in a counter", {Square(1, 1, 31, 31), Square(5, 5, 27, 27, false), Square(10, 10, 22, 22),
                               Square(14, 14, 18, 18, false)}, 2},
      {"bar across a ring", {Square(2, 8, 30, 28), Square(8, 14, 24, 22, false), Square(0, 16, 32, 19)}, 2},
      {"counter wound like the rest", {Square(2, 2, 30, 30), Square(8, 8, 12, 12, false), Square(20, 20, 24, 24)}, 2},
  };
  for (const auto& c : cases) {
    // A ring keeps its outer and counter in one group, while overlapping outers need separate
    // groups because even-odd would hollow out their overlap.
    auto groups = GroupContours(c.contours);
    EXPECT_EQ(groups.size(), c.groups) << c.name;
    EXPECT_EQ(DisagreeingPixels(c.contours, groups), 0) << c.name;
    // One group for everything would not do wherever outers overlap.
    if (c.groups > 1 && std::string(c.name) != "island in a counter") {
      std::vector<int> all;
      for (int i = 0; i < static_cast<int>(c.contours.size()); ++i) all.push_back(i);
      EXPECT_GT(DisagreeingPixels(c.contours, {all}), 0) << c.name;
    }
  }
}

TEST(FontConverter, WrittenFileReadsBack) {
  TGlyphOut a;
  a.codePoint = 'W';
  a.right = a.advance = 1000;
  a.top = -1400;
  // Two groups of one square each give eight outline entries, four per square, and the test
  // expects them to read back with group numbers 2 and 3.
  a.groups = {{Square(100, -1400, 900, 0)}, {Square(0, -100, 1000, 0)}};
  TGlyphOut b;
  b.codePoint = 'A';
  b.advance = 500;
  std::string bytes = WriteMvc4({a, b}, 2048);
  auto font = Lanternkit::TMiniVecFont::FromBytes("written", bytes);
  ASSERT_EQ(font->GlyphCount(), 2u);
  EXPECT_EQ(font->Glyphs()[0].codePoint, 'A');  // sorted
  const Lanternkit::TGlyph* w = font->Find('W');
  ASSERT_NE(w, nullptr);
  // Coordinates read back divided by 128: a top of -1400 becomes -10.9375, and the ascent is that
  // height made positive.
  EXPECT_FLOAT_EQ(w->top, -1400 / 128.0f);
  EXPECT_FLOAT_EQ(font->Ascent(), 1400 / 128.0f);
  const auto& outline = font->Outline(*w);
  ASSERT_EQ(outline.size(), 8u);
  EXPECT_EQ(outline[0].group, 2);
  EXPECT_EQ(outline[4].group, 3);
  EXPECT_EQ(outline[4].style, 2);
  // A glyph with no groups, like A here, reads back with an empty outline.
  EXPECT_TRUE(font->Outline(*font->Find('A')).empty());
}

TEST(FontConverter, CommittedFontsAreWhatTheConverterMakes) {
  struct Case {
    const char* source;
    const char* committed;
  } cases[] = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "assets/fonts/dejavusans.mvec"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "assets/fonts/dejavusans-bold.mvec"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "assets/fonts/dejavusansmono.mvec"},
      {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "assets/fonts/reefsans.mvec"},
      {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "assets/fonts/reefsans-bold.mvec"},
      {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf", "assets/fonts/reefserif.mvec"},
      {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf", "assets/fonts/reefserif-bold.mvec"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "engine/text/DefaultFont.mvec"},
  };
  for (const auto& c : cases) {
    // GTEST_SKIP returns from the whole test, so one missing source font also skips every later
    // case, including fonts that are installed.
    if (!std::filesystem::exists(c.source)) {
      GTEST_SKIP() << c.source << " is not installed (package fonts-dejavu-core / fonts-liberation2)";
    }
    TConvertOptions options;
    std::string error;
    // Every committed font is built with the default ranges only, so its bytes must match the file
    // byte for byte.
    ASSERT_TRUE(ParseRanges(kDefaultRanges, options.ranges, error));
    TConvertResult result;
    ASSERT_TRUE(ConvertFont(c.source, options, result, error)) << error;
    // Both lists must be empty for the font to count as reproduced.
    EXPECT_TRUE(result.mismatches.empty()) << c.source;
    EXPECT_TRUE(result.missing.empty()) << c.source;
    EXPECT_EQ(result.bytes, TestSupport::ReadFileBytes(TestSupport::SourcePath(c.committed)))
        << c.committed << " is out of date: run make assets";
  }
}
