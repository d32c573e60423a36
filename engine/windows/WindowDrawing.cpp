/*
 * Implements the window layer's drawing helpers and its UTF-8 helpers. Each drawing function first
 * asks DrawingRenderer for the current context's renderer and draws nothing unless that renderer
 * is in 2D mode. FillScreenRect saves the renderer's texture and blend mode, draws one untextured
 * quad and then restores both, so callers keep their own state; DrawScreenFrame is four such
 * fills. The UTF-8 helpers work byte by byte and treat any byte of the form 10xxxxxx as a
 * continuation byte.
 */
#include "engine/windows/WindowDrawing.h"

#include <cmath>

#include "engine/core/EngineContext.h"
#include "engine/core/Renderer.h"
#include "engine/textures/Texture.h"

namespace Lanternkit {

namespace {

// Null when there is no current context, the context has no renderer, or the renderer is not
// between Begin2d and End2d.
TRenderer* DrawingRenderer() {
  TEngineContext* context = TEngineContext::Current();
  TRenderer* renderer = context ? context->Renderer() : nullptr;
  return renderer && renderer->In2d() ? renderer : nullptr;
}

}  // namespace

void FillScreenRect(const TWindowRect& rect, const TColor& color) {
  TRenderer* renderer = DrawingRenderer();
  // An empty rectangle or a colour with alpha at or below zero draws nothing and leaves the
  // renderer untouched.
  if (!renderer || rect.Empty() || color.a <= 0) return;
  float x0 = static_cast<float>(rect.left), y0 = static_cast<float>(rect.top);
  float x1 = static_cast<float>(rect.right), y1 = static_cast<float>(rect.bottom);
  uint32_t packed = color.ToRGBA8();
  // Corners run clockwise from the top-left; the index list splits the quad into triangles 0-1-2
  // and 0-2-3.
  TVertex quad[4] = {{x0, y0, packed, 0, 0}, {x1, y0, packed, 0, 0}, {x1, y1, packed, 0, 0}, {x0, y1, packed, 0, 0}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // Saved so that drawing without a texture and with normal blending does not change the state of
  // the caller's drawing.
  TDeviceTexture* previousTexture = renderer->Texture();
  int previousBlend = renderer->BlendMode();
  renderer->SetTexture(nullptr);
  renderer->SetBlendMode(kBlendNormal);
  renderer->DrawIndexedVertices(kTriangleList, quad, 4, kIndices, 6);
  renderer->SetTexture(previousTexture);
  renderer->SetBlendMode(previousBlend);
}

void DrawScreenFrame(const TWindowRect& r, int thickness, const TColor& color) {
  // The top and bottom strips span the full width, and the side strips only the height between
  // them, so no corner is filled twice; for rect (0,0,100,50) and t=2 the strips are y 0..2, y
  // 48..50, and x 0..2 and 98..100 over y 2..48.
  int t = thickness;
  FillScreenRect({r.left, r.top, r.right, r.top + t}, color);
  FillScreenRect({r.left, r.bottom - t, r.right, r.bottom}, color);
  FillScreenRect({r.left, r.top + t, r.left + t, r.bottom - t}, color);
  FillScreenRect({r.right - t, r.top + t, r.right, r.bottom - t}, color);
}

void DrawPicture(TTexture& texture, float x, float y, const TPictureLook& look) {
  if (!DrawingRenderer()) return;
  float width = static_cast<float>(texture.GetWidth()) * look.scaleX;
  float height = static_cast<float>(texture.GetHeight()) * look.scaleY;
  TDrawSpec drawing;
  // A centre of (0,0) makes the texture's top-left corner the origin that the matrix moves.
  drawing.flags = kDrawHasCenter;
  drawing.center = {0, 0};
  drawing.alpha = look.alpha;
  if (look.mirrorX) drawing.flags |= kDrawMirrorX;
  if (look.mirrorY) drawing.flags |= kDrawMirrorY;
  TMatrix2D place = TMatrix2D::Translation(x, y);
  // The pivot uses the scaled width and height, so rotation turns the picture about the centre of
  // its drawn size: move to the centre, rotate, then shift back by half that size.
  if (look.rotationDegrees != 0) {
    float radians = look.rotationDegrees * 3.14159265358979f / 180.0f;
    place = TMatrix2D::Translation(x + width / 2, y + height / 2) * TMatrix2D::Rotation(radians) *
            TMatrix2D::Translation(-width / 2, -height / 2);
  }
  // Scaling is applied first, in texture pixels, and the placement after it.
  drawing.matrix = place * TMatrix2D::Scale(look.scaleX, look.scaleY);
  texture.Draw(drawing);
}

TString EncodeUtf8(int cp) {
  TString out;
  // Negative values, values above 0x10FFFF and surrogates 0xD800..0xDFFF give empty text.
  if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Two bytes for 0x80..0x7FF; e.g. 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

bool RemoveLastCharacter(TString& text) {
  if (text.empty()) return false;
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.erase(end);
  return true;
}

size_t CountCharacters(const TString& text) {
  size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace Lanternkit
