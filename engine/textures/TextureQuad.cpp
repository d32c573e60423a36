/*
 * Turns a TDrawSpec into four coloured, textured vertices and tests a quad's transformed bounds
 * against a clip rectangle.
 */
#include "engine/textures/TextureQuad.h"

#include <algorithm>

namespace Lanternkit {

uint32_t UnitToByte(float value) {
  // The negated test also catches NaN and negatives; 0.5 gives 128 after rounding.
  if (!(value > 0)) return 0;
  if (value >= 1) return 255;
  return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

void BuildTextureQuad(const TDrawSpec& drawing, int imageWidth, int imageHeight, TTextureSize textureSize,
                      TVertex corners[4]) {
  // Without kDrawHasRect the whole image is used, and the texture's padding is left out.
  TEdgeRect source = (drawing.flags & kDrawHasRect) ? drawing.rect : TEdgeRect{0, 0, imageWidth, imageHeight};
  float w = static_cast<float>(source.Width()), h = static_cast<float>(source.Height());
  float cx = (drawing.flags & kDrawHasCenter) ? drawing.center.x : w / 2;
  float cy = (drawing.flags & kDrawHasCenter) ? drawing.center.y : h / 2;

  // Corners are relative to the centre: a 64x32 source with the default centre spans -32..32 by
  // -16..16.
  float left = -cx, right = w - cx, top = -cy, bottom = h - cy;
  if (drawing.flags & kDrawMirrorX) std::swap(left, right);
  if (drawing.flags & kDrawMirrorY) std::swap(top, bottom);

  // UVs divide by the padded size, so a 300-wide image in a 512 texture ends at u = 300/512, about
  // 0.586.
  float u0 = static_cast<float>(source.left) / static_cast<float>(textureSize.width);
  float u1 = static_cast<float>(source.right) / static_cast<float>(textureSize.width);
  float v0 = static_cast<float>(source.top) / static_cast<float>(textureSize.height);
  float v1 = static_cast<float>(source.bottom) / static_cast<float>(textureSize.height);

  // Red goes in the low byte and alpha in the top byte.
  uint32_t color = UnitToByte(drawing.color.r) | (UnitToByte(drawing.color.g) << 8) |
                   (UnitToByte(drawing.color.b) << 16) | (UnitToByte(drawing.alpha) << 24);
  const TPoint local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    TPoint p = drawing.matrix.Apply(local[i]);
    corners[i] = TVertex{p.x, p.y, color, u[i], v[i]};
  }
}

bool QuadOutsideClip(const TVertex corners[4], const TMatrix2D& transform, const TIntRect& clip) {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    TPoint p = transform.Apply({corners[i].x, corners[i].y});
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
  // The clip's right and bottom edges are exclusive, hence >=; a box whose right edge lies exactly
  // on clip.x still counts as inside.
  return maxX < static_cast<float>(clip.x) || maxY < static_cast<float>(clip.y) ||
         minX >= static_cast<float>(clip.x + clip.w) || minY >= static_cast<float>(clip.y + clip.h);
}

}  // namespace Lanternkit
