// The pixels behind a TTexture: a system-memory copy in the lock format (0xAARRGGBB words, the
// texture's full power-of-two size) and, for drawable textures, the device texture made from it.
// The copy lets Lock work without reading the device back and lets a lost device be restored
// without decoding the file again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/core/Types.h"
#include "engine/textures/DrawSpec.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/TextureSize.h"

namespace Lanternkit {

// The renderer and device of the current engine context; null without one.
TRenderer* CurrentRenderer();
TRenderDevice* CurrentRenderDevice();

class TTextureData {
 public:
  // A picture placed in the top-left corner of a texture of the given size.
  TTextureData(TDecodedImage&& image, TTextureSize textureSize, int flags);
  // A blank (transparent) texture.
  TTextureData(int imageWidth, int imageHeight, TTextureSize textureSize, int flags);

  int ImageWidth() const { return imageWidth_; }
  int ImageHeight() const { return imageHeight_; }
  TTextureSize TextureSize() const { return textureSize_; }
  int Flags() const { return flags_; }
  bool IsPlain() const;
  bool IsRenderTarget() const;

  // The device texture on the current device, made and filled on first use; null for plain
  // images or without a device.
  TDeviceTexture* DeviceTexture() {
    TRenderDevice* device = CurrentRenderDevice();
    if (device_ && device == owner_) return device_.get();
    return MakeDeviceTexture(device);
  }
  void ReleaseDevice();
  bool RestoreDevice();

  // The system-memory copy; `pitch` in pixels. A render target drawn into since its last upload is
  // read back first (only outside a frame or render-target block). False when that is impossible.
  bool Lock(uint32_t*& pixels, int& pitch);
  // Sends the whole copy (or one rectangle of it) to the device.
  void Unlock();
  void UploadRect(const TEdgeRect& rect);
  // The device texture was drawn into; the copy is out of date until read back.
  void MarkRenderedTo() { rendered_ = true; }

  const uint32_t* Pixels() const { return pixels_.data(); }
  uint32_t* MutablePixels() { return pixels_.data(); }

 private:
  TDeviceTexture* MakeDeviceTexture(TRenderDevice* device);
  bool Upload(TRenderDevice& device, const TEdgeRect& rect);
  bool ReadBack();

  int imageWidth_, imageHeight_;
  TTextureSize textureSize_;
  int flags_;
  std::vector<uint32_t> pixels_;
  std::shared_ptr<TDeviceTexture> device_;
  TRenderDevice* owner_ = nullptr;
  TRenderDevice* failed_ = nullptr;  // the device refused this texture once; do not retry every frame
  bool rendered_ = false;
  bool released_ = false;
};

}  // namespace Lanternkit
