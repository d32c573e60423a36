/*
 * Converts between glyph outlines and 8-bit coverage pictures using FreeType. RasterizeContours
 * builds a FreeType outline from contours, mapping each point to 26.6 fixed-point pixels with y
 * turned upward. RasterizeSlot copies a slot's outline and maps it the same way. Both render
 * through DrawAndFreeOutline, which draws into the caller's buffer and frees the outline.
 * ContoursOfSlot decomposes a slot outline into y-down contours, with cubics split into
 * quadratics.
 */
#include "tools/fonts/FtRaster.h"

#include <cmath>

#include FT_OUTLINE_H

namespace SunreefFonts {

namespace {
// Draws an outline owned by us into the grey picture (already sized and cleared) and frees it.
bool DrawAndFreeOutline(FT_Library library, FT_Outline& outline, TGrayImage& image) {
  // Describes the caller's pixel vector as a FreeType grey bitmap without copying; a positive
  // pitch makes row 0 the top row, as TGrayImage stores it.
  FT_Bitmap bitmap{};
  bitmap.rows = static_cast<unsigned>(image.height);
  bitmap.width = static_cast<unsigned>(image.width);
  bitmap.pitch = image.width;
  bitmap.buffer = image.pixels.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Error error = FT_Outline_Get_Bitmap(library, &outline, &bitmap);
  // The outline is freed whether or not rendering succeeded, so callers never release it
  // themselves.
  FT_Outline_Done(library, &outline);
  return error == 0;
}
}  // namespace

bool RasterizeContours(FT_Library library, const std::vector<TOutlineContour>& contours, double scale, double offsetX,
                       double offsetY, bool evenOdd, TGrayImage& image) {
  // The picture is cleared before any early return, so an empty or refused input still leaves a
  // blank picture of the requested size.
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  size_t points = 0;
  // Counts one point for each contour start, one per line segment and two per quadratic.
  for (const auto& c : contours) {
    points += 1;
    for (const auto& s : c.segments) points += s.quadratic ? 2 : 1;
  }
  if (points == 0 || image.width <= 0 || image.height <= 0) return true;
  // Contour end indices are stored as short below, so larger outlines are refused rather than
  // truncated.
  if (points > 32000 || contours.size() > 32000) return false;
  FT_Outline outline;
  if (FT_Outline_New(library, static_cast<FT_UInt>(points), static_cast<FT_Int>(contours.size()), &outline)) return false;
  int n = 0;
  auto put = [&](TVec p, char tag) {
    // Font point to 26.6 fixed point: x 100, scale 0.5, offsetX 2 gives (50 + 2) * 64 = 3328; with
    // height 64, y -40 and offsetY 48 the pixel row is 28, stored as (64 - 28) * 64 = 2304.
    outline.points[n].x = static_cast<FT_Pos>(std::lround((p.x * scale + offsetX) * 64));
    outline.points[n].y = static_cast<FT_Pos>(std::lround((image.height - (p.y * scale + offsetY)) * 64));
    outline.tags[n] = tag;
    ++n;
  };
  for (size_t i = 0; i < contours.size(); ++i) {
    put(contours[i].start, FT_CURVE_TAG_ON);
    for (const auto& s : contours[i].segments) {
      if (s.quadratic) put(s.control, FT_CURVE_TAG_CONIC);
      put(s.to, FT_CURVE_TAG_ON);
    }
    // FreeType splits the point array at these last-point indices.
    outline.contours[i] = static_cast<short>(n - 1);
  }
  // Keep the ownership flag FT_Outline_New set, or FT_Outline_Done frees nothing.
  if (evenOdd) outline.flags |= FT_OUTLINE_EVEN_ODD_FILL;
  return DrawAndFreeOutline(library, outline, image);
}

namespace {
struct TDecomposeState {
  std::vector<TOutlineContour>* contours;
  TVec pen;
  double tolerance;
};
TVec Point(const FT_Vector* v) { return {static_cast<double>(v->x), -static_cast<double>(v->y)}; }
int MoveTo(const FT_Vector* to, void* user) {
  auto* s = static_cast<TDecomposeState*>(user);
  s->contours->push_back({Point(to), {}});
  s->pen = Point(to);
  return 0;
}
int LineTo(const FT_Vector* to, void* user) {
  auto* s = static_cast<TDecomposeState*>(user);
  // A nonzero return aborts FT_Outline_Decompose, after which ContoursOfSlot discards everything.
  if (s->contours->empty()) return 1;
  s->contours->back().segments.push_back({false, {}, Point(to)});
  s->pen = Point(to);
  return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* s = static_cast<TDecomposeState*>(user);
  if (s->contours->empty()) return 1;
  s->contours->back().segments.push_back({true, Point(control), Point(to)});
  s->pen = Point(to);
  return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* s = static_cast<TDecomposeState*>(user);
  if (s->contours->empty()) return 1;
  // The cubic needs its start point, which the callback isn't given; that is why every callback
  // keeps pen up to date.
  CubicToQuadratics(s->pen, Point(c1), Point(c2), Point(to), s->tolerance, s->contours->back().segments);
  s->pen = Point(to);
  return 0;
}
}  // namespace

std::vector<TOutlineContour> ContoursOfSlot(FT_GlyphSlot slot, double tolerance) {
  std::vector<TOutlineContour> contours;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return contours;
  FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  TDecomposeState state{&contours, {}, tolerance};
  if (FT_Outline_Decompose(&slot->outline, &funcs, &state)) contours.clear();
  // Drop contours without area-making segments.
  std::erase_if(contours, [](const TOutlineContour& c) { return c.segments.empty(); });
  return contours;
}

}  // namespace SunreefFonts

namespace SunreefFonts {

bool RasterizeSlot(FT_Library library, FT_GlyphSlot slot, double scale, double offsetX, double offsetY,
                   TGrayImage& image) {
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return true;
  FT_Outline copy;
  if (FT_Outline_New(library, slot->outline.n_points, slot->outline.n_contours, &copy)) return false;
  FT_Outline_Copy(&slot->outline, &copy);
  for (int i = 0; i < copy.n_points; ++i) {
    double x = static_cast<double>(slot->outline.points[i].x), y = static_cast<double>(slot->outline.points[i].y);
    copy.points[i].x = static_cast<FT_Pos>(std::lround((x * scale + offsetX) * 64));
    // The slot's y already points up, so the flip height - (-y * scale + offsetY) reduces to this
    // expression.
    copy.points[i].y = static_cast<FT_Pos>(std::lround((image.height - offsetY + y * scale) * 64));
  }
  return DrawAndFreeOutline(library, copy, image);
}

}  // namespace SunreefFonts
