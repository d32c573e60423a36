// Rasterising laid-out text: glyph by glyph at the run's baseline, outline stroke below, bold stroke
// and fill above, then the underline and the caret.
#include <algorithm>
#include <cmath>

#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/MiniVecDraw.h"
#include "engine/text/TextGraphic.h"

namespace Lanternkit {

namespace {

constexpr float kBoldPerSize = 0.0125f;

struct TRunLook {
  TColor fill, outline;
  float boldReach = 0, outlineReach = 0;  // pixels, scaled
};

TRunLook LookOf(const TTextRun& run, const TTextDrawParams& p) {
  TRunLook look;
  look.fill = run.color;
  look.fill.a *= p.alpha;
  look.outline = run.outlineColor;
  look.outline.a *= p.alpha;
  look.boldReach = run.bold ? static_cast<float>(run.size) * kBoldPerSize * p.scale : 0;
  // The outline reach includes the bold reach, so the outline lies outside the bold stroke. For a
  // bold size-20 run with width 2 at scale 1.5, the reach is 3 + 0.375 = 3.375.
  look.outlineReach = run.outlineWidth > 0 ? static_cast<float>(run.outlineWidth) * p.scale + look.boldReach : 0;
  return look;
}

TGlyphStyle GlyphStyleOf(const TTextRun& run, const TRunLook& look, float glyphScale, const TTextDrawParams& p) {
  TGlyphStyle style;
  // The run scale is in quarter pixels per font unit, so it is divided by 4 for pixels, then
  // multiplied by the glyph's own drawScale and the draw scale.
  style.pixelsPerUnit = run.scale / 4 * glyphScale * p.scale;
  style.italic = run.italic;
  style.boldReach = look.boldReach;
  style.outlineReach = look.outlineReach;
  return style;
}

// Underline and caret bars, unscaled pixels relative to the line's origin and top.
TRect UnderlineBar(const TTextRun& run) {
  float size = static_cast<float>(run.size);
  float thickness = std::max(1.0f, size * 0.06f);
  // The bar sits 8% of the size below the baseline and is 6% of the size thick, at least 1 pixel.
  // For size 20 that is 1.6 below and 1.2 thick. Run x values are quarter pixels, hence the
  // division by 4.
  return {run.startX / 4, run.baseline + size * 0.08f, (run.endX - run.startX) / 4, thickness};
}

TRect CaretBar(const TTextCursor& cursor) {
  float size = static_cast<float>(cursor.size);
  // The caret spans from 15% to 95% of the size below the line top. For size 20 the top is at 3,
  // the height is 16 and the width is 1.2.
  return {cursor.x / 4, size * 0.15f, std::max(1.0f, size * 0.06f), size * 0.8f};
}

TRect Place(const TRect& r, const TTextLine& line, float top, const TTextDrawParams& p) {
  // Bar coordinates are offset by the line origin, multiplied by the draw scale and moved to the
  // draw position.
  return {p.position.x + (line.originX + r.x) * p.scale, p.position.y + (top + r.y) * p.scale, r.w * p.scale,
          r.h * p.scale};
}

TPoint GlyphOrigin(const TTextLine& line, const TTextRun& run, const TPlacedGlyph& g, float top,
                   const TTextDrawParams& p) {
  return {p.position.x + (line.originX + g.x / 4) * p.scale, p.position.y + (top + run.baseline) * p.scale};
}

template <class Visit>
void ForEachDrawnLine(const TTextGraphic& text, const TTextDrawParams& p, Visit visit) {
  // The negated comparison rejects a NaN scale as well as a negative one.
  if (!(p.scale >= 0)) return;
  float top = text.Bounds().anchorY + text.VerticalOffset();
  const auto& lines = text.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    // The loop stops at the first line whose scaled top is past maxHeight. A line that starts just
    // inside the limit is still visited in full.
    if (top * p.scale > p.maxHeight) break;
    visit(i, *lines[i], top);
    // Line spacing is added in unscaled pixels after every line, and the same rule decides which
    // lines both InkRect and rendering visit.
    top += lines[i]->height + p.lineSpacing;
  }
}

struct TInkBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  void Add(float a0, float b0, float a1, float b1) {
    // Empty, inverted or NaN boxes are ignored.
    if (!(a1 > a0 && b1 > b0)) return;
    // The first box replaces the zero start, so the origin never enlarges the union.
    if (!any) *this = {a0, b0, a1, b1, true};
    x0 = std::min(x0, a0), y0 = std::min(y0, b0), x1 = std::max(x1, a1), y1 = std::max(y1, b1);
  }
};

