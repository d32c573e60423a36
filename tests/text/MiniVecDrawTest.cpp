// The scan converter: four sub-rows, quarter-pixel crossings, even-odd groups, non-zero strokes.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/text/GlyphPainter.h"
#include "engine/text/MiniVecDraw.h"

using namespace Lanternkit;

namespace {

void AddRect(TLfMiniVecDraw& draw, float x0, float y0, float x1, float y1, int group, int style = 1) {
  TPoint p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (int i = 0; i < 4; ++i) draw.AddShapeEdge(p[i], p[(i + 1) % 4], group, style);
}

// Coverage of one paint over a w x h area at the origin, as rows of counts 0..16.
std::vector<int> Render(TLfMiniVecDraw& draw, int w, int h, int paint = TLfMiniVecDraw::kFillPaint) {
  draw.Render({0, 0, w, h});
  const uint8_t* c = draw.Coverage(paint);
  return std::vector<int>(c, c + w * h);
}

int Total(const std::vector<int>& cells) {
  int sum = 0;
  for (int v : cells) sum += v;
  return sum;
}

}  // namespace

TEST(MiniVecDraw, PixelAlignedSquareCoversWholePixels) {
  TLfMiniVecDraw draw;
  AddRect(draw, 1, 1, 3, 3, 2);
  EXPECT_EQ(Render(draw, 4, 4), (std::vector<int>{0, 0, 0, 0, 0, 16, 16, 0, 0, 16, 16, 0, 0, 0, 0, 0}));
}

