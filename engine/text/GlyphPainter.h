// Turns glyph outlines (and the underline and caret bars) into rasteriser edges at a position, scale
// and style: italic shear, and the six-sided strokes that thicken each edge for bold and outline.
#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "engine/text/MiniVecDraw.h"
#include "engine/text/MiniVecFont.h"

namespace Lanternkit {

struct TGlyphStyle {
  float pixelsPerUnit = 1;  // font units to pixels
  bool italic = false;
  float boldReach = 0;     // how far the bold stroke reaches from each edge, pixels (0: none)
  float outlineReach = 0;  // how far the outline stroke reaches from each edge, pixels (0: none)
};

// Adds the glyph's edges with its origin (baseline, x = 0) at `origin` (pixels, y down).
void AddGlyphEdges(TLfMiniVecDraw& draw, const std::vector<TGlyphSegment>& outline, TPoint origin,
                   const TGlyphStyle& style);

// Adds a filled rectangle in pixels (underline, caret) with the same strokes as glyphs get.
void AddBarEdges(TLfMiniVecDraw& draw, const TRect& bar, const TGlyphStyle& style);

// The six-sided stroke around the segment a-b: its sides run `reach` pixels away on both sides and it
// comes to a point `reach` pixels beyond each end, so consecutive strokes join without gaps.
void AddSegmentStroke(TLfMiniVecDraw& draw, TPoint a, TPoint b, float reach, int group);

}  // namespace Lanternkit