TIntRect InkRect(const TTextGraphic& text, const TTextDrawParams& p, int maxSide) {
  TInkBox ink;
  ForEachDrawnLine(text, p, [&](size_t index, const TTextLine& line, float top) {
    for (const TTextRun& run : line.runs) {
      TRunLook look = LookOf(run, p);
      // Each glyph box is widened by the larger of the bold and outline reaches.
      float reach = std::max(look.boldReach, look.outlineReach);
      for (size_t i = run.firstGlyph; i < run.firstGlyph + run.glyphCount; ++i) {
        const TPlacedGlyph& g = line.glyphs[i];
        const TGlyph& glyph = *g.glyph;
        float k = GlyphStyleOf(run, look, glyph.drawScale, p).pixelsPerUnit;
        TPoint o = GlyphOrigin(line, run, g, top, p);
        float left = glyph.left, right = glyph.right;
        if (run.italic) {
          // Italic runs shear by a third of the vertical distance from the baseline. The part
          // below the baseline (positive bottom) widens the box left, and the part above it
          // (negative top) widens it right.
          left -= std::max(glyph.bottom, 0.0f) / 3;
          right -= std::min(glyph.top, 0.0f) / 3;
        }
        ink.Add(o.x + left * k - reach, o.y + glyph.top * k - reach, o.x + right * k + reach,
                o.y + glyph.bottom * k + reach);
      }
      if (run.underline && run.glyphCount) {
        TRect bar = Place(UnderlineBar(run), line, top, p);
        ink.Add(bar.x - reach, bar.y - reach, bar.x + bar.w + reach, bar.y + bar.h + reach);
      }
    }
    const TTextCursor& cursor = text.Cursor();
    if (cursor.present && cursor.line == index) {
      TRect bar = Place(CaretBar(cursor), line, top, p);
      ink.Add(bar.x, bar.y, bar.x + bar.w, bar.y + bar.h);
    }
  });
  if (!ink.any) return {};
  // Values are clamped before the int conversion so that huge coordinates stay within int range.
  auto bound = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
  int x0 = bound(std::floor(ink.x0)) - 1, y0 = bound(std::floor(ink.y0)) - 1;
  int x1 = bound(std::ceil(ink.x1)) + 1, y1 = bound(std::ceil(ink.y1)) + 1;
  // The rectangle is widened by one pixel on every side, then its width and height are capped at
  // maxSide while the top-left corner is kept.
  return {x0, y0, std::min(x1 - x0, maxSide), std::min(y1 - y0, maxSide)};
}

