/*
 * Keeps a straight-alpha RGBA buffer placed at area_ in the caller's pixel space. Reset sizes and
 * clears it. Composite lays the rasteriser's fill and outline coverage counts over it with a
 * source-over blend. WriteTo then copies or blends the touched pixels into a caller's buffer,
 * which may be RGBA bytes or ARGB words. Reset has to come first, because Composite and WriteTo
 * index pixels_ by area_.
 */
#include "engine/text/TextCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/text/MiniVecDraw.h"

namespace Lanternkit {

namespace {
// Rounds a 0..1 value to the nearest byte and clamps anything out of range; e.g. 0.5 gives 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }
constexpr float kByte = 1.0f / 255.0f;
}  // namespace

void TTextCanvas::Reset(const TIntRect& area) {
  area_ = area;
  // Negative sizes become 0, so the buffer size computed below is never negative.
  area_.w = std::max(area_.w, 0);
  area_.h = std::max(area_.h, 0);
  // Four bytes per pixel, all zero: transparent black.
  pixels_.assign(static_cast<size_t>(area_.w) * area_.h * 4, 0);
}

const uint8_t* TTextCanvas::PixelAt(int x, int y) const {
  x -= area_.x;
  y -= area_.y;
  if (x < 0 || y < 0 || x >= area_.w || y >= area_.h) return nullptr;
  return pixels_.data() + (static_cast<size_t>(y) * area_.w + x) * 4;
}

void TTextCanvas::Composite(const TLfMiniVecDraw& draw, const TColor& fill, const TColor& outline) {
  Composite(draw.Area(), draw.Coverage(TLfMiniVecDraw::kFillPaint), draw.Coverage(TLfMiniVecDraw::kOutlinePaint), fill,
            outline);
}

void TTextCanvas::Composite(const TIntRect& d, const uint8_t* fillCoverage, const uint8_t* outlineCoverage,
                            const TColor& fill, const TColor& outline) {
  // Intersects the coverage rectangle with the canvas; only x is tested, because an empty y range
  // simply runs no rows.
  int x0 = std::max(d.x, area_.x), x1 = std::min(d.x + d.w, area_.x + area_.w);
  int y0 = std::max(d.y, area_.y), y1 = std::min(d.y + d.h, area_.y + area_.h);
  if (x0 >= x1) return;
  // Coverage counts run from 0 to kFullCoverage, so a count times this is the covered fraction.
  constexpr float kSixteenth = 1.0f / TLfMiniVecDraw::kFullCoverage;
  // Rows start at x0, which lies inside both rectangles: every offset below is non-negative.
  for (int y = y0; y < y1; ++y) {
    size_t source = static_cast<size_t>(y - d.y) * d.w + (x0 - d.x);
    uint8_t* out = pixels_.data() + (static_cast<size_t>(y - area_.y) * area_.w + (x0 - area_.x)) * 4;
    for (int x = x0; x < x1; ++x, ++source, out += 4) {
      int cf = fillCoverage[source], co = outlineCoverage[source];
      if (!cf && !co) continue;
      // Fill and outline alphas add up; e.g. fill alpha 1 at 8 of 16 plus outline alpha 1 at 8 of
      // 16 gives 1. The colours below are weighted by these alphas and divided back out by the
      // result.
      float af = fill.a * cf * kSixteenth, ao = outline.a * co * kSixteenth;
      float sa = af + ao;
      if (sa <= 0) continue;
      float sr = fill.r * af + outline.r * ao, sg = fill.g * af + outline.g * ao, sb = fill.b * af + outline.b * ao;
      // Source-over in straight alpha: the existing pixel keeps its alpha times what the source
      // leaves uncovered. E.g. sa 0.5 over an opaque pixel gives da 0.5 and a 1.
      float da = out[3] * kByte * (1 - sa);
      float a = sa + da;
      out[0] = ToByte((sr + out[0] * kByte * da) / a);
      out[1] = ToByte((sg + out[1] * kByte * da) / a);
      out[2] = ToByte((sb + out[2] * kByte * da) / a);
      out[3] = ToByte(a);
    }
  }
}

namespace {
// The target's pixel at `at` as R, G, B, A bytes, and back.
void LoadPixel(const uint8_t* at, TPixelFormat format, uint8_t out[4]) {
  if (format == TPixelFormat::Rgba8) {
    std::copy(at, at + 4, out);
    return;
  }
  // The Argb32 word is read through memcpy in native byte order, which avoids an unaligned load;
  // alpha is the top byte.
  uint32_t word;
  std::memcpy(&word, at, 4);
  out[0] = static_cast<uint8_t>(word >> 16), out[1] = static_cast<uint8_t>(word >> 8);
  out[2] = static_cast<uint8_t>(word), out[3] = static_cast<uint8_t>(word >> 24);
}
void StorePixel(uint8_t* at, TPixelFormat format, const uint8_t in[4]) {
  if (format == TPixelFormat::Rgba8) {
    std::copy(in, in + 4, at);
    return;
  }
  uint32_t word = (uint32_t{in[3]} << 24) | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
  std::memcpy(at, &word, 4);
}
}  // namespace

void TTextCanvas::WriteTo(const TPixelTarget& target, TTextWriteMode mode) const {
  // An absent or empty target is left alone.
  if (!target.pixels || target.width <= 0 || target.height <= 0) return;
  // Clips the canvas area to the target, whose origin is the canvas space's origin; any part at
  // negative coordinates is dropped.
  int x0 = std::max(area_.x, 0), x1 = std::min(area_.x + area_.w, target.width);
  int y0 = std::max(area_.y, 0), y1 = std::min(area_.y + area_.h, target.height);
  for (int y = y0; y < y1; ++y) {
    const uint8_t* in = PixelAt(x0, y);
    // Rows step by the target's pitch, which may exceed width times 4.
    uint8_t* at = target.pixels + static_cast<size_t>(y) * target.pitch + static_cast<size_t>(x0) * 4;
    for (int x = x0; x < x1; ++x, in += 4, at += 4) {
      // Fully transparent canvas pixels leave the target untouched in every mode, Replace
      // included.
      if (in[3] == 0) continue;
      if (mode == TTextWriteMode::Replace) {
        StorePixel(at, target.format, in);
        continue;
      }
      uint8_t out[4];
      LoadPixel(at, target.format, out);
      float a = in[3] * kByte;
      if (mode == TTextWriteMode::Blend) {
        // Mixes colour only; e.g. text 255 at alpha 0.5 over 0 gives 128.
        for (int c = 0; c < 3; ++c) out[c] = ToByte((in[c] * a + out[c] * (1 - a)) * kByte);
      } else {
        // The same source-over as Composite, so the target's alpha grows too; sum is positive
        // because a > 0 here.
        float da = out[3] * kByte * (1 - a), sum = a + da;
        for (int c = 0; c < 3; ++c) out[c] = ToByte((in[c] * a + out[c] * da) * kByte / sum);
        out[3] = ToByte(sum);
      }
      StorePixel(at, target.format, out);
    }
  }
}

}  // namespace Lanternkit
