/*
 * Keeps each texture's pixels in a padded memory copy and mirrors it into one device texture on
 * the current render device. DeviceTexture creates that texture lazily through MakeDeviceTexture,
 * which uploads the whole copy. Upload converts any rectangle to RGBA bytes through a per-thread
 * scratch buffer. Drawing into a target sets rendered_, so the next Lock first pulls the device
 * pixels into the copy through ReadBack. ReleaseDevice drops the device texture and blocks making
 * a new one until RestoreDevice.
 */
#include "engine/textures/TextureData.h"

#include <algorithm>
#include <cstring>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/textures/TextureName.h"

namespace Lanternkit {

TRenderer* CurrentRenderer() {
  TEngineContext* context = TEngineContext::Current();
  return context ? context->Renderer() : nullptr;
}

TRenderDevice* CurrentRenderDevice() {
  TRenderer* renderer = CurrentRenderer();
  return renderer ? renderer->Device() : nullptr;
}

namespace {

// Swaps the red and blue bytes: 0xFF102030 becomes 0xFF302010, and applying it twice gives the
// input back.
inline uint32_t ArgbToRgbaBytes(uint32_t p) {
  return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
}

// Opaque pictures repeat their last column and row into the padding so that filtering at the
// picture's edge does not fade it out.
void ExtrudeEdges(std::vector<uint32_t>& pixels, int imageWidth, int imageHeight, TTextureSize size) {
  // Example: a 300x200 picture in a 512x256 texture copies column 299 into column 300 on each row,
  // then the first 301 pixels of row 199 into row 200. Only one column and one row are filled.
  if (imageWidth < size.width)
    for (int y = 0; y < imageHeight; ++y) {
      uint32_t* row = pixels.data() + static_cast<size_t>(y) * size.width;
      row[imageWidth] = row[imageWidth - 1];
    }
  if (imageHeight < size.height) {
    uint32_t* below = pixels.data() + static_cast<size_t>(imageHeight) * size.width;
    // The min keeps the copy inside the row when the picture is as wide as the texture.
    std::memcpy(below, below - size.width, sizeof(uint32_t) * std::min(size.width, imageWidth + 1));
  }
}

// RGBA bytes on their way to the device. One buffer serves every texture's uploads: a copy kept per
// texture would double the memory of every picture the game has loaded.
std::vector<uint8_t>& UploadScratch() {
  // One buffer per thread; resize never shrinks its capacity, so it keeps its largest size between
  // uploads.
  thread_local std::vector<uint8_t> scratch;
  return scratch;
}

}  // namespace

TTextureData::TTextureData(TDecodedImage&& image, TTextureSize textureSize, int flags)
    : imageWidth_(image.width), imageHeight_(image.height), textureSize_(textureSize), flags_(flags) {
  // Padding starts at zero, and the picture's rows are laid out at texture-row stride.
  pixels_.assign(static_cast<size_t>(textureSize.width) * textureSize.height, 0);
  bool opaque = (flags & kTextureHasAlpha) == 0;
  for (int y = 0; y < image.height; ++y) {
    const uint32_t* from = image.pixels.data() + static_cast<size_t>(y) * image.width;
    uint32_t* to = pixels_.data() + static_cast<size_t>(y) * textureSize.width;
    if (opaque) {
      // Opaque pictures get full alpha on every pixel, whatever the decoder left in the top byte.
      for (int x = 0; x < image.width; ++x) to[x] = from[x] | 0xff000000u;
    } else {
      std::memcpy(to, from, sizeof(uint32_t) * image.width);
    }
  }
  if (opaque && imageWidth_ > 0 && imageHeight_ > 0) ExtrudeEdges(pixels_, imageWidth_, imageHeight_, textureSize);
  // The decoded image is emptied after copying, so it is not kept alongside the padded copy.
  image = TDecodedImage{};
}

TTextureData::TTextureData(int imageWidth, int imageHeight, TTextureSize textureSize, int flags)
    : imageWidth_(imageWidth), imageHeight_(imageHeight), textureSize_(textureSize), flags_(flags) {
  // An opaque texture starts opaque black, one with alpha transparent.
  uint32_t blank = (flags & kTextureHasAlpha) ? 0u : 0xff000000u;
  pixels_.assign(static_cast<size_t>(textureSize.width) * textureSize.height, blank);
}

bool TTextureData::IsPlain() const { return (flags_ & kTexturePlain) != 0; }
bool TTextureData::IsRenderTarget() const { return (flags_ & kTextureCreated) != 0; }

TDeviceTexture* TTextureData::MakeDeviceTexture(TRenderDevice* device) {
  // Gives null for plain images, for a released texture and without a device.
  if (!device || IsPlain() || released_) return nullptr;
  if (device_ && owner_ != device) device_.reset();  // a different device than the one it was made on
  // A device that refused this texture is not asked again until ReleaseDevice or RestoreDevice
  // clears failed_.
  if (failed_ == device) return nullptr;
  TTextureAccess access = IsRenderTarget() ? TTextureAccess::Target : TTextureAccess::Static;
  device_ = device->CreateTexture(textureSize_.width, textureSize_.height, access);
  if (!device_) {
    failed_ = device;
    LogPrintf("Texture: the renderer refused a %dx%d texture", textureSize_.width, textureSize_.height);
    return nullptr;
  }
  owner_ = device;
  device->SetTextureFiltering(*device_, true);
  Upload(*device, {0, 0, textureSize_.width, textureSize_.height});
  return device_.get();
}

bool TTextureData::Upload(TRenderDevice& device, const TEdgeRect& rect) {
  TEdgeRect r = rect.Intersect({0, 0, textureSize_.width, textureSize_.height});
  // Clipping is to the full padded texture, so padding can be uploaded too.
  if (!device_ || r.Empty()) return false;
  int w = r.Width(), h = r.Height();
  std::vector<uint8_t>& scratch = UploadScratch();
  scratch.resize(static_cast<size_t>(w) * h * 4);
  auto* out = reinterpret_cast<uint32_t*>(scratch.data());
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = pixels_.data() + static_cast<size_t>(r.top + y) * textureSize_.width + r.left;
    for (int x = 0; x < w; ++x) *out++ = ArgbToRgbaBytes(row[x]);
  }
  // The device takes x, y, width and height, not edges.
  TIntRect area{r.left, r.top, w, h};
  return device.UpdateTexture(*device_, &area, scratch.data(), w * 4);
}

