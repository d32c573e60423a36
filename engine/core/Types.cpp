/*
 * Converts colours between float components and packed bytes with clamping and rounding, and
 * inverts affine matrices through their determinant.
 */
#include "engine/core/Types.h"

#include <algorithm>

namespace Lanternkit {

static uint32_t ToByte(float v) {
  if (!(v > 0)) return 0;  // also catches NaN
  if (v >= 1) return 255;
  // Rounds to the nearest byte: 0.5 gives 128.
  return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

uint32_t TColor::ToRGBA8() const {
  return ToByte(r) | (ToByte(g) << 8) | (ToByte(b) << 16) | (ToByte(a) << 24);
}

TColor TColor::FromRGBA8(uint32_t p) {
  return {(p & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, ((p >> 16) & 255) / 255.0f, (p >> 24) / 255.0f};
}

TMatrix2D TMatrix2D::Inverse(bool* ok) const {
  float det = Determinant();
  if (det == 0 || !std::isfinite(det)) {
    if (ok) *ok = false;
    return {0, 0, 0, 0, 0, 0};
  }
  if (ok) *ok = true;
  float inv = 1.0f / det;
  TMatrix2D r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // The inverse translation is the inverted linear part applied to the negated original
  // translation.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace Lanternkit
