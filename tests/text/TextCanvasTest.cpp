// Compositing coverage into a canvas: each coverage cell lands on the canvas pixel at the same place,
// wherever the two rectangles lie relative to each other and to the origin.
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/MiniVecDraw.h"
#include "engine/text/TextCanvas.h"

using namespace Lanternkit;

namespace {

// Half-open test: a point on the right or bottom edge (x == r.x + r.w) lies outside, matching how
// the loops below walk cells.
bool Inside(const TIntRect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Full coverage on the cells whose place (x + y) is even, none elsewhere.
bool Checked(int x, int y) { return ((x + y) & 1) == 0; }

// The chequer is keyed by absolute place, not by buffer index, so a composite shifted by one cell
// flips parity and fails on every cell.
TEST(TextCanvas, CompositeLaysEachCellOnThePixelAtItsPlace) {
  struct Case {
    const char* name;
    TIntRect canvas, coverage;
  } cases[] = {
      {"same place", {0, 0, 4, 3}, {0, 0, 4, 3}},
      {"both right of and below the origin", {5, 7, 4, 3}, {3, 6, 4, 3}},
      {"both left of and above the origin", {-6, -2, 4, 3}, {-4, -1, 4, 3}},
      {"coverage left of and above the canvas", {2, 2, 4, 3}, {-1, 0, 5, 4}},
      {"coverage inside the canvas", {-3, -3, 9, 9}, {1, 2, 2, 2}},
      {"apart", {10, 0, 3, 3}, {0, 0, 4, 3}},
      {"far apart", {1000000, 1000000, 2, 2}, {-1000000, -1000000, 2, 2}},
  };
  for (const Case& c : cases) {
    // The outline buffer stays all zero and its colour transparent, so only the fill can ink a
    // pixel.
    std::vector<uint8_t> fill(static_cast<size_t>(c.coverage.w) * c.coverage.h), outline(fill.size(), 0);
    for (int y = 0; y < c.coverage.h; ++y)
      for (int x = 0; x < c.coverage.w; ++x)
        fill[static_cast<size_t>(y) * c.coverage.w + x] =
            Checked(c.coverage.x + x, c.coverage.y + y) ? TLfMiniVecDraw::kFullCoverage : 0;
    TTextCanvas canvas;
    canvas.Reset(c.canvas);
    // Fill alpha 1 with full coverage must give canvas alpha 255.
    canvas.Composite(c.coverage, fill.data(), outline.data(), TColor{1, 0, 0, 1}, TColor{0, 0, 0, 0});
    for (int y = c.canvas.y; y < c.canvas.y + c.canvas.h; ++y)
      for (int x = c.canvas.x; x < c.canvas.x + c.canvas.w; ++x) {
        // Canvas pixels outside the coverage rectangle must stay at alpha 0; in the "apart" cases,
        // including the one a million pixels away on each side of the origin, the whole canvas
        // stays empty.
        bool inked = Inside(c.coverage, x, y) && Checked(x, y);
        EXPECT_EQ(canvas.PixelAt(x, y)[3], inked ? 255 : 0) << c.name << " at " << x << "," << y;
      }
  }
}

// Square covers x 6..8, y 4..6; it is rendered in {5,3,4,4} and composited into a canvas at
// {4,2,6,6}, three different origins, so only pixels 6..7 by 4..5 may be inked.
TEST(TextCanvas, RasterisedSquareLandsAtItsPlaceRightOfTheOrigin) {
  TLfMiniVecDraw draw;
  TPoint corners[4] = {{6, 4}, {8, 4}, {8, 6}, {6, 6}};
  // Four edges joined corner to corner, the last back to the first, close the square in one shape
  // group.
  for (int i = 0; i < 4; ++i) draw.AddShapeEdge(corners[i], corners[(i + 1) % 4], TLfMiniVecDraw::kFirstShapeGroup, 1);
  draw.Render({5, 3, 4, 4});
  TTextCanvas canvas;
  canvas.Reset({4, 2, 6, 6});
  canvas.Composite(draw, TColor{0, 0, 1, 1}, TColor{0, 0, 0, 0});
  for (int y = 2; y < 8; ++y)
    for (int x = 4; x < 10; ++x)
      EXPECT_EQ(canvas.PixelAt(x, y)[3], x >= 6 && x < 8 && y >= 4 && y < 6 ? 255 : 0) << x << "," << y;
}

}  // namespace