TIntRect Intersect(const TIntRect& a, const TIntRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Disjoint rectangles give a zero width or height, never a negative one.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void RenderEdges(TLfMiniVecDraw& draw, TTextCanvas& canvas, const TColor& fill, const TColor& outline) {
  if (draw.Empty()) return;
  TIntRect area = Intersect(draw.Extent(), canvas.Area());
  // Edges wholly outside the canvas are neither rendered nor composited.
  if (area.w <= 0 || area.h <= 0) return;
  draw.Render(area);
  canvas.Composite(draw, fill, outline);
}

// Glyphs are placed on quarter pixels in x (crossings are counted in quarters anyway), which lets
// repeated glyphs come from the cache.
void DrawGlyph(TLfMiniVecDraw& draw, TTextCanvas& canvas, const TMiniVecFont& font, const TGlyph& glyph,
               TPoint origin, const TGlyphStyle& style, const TRunLook& look) {
  // The origin x is rounded to the nearest quarter. For x 10.6, quarters is floor(42.9) = 42,
  // wholeX is 10 and quarterX is 2.
  float quarters = std::floor(origin.x * 4 + 0.5f);
  float wholeX = std::floor(quarters / 4), wholeY = std::floor(origin.y);
  int quarterX = static_cast<int>(quarters - wholeX * 4);
  // The cache is used only while the whole-pixel parts fit in int.
  if (std::fabs(wholeX) < 1.0e8f && std::fabs(wholeY) < 1.0e8f) {
    if (const TGlyphCoverage* cached =
            TGlyphCache::Instance().Get(font, glyph, style, quarterX, origin.y - wholeY)) {
      TIntRect area = cached->area;
      area.x += static_cast<int>(wholeX);
      area.y += static_cast<int>(wholeY);
      canvas.Composite(area, cached->fill.data(), cached->outline.data(), look.fill, look.outline);
      return;
    }
  }
  draw.Clear();
  // Without a cached coverage, the edges are built at the quarter-rounded x and the exact y.
  AddGlyphEdges(draw, font.Outline(glyph), {quarters / 4, origin.y}, style);
  RenderEdges(draw, canvas, look.fill, look.outline);
}

}  // namespace

void TTextGraphic::RenderToCanvas(const TTextDrawParams& params, TTextCanvas& canvas, const TIntRect* limit,
                                  int maxSide) const {
  // The canvas is sized to the ink box, and maxSide is limited to the range 0 to kMaxCanvasSide.
  TIntRect area = InkRect(*this, params, std::clamp(maxSide, 0, kMaxCanvasSide));
  if (limit) area = Intersect(area, *limit);
  // The reset happens before the empty check, so the canvas takes the new area even when that area
  // is empty.
  canvas.Reset(area);
  if (area.w <= 0 || area.h <= 0) return;

  TLfMiniVecDraw draw;
  ForEachDrawnLine(*this, params, [&](size_t index, const TTextLine& line, float top) {
    for (const TTextRun& run : line.runs) {
      TRunLook look = LookOf(run, params);
      for (size_t i = run.firstGlyph; i < run.firstGlyph + run.glyphCount; ++i) {
        const TPlacedGlyph& g = line.glyphs[i];
        // Glyphs with no outline add no ink and are skipped.
        if (run.font->Outline(*g.glyph).empty()) continue;
        DrawGlyph(draw, canvas, *run.font, *g.glyph, GlyphOrigin(line, run, g, top, params),
                  GlyphStyleOf(run, look, g.glyph->drawScale, params), look);
      }
      if (run.underline && run.glyphCount) {
        draw.Clear();
        // A glyph scale of 1 gives the underline the run's bold and outline reaches.
        AddBarEdges(draw, Place(UnderlineBar(run), line, top, params), GlyphStyleOf(run, look, 1, params));
        RenderEdges(draw, canvas, look.fill, look.outline);
      }
    }
    if (cursor_.present && cursor_.line == index) {
      TColor color = cursor_.color;
      color.a *= params.alpha;
      draw.Clear();
      // The caret uses a default style and one colour for both fill and outline, faded by the draw
      // alpha.
      AddBarEdges(draw, Place(CaretBar(cursor_), line, top, params), TGlyphStyle{});
      RenderEdges(draw, canvas, color, color);
    }
  });
}

void TTextGraphic::DrawInto(const TPixelTarget& target, const TTextDrawParams& params) const {
  // A missing or empty target, or a negative or NaN scale, draws nothing. Rendering is clipped to
  // the target's bounds.
  if (!target.pixels || target.width <= 0 || target.height <= 0 || !(params.scale >= 0)) return;
  TIntRect bounds{0, 0, target.width, target.height};
  TTextCanvas canvas;
  RenderToCanvas(params, canvas, &bounds);
  canvas.WriteTo(target, writeMode_);
}

}  // namespace Lanternkit
