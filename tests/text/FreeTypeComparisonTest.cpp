// Our rasteriser against FreeType's own anti-aliased rendering of the same glyphs (no hinting), for
// every glyph of the converted DejaVu Sans and Reef Serif (Liberation Serif) at 24 and 48 pixels per
// em. Two references: FreeType drawing the font's own curves (includes the three-segment curve
// flattening the format prescribes), and FreeType drawing our flattened outline (the scan converter
// alone). Figures per glyph: mean absolute coverage difference over the pixels either draws, and the
// intersection over union of the pixels each covers at least half.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/text/GlyphPainter.h"
#include "engine/text/MiniVecDraw.h"
#include "engine/text/MiniVecFont.h"
#include "tests/support/TestSupport.h"
#include "tools/fonts/FtRaster.h"

using namespace Lanternkit;
using SunreefFonts::TGrayImage;
using SunreefFonts::TOutlineContour;
using SunreefFonts::TOutlineSegment;

namespace {

struct GlyphScore {
  uint32_t codePoint = 0;
  double meanDifference = 0;  // 0..1
  double iou = 1;             // coverage-weighted: sum of min / sum of max
  double halfIou = 1;         // of the pixels covered at least half
};

struct Summary {
  std::vector<GlyphScore> scores;
  double MeanIou() const {
    double s = 0;
    for (auto& g : scores) s += g.iou;
    return scores.empty() ? 1 : s / scores.size();
  }
  double MeanHalfIou() const {
    double s = 0;
    for (auto& g : scores) s += g.halfIou;
    return scores.empty() ? 1 : s / scores.size();
  }
  double MeanDifference() const {
    double s = 0;
    for (auto& g : scores) s += g.meanDifference;
    return scores.empty() ? 0 : s / scores.size();
  }
  const GlyphScore& Worst() const {
    return *std::min_element(scores.begin(), scores.end(), [](auto& a, auto& b) { return a.iou < b.iou; });
  }
  size_t Below(double iou) const {
    return std::count_if(scores.begin(), scores.end(), [&](auto& g) { return g.iou < iou; });
  }
};

// A coverage picture over a pixel rectangle (x0, y0 is its top-left; y down, baseline at 0).
struct Picture {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<int> alpha;
  int At(int x, int y) const {
    x -= x0, y -= y0;
    return x < 0 || y < 0 || x >= w || y >= h ? 0 : alpha[static_cast<size_t>(y) * w + x];
  }
};

GlyphScore Score(uint32_t cp, const Picture& ours, const Picture& theirs) {
  int xa = std::min(ours.x0, theirs.x0), ya = std::min(ours.y0, theirs.y0);
  int xb = std::max(ours.x0 + ours.w, theirs.x0 + theirs.w), yb = std::max(ours.y0 + ours.h, theirs.y0 + theirs.h);
  long both = 0, either = 0, drawn = 0;
  double difference = 0, low = 0, high = 0;
  for (int y = ya; y < yb; ++y)
    for (int x = xa; x < xb; ++x) {
      int a = ours.At(x, y), b = theirs.At(x, y);
      if (a || b) {
        ++drawn;
        difference += std::abs(a - b) / 255.0;
        low += std::min(a, b);
        high += std::max(a, b);
      }
      both += a >= 128 && b >= 128;
      either += a >= 128 || b >= 128;
    }
  return {cp, drawn ? difference / drawn : 0, high > 0 ? low / high : 1,
          either ? static_cast<double>(both) / either : 1};
}

// Our outline segments chained back into closed contours per shape group.
std::map<int, std::vector<TOutlineContour>> Contours(const std::vector<TGlyphSegment>& segments) {
  std::map<int, std::vector<TOutlineContour>> groups;
  for (size_t i = 0; i < segments.size(); ++i) {
    const TGlyphSegment& s = segments[i];
    auto& list = groups[s.group];
    bool continues = i > 0 && segments[i - 1].x1 == s.x0 && segments[i - 1].y1 == s.y0 &&
                     segments[i - 1].group == s.group && !list.empty();
    if (!continues) list.push_back({{s.x0, s.y0}, {}});
    list.back().segments.push_back({false, {}, {s.x1, s.y1}});
  }
  return groups;
}

struct FontPair {
  const char* name;
  const char* ttf;
  const char* mvec;
};

class FreeTypeComparison : public ::testing::TestWithParam<FontPair> {};

TEST_P(FreeTypeComparison, CoverageMatchesFreeType) {
  const FontPair& pair = GetParam();
  if (!std::filesystem::exists(pair.ttf)) GTEST_SKIP() << pair.ttf << " is not installed";
  auto font = TMiniVecFont::FromBytes(pair.mvec, TestSupport::ReadFileBytes(TestSupport::SourcePath(pair.mvec)));
  ASSERT_GT(font->GlyphCount(), 200u);
  FT_Library library;
  FT_Face face;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Face(library, pair.ttf, 0, &face), 0);

