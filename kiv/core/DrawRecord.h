// The draw record every display object carries: its own transform, centre, tint, alpha, source
// rectangle, flags and blend mode. A child's world record is its own record composed with its
// parent's world record; leaves hand the world record to the texture service to draw.
#pragma once

#include "engine/core/Types.h"

namespace KIV::Core {

// Integer rectangle by its edges (right and bottom exclusive): source rectangles and bounds.
struct EdgeRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const EdgeRect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right - left <= 0 || bottom - top <= 0; }
};

enum DrawRecordFlags : int {
  kRecordMirrorX = 1,    // mirror horizontally
  kRecordMirrorY = 2,    // mirror vertically
  kRecordHasRect = 4,    // `rect` is the source rectangle
  kRecordHasCenter = 8,  // `center` is the point placed at the matrix origin
  kRecordMirrorBits = kRecordMirrorX | kRecordMirrorY,
};

struct DrawRecord {
  Lanternkit::TMatrix2D matrix;  // x' = x*a + y*c + tx, y' = x*b + y*d + ty
  Lanternkit::TPoint center;     // with kRecordHasCenter: pixels from the source rectangle's top-left
  Lanternkit::TColor color;      // tint; drawing multiplies red, green and blue down the tree
  float alpha = 1;               // opacity factor
  EdgeRect rect;                 // with kRecordHasRect: source rectangle in image pixels
  int flags = 0;                 // DrawRecordFlags
  int blendMode = -1;            // -1 inherits the parent's (and at the root keeps the renderer's)
};

// The world record of an object whose own record is `own`, inside a parent whose world record is
// `parent`: the child's matrix applies first, alphas multiply, mirror bits toggle, blend mode -1
// inherits. `forDrawing` also multiplies the tint's red, green and blue by the parent's; bounds and
// hit tests leave the tint alone.
DrawRecord ComposeRecord(const DrawRecord& own, const DrawRecord& parent, bool forDrawing);

// The identity record the root of a tree is drawn and measured with.
inline DrawRecord IdentityRecord() { return DrawRecord{}; }

}  // namespace KIV::Core
