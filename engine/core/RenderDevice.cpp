/*
 * Implements the display-less device, where each texture is a TMemoryTexture holding
 * width*height*4 zeroed bytes. UpdateTexture and Clear write those bytes, ReadPixels copies them
 * back out, and DrawTriangles only records counters and its last inputs. The screen has no byte
 * store: Clear with no target only remembers the packed colour, and ReadPixels of the screen
 * repeats it.
 */
#include "engine/core/RenderDevice.h"

#include <cstring>

namespace Lanternkit {

namespace {
class TMemoryTexture : public TDeviceTexture {
 public:
  TMemoryTexture(int w, int h, TTextureAccess access)
      : TDeviceTexture(w, h, access), pixels(static_cast<size_t>(w) * h * 4, 0) {}
  std::vector<uint8_t> pixels;
};
}  // namespace

std::vector<uint8_t>* TNullRenderDevice::PixelsOf(TDeviceTexture& texture) {
  // Textures made by another device fail the cast, so callers get null and report failure.
  auto* memory = dynamic_cast<TMemoryTexture*>(&texture);
  return memory ? &memory->pixels : nullptr;
}

std::shared_ptr<TDeviceTexture> TNullRenderDevice::CreateTexture(int width, int height, TTextureAccess access) {
  // Sizes outside 1..MaxTextureSize() (8192) give null instead of a texture.
  if (width <= 0 || height <= 0 || width > MaxTextureSize() || height > MaxTextureSize()) return nullptr;
  return std::make_shared<TMemoryTexture>(width, height, access);
}

bool TNullRenderDevice::UpdateTexture(TDeviceTexture& texture, const TIntRect* rect, const void* rgba, int pitch) {
  auto* pixels = PixelsOf(texture);
  if (!pixels || !rgba) return false;
  // A null rect means the whole texture. pitch is the byte step between source rows, and each row
  // copies r.w*4 bytes; for rect {2,1,3,2} on a 10-wide texture, the first row lands at byte
  // (1*10+2)*4 = 48.
  TIntRect r = rect ? *rect : TIntRect{0, 0, texture.Width(), texture.Height()};
  // Negative sizes and rectangles past either edge are refused; a zero-size rect succeeds and
  // copies nothing.
  if (r.x < 0 || r.y < 0 || r.w < 0 || r.h < 0 || r.x + r.w > texture.Width() || r.y + r.h > texture.Height())
    return false;
  for (int row = 0; row < r.h; ++row)
    std::memcpy(pixels->data() + (static_cast<size_t>(r.y + row) * texture.Width() + r.x) * 4,
                static_cast<const uint8_t*>(rgba) + static_cast<size_t>(row) * pitch, static_cast<size_t>(r.w) * 4);
  return true;
}

bool TNullRenderDevice::SetRenderTarget(TDeviceTexture* target) {
  // Only Target-access textures can be targets; a refusal leaves the current target unchanged.
  if (target && target->Access() != TTextureAccess::Target) return false;
  target_ = target;
  return true;
}

void TNullRenderDevice::Clear(const TColor& color) {
  uint32_t packed = color.ToRGBA8();
  if (target_) {
    auto* pixels = PixelsOf(*target_);
    for (size_t i = 0; pixels && i + 3 < pixels->size(); i += 4) std::memcpy(pixels->data() + i, &packed, 4);
  } else {
    // Without a target there are no bytes to fill, so the colour is kept for later screen reads.
    clearColor_ = packed;
  }
}

void TNullRenderDevice::SetClipRect(const TIntRect* rect) {
  hasClip = rect != nullptr;
  if (rect) clip = *rect;
}

bool TNullRenderDevice::DrawTriangles(TDeviceTexture* texture, int blendMode, const TVertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
  ++drawCalls;
  // Unindexed calls count vertices instead of indices, and partial triangles are dropped: 7
  // indices count as 2 triangles.
  trianglesDrawn += (indices ? indexCount : vertexCount) / 3;
  lastBlendMode = blendMode;
  lastTexture = texture;
  // The vertices are copied, so tests can inspect them after the caller's array is gone.
  lastVertices.assign(vertices, vertices + vertexCount);
  return true;
}

bool TNullRenderDevice::ReadPixels(const TIntRect& rect, void* rgba, int pitch) {
  auto* out = static_cast<uint8_t*>(rgba);
  std::vector<uint8_t>* source = target_ ? PixelsOf(*target_) : nullptr;
  int sourceWidth = target_ ? target_->Width() : width_;
  int sourceHeight = target_ ? target_->Height() : height_;
  // Bounds are checked against the current target, or against the screen size when there is no
  // target.
  if (rect.x < 0 || rect.y < 0 || rect.w < 0 || rect.h < 0 || rect.x + rect.w > sourceWidth ||
      rect.y + rect.h > sourceHeight)
    return false;
  for (int row = 0; row < rect.h; ++row) {
    uint8_t* line = out + static_cast<size_t>(row) * pitch;
    if (source) {
      std::memcpy(line, source->data() + (static_cast<size_t>(rect.y + row) * sourceWidth + rect.x) * 4,
                  static_cast<size_t>(rect.w) * 4);
    } else {
      // Screen reads give the last clear colour in every pixel, since nothing drawn is stored.
      for (int col = 0; col < rect.w; ++col) std::memcpy(line + col * 4, &clearColor_, 4);
    }
  }
  return true;
}

}  // namespace Lanternkit
