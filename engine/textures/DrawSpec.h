// What to draw of a texture and how: the record that display objects hand to TTexture::Draw.
#pragma once

#include <climits>

#include "engine/core/Types.h"

namespace Lanternkit {

// Integer rectangle by its edges (right and bottom exclusive), as source rectangles and frame
// bounds are given.
struct TEdgeRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const TEdgeRect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  // Saturates instead of overflowing.
  TEdgeRect Offset(int dx, int dy) const;
  TEdgeRect Intersect(const TEdgeRect& o) const;
};

enum TDrawFlags : int {
  kDrawMirrorX = 1,    // mirror horizontally
  kDrawMirrorY = 2,    // mirror vertically
  kDrawHasRect = 4,    // `rect` is the source rectangle
  kDrawHasCenter = 8,  // `center` is the point placed at the matrix origin
};

struct TDrawSpec {
  TMatrix2D matrix;    // x' = x*a + y*c + tx, y' = x*b + y*d + ty
  TPoint center;       // pixels from the source rectangle's top-left corner; with kDrawHasCenter
  TColor color;        // tint (its alpha is not used; see `alpha`)
  float alpha = 1;     // opacity
  TEdgeRect rect;      // source rectangle in image pixels; with kDrawHasRect
  int flags = 0;       // TDrawFlags
  int blendMode = -1;  // -1 keeps the renderer's blend mode
};

inline TEdgeRect TEdgeRect::Offset(int dx, int dy) const {
  auto add = [](int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(sum < INT_MIN ? INT_MIN : sum > INT_MAX ? INT_MAX : sum);
  };
  return {add(left, dx), add(top, dy), add(right, dx), add(bottom, dy)};
}

inline TEdgeRect TEdgeRect::Intersect(const TEdgeRect& o) const {
  TEdgeRect r{left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
              bottom < o.bottom ? bottom : o.bottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

}  // namespace Lanternkit
