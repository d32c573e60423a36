/*
 * TextureLeaf draws one texture through its world draw spec and computes bounds around it, centred
 * on the spec's center or the texture's middle. Two file-wide switches serve timing runs: drawing
 * can be turned off while each world spec is still composed and counted, so the cost of walking
 * the tree can be measured apart from rendering. MakeTexture creates a texture and fills it pixel
 * by pixel between Lock and Unlock.
 */
#include "tests/kiv/core/display/TextureLeaf.h"

#include <algorithm>
#include <cmath>

namespace DisplayTest {

using KIV::Core::TDrawSpec;
using KIV::Core::TEdgeRect;
using Lanternkit::TPoint;

namespace {
// Both values are shared by every TextureLeaf, and the count is never reset in this file.
bool gDrawingEnabled = true;
unsigned long gRecordsComposed = 0;
}  // namespace

void TextureLeaf::SetDrawingEnabled(bool enabled) { gDrawingEnabled = enabled; }
unsigned long TextureLeaf::RecordsComposed() { return gRecordsComposed; }

void TextureLeaf::Draw(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0 || !texture_) return;
  TDrawSpec world = KIV::Core::ComposeDrawSpec(DrawSpec(), parentSpec, true);
  // The count rises even while drawing is off, but not for a leaf that returned early because it
  // is hidden, fully transparent or has no texture.
  ++gRecordsComposed;
  if (gDrawingEnabled) texture_->Draw(world);
}

TEdgeRect TextureLeaf::GetBounds(const TDrawSpec& parentSpec) {
  // Without a texture, the bounds are an empty rectangle.
  if (!texture_) return {};
  TDrawSpec world = KIV::Core::ComposeDrawSpec(DrawSpec(), parentSpec, false);
  float w = static_cast<float>(texture_->GetWidth()), h = static_cast<float>(texture_->GetHeight());
  // Offsetting the corners by c puts c at the origin: a 40 x 20 texture with no center set spans x
  // -20 to 20 and y -10 to 10.
  TPoint c = (world.flags & Lanternkit::kDrawHasCenter) ? world.center : TPoint{w / 2, h / 2};
  TPoint corners[4] = {world.matrix.Apply({-c.x, -c.y}), world.matrix.Apply({w - c.x, -c.y}),
                       world.matrix.Apply({w - c.x, h - c.y}), world.matrix.Apply({-c.x, h - c.y})};
  float l = corners[0].x, t = corners[0].y, r = l, b = t;
  for (const TPoint& p : corners) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  return {static_cast<int>(std::floor(l)), static_cast<int>(std::floor(t)), static_cast<int>(std::ceil(r)),
          static_cast<int>(std::ceil(b))};
}

bool TextureLeaf::GetSourceImageSize(int& width, int& height) const {
  if (!texture_) return false;
  width = texture_->GetWidth();
  height = texture_->GetHeight();
  return true;
}

std::shared_ptr<Lanternkit::TTexture> MakeTexture(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
  auto texture = Lanternkit::TTexture::Create(w, h, true);
  uint32_t* pixels = nullptr;
  int pitch = 0;
  // If creation or Lock fails, the texture (possibly null) is returned as it is, unfilled.
  if (!texture || !texture->Lock(pixels, pitch)) return texture;
  // Rows are stepped by the pitch from Lock, counted in uint32_t pixels; the row index is widened
  // to size_t before the multiply.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * pitch + x] = pixel(x, y);
  texture->Unlock();
  return texture;
}

}  // namespace DisplayTest
