// Small value types shared by every engine service and the layers above it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace Lanternkit {

// The engine's byte string (UTF-8 or ASCII).
using TString = std::string;

// Colour with 0..1 float components.
struct TColor {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const TColor&) const = default;
  TColor operator*(const TColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  // Packed as bytes R, G, B, A in memory order (components clamped before conversion).
  uint32_t ToRGBA8() const;
  static TColor FromRGBA8(uint32_t packed);
};

struct TPoint {
  float x = 0, y = 0;
  bool operator==(const TPoint&) const = default;
  TPoint operator+(const TPoint& o) const { return {x + o.x, y + o.y}; }
  TPoint operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
  TPoint operator*(float s) const { return {x * s, y * s}; }
};

struct TRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const TRect&) const = default;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
};

struct TIntRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const TIntRect&) const = default;
};

// 2-D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct TMatrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool operator==(const TMatrix2D&) const = default;

  static TMatrix2D Identity() { return {}; }
  static TMatrix2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static TMatrix2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static TMatrix2D Rotation(float radians) {
    float s = std::sin(radians), k = std::cos(radians);
    return {k, s, -s, k, 0, 0};
  }

  // (*this * o) applies o first, then *this.
  TMatrix2D operator*(const TMatrix2D& o) const {
    return {a * o.a + c * o.b,          b * o.a + d * o.b,          a * o.c + c * o.d,
            b * o.c + d * o.d,          a * o.tx + c * o.ty + tx,   b * o.tx + d * o.ty + ty};
  }
  TPoint Apply(TPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  TPoint ApplyVector(TPoint p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  float Determinant() const { return a * d - b * c; }
  // The inverse; a singular matrix gives all zeros and sets `ok` to false.
  TMatrix2D Inverse(bool* ok = nullptr) const;
};

}  // namespace Lanternkit
