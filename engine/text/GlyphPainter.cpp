/*
 * Maps glyph outline segments from font units to pixels, with an optional italic shear. Each edge
 * goes to the scan converter together with its bold and outline strokes, which are built as
 * hexagons around the segment. Underline and caret bars reuse the same path as a four-edge
 * rectangle.
 */
#include "engine/text/GlyphPainter.h"

#include <cmath>

namespace Lanternkit {

void AddSegmentStroke(TLfMiniVecDraw& draw, TPoint a, TPoint b, float reach, int group) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float length = std::sqrt(dx * dx + dy * dy);
  // Zero-length segments, NaN lengths and non-positive reaches add nothing.
  if (!(length > 1e-6f) || !(reach > 0)) return;
  // d is the unit direction scaled by reach and n is its perpendicular. For a = (0,0), b = (10,0)
  // and reach 1, the hexagon is (0,1), (10,1), (11,0), (10,-1), (0,-1), (-1,0).
  TPoint d{dx / length * reach, dy / length * reach};
  TPoint n{-d.y, d.x};
  // Always wound the same way round, so overlapping strokes add up under the non-zero rule.
  TPoint hexagon[6] = {a + n, b + n, b + d, b - n, a - n, a - d};
  draw.AddStrokePolygon(hexagon, 6, group);
}

static void AddEdgeWithStrokes(TLfMiniVecDraw& draw, TPoint a, TPoint b, int group, int style,
                               const TGlyphStyle& s) {
  // The shape edge is dropped for a non-positive style, but its strokes are still added.
  draw.AddShapeEdge(a, b, group, style);
  if (s.boldReach > 0) AddSegmentStroke(draw, a, b, s.boldReach, TLfMiniVecDraw::kBoldGroup);
  if (s.outlineReach > 0) AddSegmentStroke(draw, a, b, s.outlineReach, TLfMiniVecDraw::kOutlineGroup);
}

void AddGlyphEdges(TLfMiniVecDraw& draw, const std::vector<TGlyphSegment>& outline, TPoint origin,
                   const TGlyphStyle& style) {
  float k = style.pixelsPerUnit;
  // y points down, so points above the baseline have negative y and lean right. With k = 2, a font
  // point (0,-3) lands at origin + (2,-6).
  float shear = style.italic ? 1.0f / 3.0f : 0.0f;
  auto place = [&](float x, float y) { return TPoint{origin.x + (x - y * shear) * k, origin.y + y * k}; };
  for (const TGlyphSegment& s : outline)
    AddEdgeWithStrokes(draw, place(s.x0, s.y0), place(s.x1, s.y1), s.group, s.style, style);
}

void AddBarEdges(TLfMiniVecDraw& draw, const TRect& bar, const TGlyphStyle& style) {
  if (bar.Empty()) return;
  // Corners run in order round the rectangle, with style 1 in the first shape group, so the bar
  // fills even-odd like a glyph contour.
  TPoint corners[4] = {{bar.x, bar.y}, {bar.x + bar.w, bar.y}, {bar.x + bar.w, bar.y + bar.h}, {bar.x, bar.y + bar.h}};
  for (int i = 0; i < 4; ++i)
    AddEdgeWithStrokes(draw, corners[i], corners[(i + 1) % 4], TLfMiniVecDraw::kFirstShapeGroup, 1, style);
}

}  // namespace Lanternkit
