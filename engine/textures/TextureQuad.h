// The textured quad a drawing description describes: four corners in local pixels moved by the drawing's matrix,
// texture coordinates of the source rectangle and the tint as vertex colour.
#pragma once

#include "engine/core/RenderDevice.h"
#include "engine/textures/DrawSpec.h"
#include "engine/textures/TextureSize.h"

namespace Lanternkit {

// Corners in the order top-left, top-right, bottom-right, bottom-left of the source rectangle, to
// be drawn as a triangle fan.
void BuildTextureQuad(const TDrawSpec& drawing, int imageWidth, int imageHeight, TTextureSize textureSize,
                      TVertex corners[4]);

// 0..1 float to 0..255, clamped (NaN gives 0).
uint32_t UnitToByte(float value);

// Whether the bounding box of the corners, after `transform`, misses the clip rectangle entirely.
bool QuadOutsideClip(const TVertex corners[4], const TMatrix2D& transform, const TIntRect& clip);

}  // namespace Lanternkit
