// The draw record every display object carries: the texture service's drawing specification (own
// transform, centre, tint, alpha, source rectangle, flags and blend mode). A child's world record is
// its own record composed with its parent's world record; leaves hand the world record to
// TTexture::Draw.
#pragma once

#include "engine/core/Types.h"
#include "engine/textures/DrawSpec.h"

namespace KIV::Core {

// Integer rectangle by its edges (right and bottom exclusive): source rectangles and bounds.
using EdgeRect = Lanternkit::TEdgeRect;
using DrawRecord = Lanternkit::TDrawSpec;

enum DrawRecordFlags : int {
  kRecordMirrorX = Lanternkit::kDrawMirrorX,
  kRecordMirrorY = Lanternkit::kDrawMirrorY,
  kRecordHasRect = Lanternkit::kDrawHasRect,
  kRecordHasCenter = Lanternkit::kDrawHasCenter,
  kRecordMirrorBits = kRecordMirrorX | kRecordMirrorY,
};

// The world record of an object whose own record is `own`, inside a parent whose world record is
// `parent`: the child's matrix applies first, alphas multiply, mirror bits toggle, blend mode -1
// inherits. `forDrawing` also multiplies the tint's red, green and blue by the parent's; bounds and
// hit tests leave the tint alone.
DrawRecord ComposeRecord(const DrawRecord& own, const DrawRecord& parent, bool forDrawing);

// The identity record the root of a tree is drawn and measured with.
inline DrawRecord IdentityRecord() { return DrawRecord{}; }

}  // namespace KIV::Core
