// RGBA pixels that text is rasterised into (straight alpha), and the ways those pixels are written
// into a caller's pixel buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

namespace Lanternkit {

class TLfMiniVecDraw;

enum class TPixelFormat {
  Rgba8,    // bytes R, G, B, A
  Argb32,   // 0xAARRGGBB words (a locked texture)
};

// A caller's pixel buffer (straight alpha), e.g. a locked texture.
struct TPixelTarget {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes per row
  TPixelFormat format = TPixelFormat::Rgba8;
};

enum class TTextWriteMode {
  Blend,       // colour mixed over the pixel by the text's alpha; the pixel keeps its alpha
  Replace,     // every pixel the text touches becomes the text's colour and alpha
  Accumulate,  // the text is laid over the pixel, alpha included
};

class TTextCanvas {
 public:
  // Transparent pixels covering `area` (in the caller's pixel space).
  void Reset(const TIntRect& area);
  const TIntRect& Area() const { return area_; }
  int Width() const { return area_.w; }
  int Height() const { return area_.h; }
  uint8_t* Pixels() { return pixels_.data(); }
  const uint8_t* Pixels() const { return pixels_.data(); }
  const uint8_t* PixelAt(int x, int y) const;  // in the caller's space; null outside

  // Lays the rasteriser's coverage over the canvas: the fill paint in `fill`, the outline paint in `outline`.
  void Composite(const TLfMiniVecDraw& draw, const TColor& fill, const TColor& outline);
  // The same for coverage counts (0..16) over `area`, row by row.
  void Composite(const TIntRect& area, const uint8_t* fillCoverage, const uint8_t* outlineCoverage,
                 const TColor& fill, const TColor& outline);

  // Writes the canvas into the target, whose pixel (0, 0) lies at the canvas space's origin.
  void WriteTo(const TPixelTarget& target, TTextWriteMode mode) const;

 private:
  TIntRect area_;
  std::vector<uint8_t> pixels_;
};

}  // namespace Lanternkit
