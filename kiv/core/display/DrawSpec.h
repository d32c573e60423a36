// Every display object carries the texture service's drawing specification (own transform, centre,
// tint, alpha, source rectangle, flags and blend mode). A child's world specification is its own
// composed with its parent's world specification; leaves hand the world specification to
// TTexture::Draw.
#pragma once

#include "engine/core/Types.h"
#include "engine/textures/DrawSpec.h"

namespace KIV::Core {

using Lanternkit::kDrawHasCenter;
using Lanternkit::kDrawHasRect;
using Lanternkit::kDrawMirrorX;
using Lanternkit::kDrawMirrorY;
using Lanternkit::TDrawSpec;
using Lanternkit::TEdgeRect;

constexpr int kDrawMirrorBits = kDrawMirrorX | kDrawMirrorY;

// The world specification of an object whose own is `own`, inside a parent whose world
// specification is `parent`: the child's matrix applies first, alphas multiply, mirror bits toggle, blend mode -1
// inherits. `forDrawing` also multiplies the tint's red, green and blue by the parent's; bounds and
// hit tests leave the tint alone.
TDrawSpec ComposeDrawSpec(const TDrawSpec& own, const TDrawSpec& parent, bool forDrawing);

// The identity specification the root of a tree is drawn and measured with.
inline TDrawSpec IdentityDrawSpec() { return TDrawSpec{}; }

}  // namespace KIV::Core
