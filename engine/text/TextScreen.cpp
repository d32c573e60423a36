// Text on the screen: the text is rasterised once into a texture and drawn as one textured quad, so
// drawing unchanged text again costs one quad.
#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/core/EngineContext.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/text/ScreenTextCache.h"
#include "engine/text/TextGraphic.h"

namespace Lanternkit {

namespace {
// The generation starts at 1 and each invalidation increments it. Because it is part of the cache
// key, any increment forces every text to be rasterised again.
uint64_t& TextureGeneration() {
  static uint64_t generation = 1;
  return generation;
}

// Lives in the asset manager so that restoring assets after the device lost its textures also
// drops the text pictures, which are then rasterised again on their next draw.
class TTextTexturesWatch : public TAsset {
  LK_ASSET_TYPE(TTextTexturesWatch, TAsset)
 public:
  void Restore() override { InvalidateTextTextures(); }
};

void WatchDeviceResets() {
  // The watch is created and stored in the asset manager only on the first call.
  static std::shared_ptr<TTextTexturesWatch> watch;
  if (watch) return;
  watch = std::make_shared<TTextTexturesWatch>();
  TAssetManager::Instance().Store("__text_textures__", watch);
}
}  // namespace

void InvalidateTextTextures() { ++TextureGeneration(); }

void TTextGraphic::Draw(TPoint position, float maxHeight, float scale, float lineSpacing, float alpha,
                        const TPixelTarget* target) {
  // With a pixel target, the text is written straight into its pixels. Otherwise it goes to the
  // current context's renderer, and nothing is drawn when there is none.
  TTextDrawParams params{position, maxHeight, scale, lineSpacing, alpha};
  if (target) {
    DrawInto(*target, params);
    return;
  }
  TEngineContext* context = TEngineContext::Current();
  if (context && context->Renderer()) DrawOnScreen(*context->Renderer(), params);
}

void TTextGraphic::DrawOnScreen(TRenderer& renderer, const TTextDrawParams& params) {
  TRenderDevice* device = renderer.Device();
  if (!device || !(params.scale >= 0) || lines_.empty()) return;
  WatchDeviceResets();

  // The position is split into whole pixels and a quarter-pixel fraction. Moving by whole pixels
  // therefore reuses the texture. For x 100.3, wholeX is 100 and quarterX is floor(1.7) = 1.
  float wholeX = std::floor(params.position.x), wholeY = std::floor(params.position.y);
  TScreenTextCache::Key key;
  key.layoutVersion = layoutVersion_;
  key.generation = TextureGeneration();
  key.scale = params.scale;
  key.lineSpacing = params.lineSpacing;
  float top = bounds_.anchorY + verticalOffset_;
  // Visible lines are counted by the same rule the rasteriser uses, so a maxHeight that hides or
  // reveals a line changes the key.
  for (const auto& line : lines_) {
    if (top * params.scale > params.maxHeight) break;
    ++key.linesDrawn;
    top += line->height + params.lineSpacing;
  }
  key.quarterX = static_cast<int>(std::floor((params.position.x - wholeX) * 4 + 0.5f));
  key.quarterY = static_cast<int>(std::floor((params.position.y - wholeY) * 4 + 0.5f));
  key.device = device;

  if (!screenCache_) screenCache_ = std::make_unique<TScreenTextCache>();
  TScreenTextCache& cache = *screenCache_;
  // The text is rasterised again only when a key field differs: the layout version, generation,
  // scale, spacing, visible line count, quarter offsets or device.
  if (!cache.valid || !(cache.key == key)) {
    TTextDrawParams local = params;
    local.position = {key.quarterX / 4.0f, key.quarterY / 4.0f};
    local.alpha = 1;  // the quad's vertex colour carries the alpha
    TTextCanvas canvas;
    // The canvas side is capped at the device's largest texture size.
    RenderToCanvas(local, canvas, nullptr, device->MaxTextureSize());
    cache.area = canvas.Area();
    if (canvas.Width() <= 0 || canvas.Height() <= 0) {
      cache.texture.reset();
    } else {
      // The old texture is reused only when the device, generation and size all match.
      if (!cache.texture || cache.key.device != device || cache.key.generation != key.generation ||
          cache.texture->Width() != canvas.Width() || cache.texture->Height() != canvas.Height())
        cache.texture = device->CreateTexture(canvas.Width(), canvas.Height(), TTextureAccess::Streaming);
      if (cache.texture) {
        device->SetTextureFiltering(*cache.texture, false);
        device->UpdateTexture(*cache.texture, nullptr, canvas.Pixels(), canvas.Width() * 4);
      }
    }
    // The key is stored even when no texture results, so empty text is not rasterised again on
    // every draw.
    cache.key = key;
    cache.valid = true;
  }
  if (!cache.texture) return;

  // The canvas area is relative to the quarter-offset origin, so it is added to the whole-pixel
  // position.
  float x0 = wholeX + static_cast<float>(cache.area.x), y0 = wholeY + static_cast<float>(cache.area.y);
  float x1 = x0 + static_cast<float>(cache.area.w), y1 = y0 + static_cast<float>(cache.area.h);
  // A white vertex colour carrying the draw alpha modulates the texture.
  uint32_t color = TColor{1, 1, 1, params.alpha}.ToRGBA8();
  TVertex quad[4] = {{x0, y0, color, 0, 0}, {x1, y0, color, 1, 0}, {x1, y1, color, 1, 1}, {x0, y1, color, 0, 1}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // The renderer's texture and blend mode are saved and restored around the draw.
  TDeviceTexture* previousTexture = renderer.Texture();
  int previousBlend = renderer.BlendMode();
  renderer.SetTexture(cache.texture.get());
  renderer.SetBlendMode(kBlendNormal);
  renderer.DrawIndexedVertices(kTriangleList, quad, 4, kIndices, 6);
  renderer.SetTexture(previousTexture);
  renderer.SetBlendMode(previousBlend);
}

}  // namespace Lanternkit
