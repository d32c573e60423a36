// Anti-aliased rasterisation of contours with FreeType's own rasteriser (converter checks and tests).
#pragma once

#include <cstdint>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/fonts/FontGeometry.h"

namespace SunreefFonts {

struct TGrayImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // 0..255 coverage, rows top to bottom
};

// Pixel position of a font point: (x * scale + offsetX, y * scale + offsetY), y down. The image must
// already have its size; its pixels are overwritten.
bool RasterizeContours(FT_Library library, const std::vector<TOutlineContour>& contours, double scale, double offsetX,
                       double offsetY, bool evenOdd, TGrayImage& image);

// The glyph slot's outline (loaded unscaled) as contours in font units, y down; cubics are split into
// quadratics within `tolerance` font units.
std::vector<TOutlineContour> ContoursOfSlot(FT_GlyphSlot slot, double tolerance);

}  // namespace SunreefFonts

namespace SunreefFonts {

// The glyph slot's own outline (loaded unscaled) rasterised with its own fill rule; placement as in
// RasterizeContours.
bool RasterizeSlot(FT_Library library, FT_GlyphSlot slot, double scale, double offsetX, double offsetY,
                   TGrayImage& image);

}  // namespace SunreefFonts