  for (int ppem : {24, 48}) {
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, ppem), 0);
    float pixelsPerUnit = static_cast<float>(ppem) * 128.0f / static_cast<float>(face->units_per_EM);
    Summary original, flattened;
    for (const TGlyph& glyph : font->Glyphs()) {
      const auto& outline = font->Outline(glyph);
      if (outline.empty()) continue;
      ASSERT_EQ(FT_Load_Char(face, glyph.codePoint, FT_LOAD_NO_HINTING | FT_LOAD_RENDER), 0);
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      Picture theirs{face->glyph->bitmap_left, -face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                     static_cast<int>(bitmap.rows), {}};
      for (int y = 0; y < theirs.h; ++y)
        for (int x = 0; x < theirs.w; ++x) theirs.alpha.push_back(bitmap.buffer[y * bitmap.pitch + x]);

      TLfMiniVecDraw draw;
      TGlyphStyle style;
      style.pixelsPerUnit = pixelsPerUnit;
      AddGlyphEdges(draw, outline, {0, 0}, style);
      TIntRect extent = draw.Extent();
      draw.Render(extent);
      Picture ours{extent.x, extent.y, extent.w, extent.h, {}};
      const uint8_t* coverage = draw.Coverage(TLfMiniVecDraw::kFillPaint);
      for (int i = 0; i < extent.w * extent.h; ++i) ours.alpha.push_back((coverage[i] * 255 + 8) / 16);

      // FreeType on our flattened outline: each group even-odd, groups united.
      Picture reference{extent.x, extent.y, extent.w, extent.h, std::vector<int>(ours.alpha.size(), 0)};
      for (auto& [group, contours] : Contours(outline)) {
        TGrayImage part{extent.w, extent.h, {}};
        SunreefFonts::RasterizeContours(library, contours, pixelsPerUnit, -extent.x, -extent.y, true, part);
        for (size_t i = 0; i < part.pixels.size(); ++i) reference.alpha[i] = std::max<int>(reference.alpha[i], part.pixels[i]);
      }
      original.scores.push_back(Score(glyph.codePoint, ours, theirs));
      flattened.scores.push_back(Score(glyph.codePoint, ours, reference));
    }
    auto report = [&](const char* against, const Summary& s) {
      const GlyphScore& worst = s.Worst();
      std::printf("%-10s %2d px vs %-22s %3zu glyphs: mean |diff| %.4f, IoU mean %.4f min %.4f (U+%04X), "
                  "%zu below 0.9; half-covered IoU mean %.4f\n",
                  pair.name, ppem, against, s.scores.size(), s.MeanDifference(), s.MeanIou(), worst.iou,
                  worst.codePoint, s.Below(0.9), s.MeanHalfIou());
    };
    report("FreeType (font curves)", original);
    report("FreeType (flattened)", flattened);
    // Thin horizontal bars (macron, underscore, dashes) at 24 px lose most to the four sub-rows per
    // pixel; everything else stays within 0.9 of FreeType.
    for (const Summary* s : {&flattened, &original}) {
      EXPECT_GE(s->Worst().iou, 0.8) << pair.name << " " << ppem << " U+" << std::hex << s->Worst().codePoint;
      EXPECT_LE(s->Below(0.9), ppem >= 48 ? 0u : 6u) << pair.name << " " << ppem;
      EXPECT_GT(s->MeanIou(), 0.94) << pair.name << " " << ppem;
      EXPECT_LT(s->MeanDifference(), 0.04) << pair.name << " " << ppem;
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FreeTypeComparison,
    ::testing::Values(FontPair{"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "assets/fonts/dejavusans.mvec"},
                      FontPair{"ReefSerif", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
                               "assets/fonts/reefserif.mvec"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