void TTextureData::ReleaseDevice() {
  device_.reset();
  owner_ = nullptr;
  failed_ = nullptr;
  released_ = true;
}

// Makes the device texture again at once, so a refusal shows in the return value; plain images
// return true without one.
bool TTextureData::RestoreDevice() {
  device_.reset();
  owner_ = nullptr;
  failed_ = nullptr;
  released_ = false;
  rendered_ = false;  // what was drawn into a target is gone; its owner redraws it
  return IsPlain() || DeviceTexture() != nullptr;
}

bool TTextureData::ReadBack() {
  TRenderer* renderer = CurrentRenderer();
  TRenderDevice* device = CurrentRenderDevice();
  // Reads back only from the device that made the texture, and not while a frame or target is in
  // progress.
  if (!device_ || device != owner_ || (renderer && renderer->InFrameOrTarget())) return false;
  std::vector<uint8_t> rgba(static_cast<size_t>(textureSize_.width) * textureSize_.height * 4);
  bool ok = device->SetRenderTarget(device_.get()) &&
            device->ReadPixels({0, 0, textureSize_.width, textureSize_.height}, rgba.data(), textureSize_.width * 4);
  // The target is unbound even when binding or reading failed.
  device->SetRenderTarget(nullptr);
  if (!ok) return false;
  const auto* in = reinterpret_cast<const uint32_t*>(rgba.data());
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = ArgbToRgbaBytes(in[i]);  // the swap is its own inverse
  rendered_ = false;
  return true;
}

bool TTextureData::Lock(uint32_t*& pixels, int& pitch) {
  // A failed read back leaves rendered_ set, so the next Lock tries again.
  if (rendered_ && !ReadBack()) {
    pixels = nullptr;
    pitch = 0;
    return false;
  }
  pixels = pixels_.data();
  pitch = textureSize_.width;
  return true;
}

void TTextureData::Unlock() { UploadRect({0, 0, textureSize_.width, textureSize_.height}); }

void TTextureData::UploadRect(const TEdgeRect& rect) {
  TRenderDevice* device = CurrentRenderDevice();
  // Nothing is sent without a device texture on the current device; the copy keeps the change and
  // goes up whole when the device texture is next made.
  if (device_ && device && device == owner_) Upload(*device, rect);
}

}  // namespace Lanternkit
