// The glyph scan converter. Rows are sampled four times per pixel; along each sub-row the edge
// crossings, rounded to quarter pixels, are visited left to right. Shape groups fill even-odd by
// style; the bold and outline stroke groups below them fill by the non-zero winding rule. Between
// two crossings the highest group that is inside covers the stretch. Coverage is counted per pixel in
// sixteenths (four sub-rows of four quarter columns).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

namespace Lanternkit {

class TLfMiniVecDraw {
 public:
  static constexpr int kOutlineGroup = 0;
  static constexpr int kBoldGroup = 1;
  static constexpr int kFirstShapeGroup = 2;
  static constexpr int kMaxGroup = 63;
  static constexpr int kFullCoverage = 16;
  // Paints of the coverage: the glyph colour (shape groups and the bold stroke) and the outline colour.
  static constexpr int kFillPaint = 0;
  static constexpr int kOutlinePaint = 1;

  void Clear() { edges_.clear(); }
  bool Empty() const { return edges_.empty(); }

  // An edge of a shape group (group >= 2) with a non-zero style.
  void AddShapeEdge(TPoint a, TPoint b, int group, int style);
  // An edge of the bold or outline stroke group.
  void AddStrokeEdge(TPoint a, TPoint b, int group);
  // A closed polygon in a stroke group.
  void AddStrokePolygon(const TPoint* points, int count, int group);

  // Whole-pixel box around every edge (empty when there are none).
  TIntRect Extent() const;

  // Scan-converts over `area` (pixels); afterwards Coverage() holds its counts row by row.
  void Render(const TIntRect& area);
  const TIntRect& Area() const { return area_; }
  // area.w * area.h counts of 0..16 for the paint.
  const uint8_t* Coverage(int paint) const { return coverage_[paint].data(); }

 private:
  struct Edge {
    float yTop, yBottom, xAtTop, dxdy;
    int16_t winding;  // -1 for an edge that runs downward, +1 upward
    uint8_t group;
    uint16_t style;
  };
  struct Crossing {
    int q;  // quarter pixels
    int edge;
  };
  void AddEdge(TPoint a, TPoint b, int group, int style);
  void AddSpan(int row, int q0, int q1, int paint);

  std::vector<Edge> edges_;
  std::vector<int> active_;
  std::vector<Crossing> crossings_;
  std::vector<uint8_t> coverage_[2];
  TIntRect area_;
};

}  // namespace Lanternkit