TEST(MiniVecDraw, CoverageIsTheCoveredAreaInSixteenths) {
  struct Case {
    float x0, y0, x1, y1;
    std::vector<int> expected;  // 3 x 3
  } cases[] = {
      {0.5f, 0.5f, 1.5f, 1.5f, {4, 4, 0, 4, 4, 0, 0, 0, 0}},        // straddles four pixels
      {0.25f, 0, 1, 1, {12, 0, 0, 0, 0, 0, 0, 0, 0}},               // three quarter columns
      {0, 0, 3, 0.5f, {8, 8, 8, 0, 0, 0, 0, 0, 0}},                 // two sub-rows
      {0.1f, 0, 0.9f, 1, {16, 0, 0, 0, 0, 0, 0, 0, 0}},             // x rounds to quarters: 0 .. 1
      {0.4f, 0, 0.7f, 1, {4, 0, 0, 0, 0, 0, 0, 0, 0}},              // 0.5 .. 0.75
  };
  for (const auto& c : cases) {
    TLfMiniVecDraw draw;
    AddRect(draw, c.x0, c.y0, c.x1, c.y1, 2);
    EXPECT_EQ(Render(draw, 3, 3), c.expected) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

TEST(MiniVecDraw, OverlappingContoursOfOneGroupLeaveAHoleEvenOdd) {
  TLfMiniVecDraw draw;
  AddRect(draw, 0, 0, 3, 1, 2);
  AddRect(draw, 1, 0, 2, 1, 2);  // same style, same group, inside the first
  EXPECT_EQ(Render(draw, 3, 1), (std::vector<int>{16, 0, 16}));
}

TEST(MiniVecDraw, EdgesOfAnotherStyleSwitchTheGroupToThatStyle) {
  // Crossing an edge of style 2 while inside style 1 stays inside (now with style 2), so the inner
  // rectangle of another style is not a hole.
  TLfMiniVecDraw draw;
  AddRect(draw, 0, 0, 3, 1, 2, 1);
  AddRect(draw, 1, 0, 2, 1, 2, 2);
  EXPECT_EQ(Total(Render(draw, 3, 1)), 16 * 2);  // the middle toggles 2 -> 0 at its right edge
}

TEST(MiniVecDraw, SeparateGroupsUniteWithoutDoubleCounting) {
  TLfMiniVecDraw draw;
  AddRect(draw, 0, 0, 2, 1, 2);
  AddRect(draw, 1, 0, 3, 1, 3);
  EXPECT_EQ(Render(draw, 3, 1), (std::vector<int>{16, 16, 16}));
}

TEST(MiniVecDraw, StrokesFillNonZeroSoOverlapsStayFilled) {
  TLfMiniVecDraw draw;
  TPoint a[4] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  TPoint b[4] = {{1, 0}, {3, 0}, {3, 1}, {1, 1}};
  draw.AddStrokePolygon(a, 4, TLfMiniVecDraw::kBoldGroup);
  draw.AddStrokePolygon(b, 4, TLfMiniVecDraw::kBoldGroup);
  EXPECT_EQ(Render(draw, 3, 1), (std::vector<int>{16, 16, 16}));
}

TEST(MiniVecDraw, OutlineStrokeLiesBelowTheGlyph) {
  TLfMiniVecDraw draw;
  TPoint wide[4] = {{0, 0}, {3, 0}, {3, 1}, {0, 1}};
  draw.AddStrokePolygon(wide, 4, TLfMiniVecDraw::kOutlineGroup);
  AddRect(draw, 1, 0, 2, 1, 2);
  draw.Render({0, 0, 3, 1});
  const uint8_t* fill = draw.Coverage(TLfMiniVecDraw::kFillPaint);
  const uint8_t* outline = draw.Coverage(TLfMiniVecDraw::kOutlinePaint);
  EXPECT_EQ((std::vector<int>{fill[0], fill[1], fill[2]}), (std::vector<int>{0, 16, 0}));
  EXPECT_EQ((std::vector<int>{outline[0], outline[1], outline[2]}), (std::vector<int>{16, 0, 16}));
}

TEST(MiniVecDraw, SegmentStrokeIsAHexagonAroundTheSegment) {
  TLfMiniVecDraw draw;
  AddSegmentStroke(draw, {2, 2}, {6, 2}, 1, TLfMiniVecDraw::kBoldGroup);
  // A 4-long segment with reach 1: a 4 x 2 band plus two triangular tips of area 1 each.
  EXPECT_NEAR(Total(Render(draw, 8, 4)), 16 * 10, 8);
  TIntRect extent = draw.Extent();
  EXPECT_EQ(extent.x, 1);
  EXPECT_EQ(extent.y, 1);
}

TEST(MiniVecDraw, ItalicShearsByAThirdOfTheHeight) {
  // A one-unit square from y = -3 to 0 at scale 1: sheared, its top row moves right by one pixel.
  std::vector<TGlyphSegment> square;
  float x[4] = {0, 1, 1, 0}, y[4] = {-3, -3, 0, 0};
  for (int i = 0; i < 4; ++i)
    square.push_back({x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 2, 1});
  TLfMiniVecDraw draw;
  TGlyphStyle style;
  style.italic = true;
  AddGlyphEdges(draw, square, {1, 3}, style);
  std::vector<int> cells = Render(draw, 4, 3);
  EXPECT_EQ(Total(cells), 3 * 16);
  EXPECT_GT(cells[0 * 4 + 2], cells[0 * 4 + 1]);  // top row leans right
  EXPECT_GT(cells[2 * 4 + 1], cells[2 * 4 + 2]);  // bottom row stays at x = 1
}

TEST(MiniVecDraw, AreaClipsButCrossingsLeftOfItStillCount) {
  TLfMiniVecDraw draw;
  AddRect(draw, -5, 0, 2, 1, 2);
  draw.Render({1, 0, 2, 1});
  EXPECT_EQ(draw.Coverage(0)[0], 16);
  EXPECT_EQ(draw.Coverage(0)[1], 0);
}

TEST(MiniVecDraw, NonFiniteAndHorizontalEdgesAreIgnored) {
  TLfMiniVecDraw draw;
  float nan = std::numeric_limits<float>::quiet_NaN();
  draw.AddShapeEdge({0, 0}, {nan, 1}, 2, 1);
  draw.AddShapeEdge({0, 0}, {5, 0}, 2, 1);
  EXPECT_TRUE(draw.Empty());
}
