/*
 * Turns texture names into shared TTexture objects kept in the asset manager, and draws, locks and
 * copies their pixels. Get, TryGet and the masked and simple loaders parse the name, work out the
 * texture flags and a cache key, then call Load. Load returns the cached texture or decodes the
 * file into a new TTextureData. Create makes a blank texture stored under its own address. Draw
 * builds a four-corner quad from a TDrawSpec and hands it to the current renderer, while Lock,
 * Unlock and the render-target calls pass through to the shared TTextureData, which keeps the
 * memory copy and device texture in step.
 */
#include "engine/textures/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/textures/ImageLoader.h"
#include "engine/textures/TextureQuad.h"

namespace Lanternkit {

namespace {

// Upper bound on each side accepted by Create: 8192x100 is allowed, 8193x1 is refused.
constexpr int kMaxCreatedSide = 8192;
// Splits the four quad corners (top-left, top-right, bottom-right, bottom-left) into the two
// triangles 0-1-2 and 0-2-3, drawn as a triangle list.
const int kQuadFan[6] = {0, 1, 2, 0, 2, 3};

// Read from the settings on every call, so a change takes effect on the next Draw; a missing
// setting counts as off.
bool SoftwareCullingOn() {
  static const TString kSetting = "softwaretextureculling";
  return TSettings::Instance().GetInt(kSetting, 0) != 0;
}

// Merges the name's flags with the Get flags, and forced alpha wins over forced opaque. Example:
// "a.png?simple" (parsed flags 0x10) with kGetMipmap|kGetForceOpaque gives 0x04|0x10|0x08 = 0x1C,
// and clearing 0x04 and 0x02 then leaves 0x18.
int RequestFlags(const TTextureName& parsed, int getFlags) {
  int flags = kTextureAlphaFromImage | parsed.flags;
  if (getFlags & kGetMipmap) flags |= kTextureMipmap;
  bool forceAlpha = (getFlags & kGetForceAlpha) || parsed.forceAlpha;
  if (forceAlpha) flags = (flags | kTextureHasAlpha) & ~kTextureAlphaFromImage;
  else if (getFlags & kGetForceOpaque) flags &= ~(kTextureAlphaFromImage | kTextureHasAlpha);
  return flags;
}

}  // namespace

// --- loading ---

std::shared_ptr<TTexture> TTexture::Load(const TString& key, const TString& name, const TString& mask, int flags,
                                         bool quiet) {
  // The cache is checked before decoding, so a key already stored returns the existing texture and
  // the flags passed here are not applied to it.
  TAssetManager& cache = TAssetManager::Instance();
  if (auto cached = cache.FindAs<TTexture>(key)) return cached;
  TLoadedImage loaded;
  TString error;
  // On failure nothing is stored, so a later call with the same key tries the file again.
  if (!LoadTextureImage({name, mask, flags}, loaded, error)) {
    if (!quiet) LogPrintf("Texture not loaded: %s", error.c_str());
    return nullptr;
  }
  auto texture = std::make_shared<TTexture>();
  texture->data_ = std::make_shared<TTextureData>(std::move(loaded.image), loaded.textureSize, loaded.flags);
  texture->file_ = loaded.file;
  texture->mask_ = loaded.mask;
  cache.Store(key, texture);
  return texture;
}

std::shared_ptr<TTexture> TTexture::Get(const TString& name, int flags) { return GetNamed(name, flags, false); }
std::shared_ptr<TTexture> TTexture::TryGet(const TString& name, int flags) { return GetNamed(name, flags, true); }

std::shared_ptr<TTexture> TTexture::GetNamed(const TString& name, int getFlags, bool quiet) {
  TTextureName parsed = ParseTextureName(name);
  int flags = RequestFlags(parsed, getFlags);
  // The key uses the whole name, query text included, plus ":a" and ":m" from the Get flags, so
  // "a.png" and "a.png?mipmap" are cached apart.
  TString key = TextureKey(name, (getFlags & kGetForceAlpha) != 0, (getFlags & kGetMipmap) != 0);
  // Only the part before "?" is passed as the file name, with an empty mask.
  return Load(key, parsed.file, TString(), flags, quiet);
}

std::shared_ptr<TTexture> TTexture::GetMasked(const TString& image, const TString& mask, bool mipmap) {
  TTextureName parsed = ParseTextureName(image);
  // Masked loads take no force-alpha or force-opaque choice, and parsed.forceAlpha is not read, so
  // an "alpha" word in the name has no effect here.
  int flags = kTextureAlphaFromImage | parsed.flags | (mipmap ? kTextureMipmap : 0);
  return Load(MaskedTextureKey(image, mask, mipmap), parsed.file, WithForwardSlashes(mask), flags, false);
}

std::shared_ptr<TTexture> TTexture::TryGetMasked(const TString& image, const TString& mask, bool mipmap) {
  TTextureName parsed = ParseTextureName(image);
  int flags = kTextureAlphaFromImage | parsed.flags | (mipmap ? kTextureMipmap : 0);
  return Load(MaskedTextureKey(image, mask, mipmap), parsed.file, WithForwardSlashes(mask), flags, true);
}

std::shared_ptr<TTexture> TTexture::GetSimple(const TString& name) {
  TTextureName parsed = ParseTextureName(name);
  // kTexturePlain is always set, so the result is never drawn, and the ":s:tex" key keeps it apart
  // from the same name loaded through Get.
  int flags = kTexturePlain | kTextureAlphaFromImage | parsed.flags;
  if (parsed.forceAlpha) flags = (flags | kTextureHasAlpha) & ~kTextureAlphaFromImage;
  return Load(SimpleTextureKey(name), parsed.file, TString(), flags, false);
}

std::shared_ptr<TTexture> TTexture::Create(int width, int height, bool hasAlpha) {
  if (width <= 0 || height <= 0 || width > kMaxCreatedSide || height > kMaxCreatedSide) {
    LogPrintf("Texture not created: bad size %dx%d", width, height);
    return nullptr;
  }
  int flags = kTextureCreated | (hasAlpha ? kTextureHasAlpha : 0);
  auto texture = std::make_shared<TTexture>();
  // Example: 300x200 gets a 512x256 texture, or 512x512 when square textures are required.
  texture->data_ = std::make_shared<TTextureData>(width, height, TextureSizeFor(width, height, false), flags);
  // The key comes from this object's address, so each Create stores a separate entry.
  TAssetManager::Instance().Store(CreatedTextureKey(texture.get()), texture);
  return texture;
}

// --- device resources ---

void TTexture::Release() {
  if (data_) data_->ReleaseDevice();
}

void TTexture::Restore() {
  if (data_) data_->RestoreDevice();
}

void TTexture::SharePixelsOf(const TTexture& other) {
  data_ = other.data_;
  file_ = other.file_;
  mask_ = other.mask_;
}

// --- drawing ---

void TTexture::Draw(const TDrawSpec& drawing) {
  // Plain images have no device texture and are never drawn; drawing is also skipped when the
  // renderer is not in 2D mode.
  if (!data_ || data_->IsPlain()) return;
  TRenderer* renderer = CurrentRenderer();
  if (!renderer || !renderer->In2d()) return;
  // Makes and uploads the device texture on the first draw, or after the current device changed.
  TDeviceTexture* device = data_->DeviceTexture();
  if (!device) return;
  TVertex corners[4];
  BuildTextureQuad(drawing, data_->ImageWidth(), data_->ImageHeight(), data_->TextureSize(), corners);
  // Culling runs only when a clip rectangle is set and the setting is on; it compares the quad's
  // bounds, after the renderer's transform, with the clip.
  if (const TIntRect* clip = renderer->ClipRect();
      clip && SoftwareCullingOn() && QuadOutsideClip(corners, renderer->Transform(), *clip))
    return;
  renderer->SetTexture(device);
  // -1 leaves the renderer's current blend mode in place.
  if (drawing.blendMode != -1) renderer->SetBlendMode(drawing.blendMode);
  renderer->DrawIndexedVertices(kTriangleList, corners, 4, kQuadFan, 6);
}

void TTexture::DrawSprite(float x, float y, float alpha, float scale, float rotation, int flags) {
  TDrawSpec drawing;
  drawing.alpha = alpha;
  drawing.flags = flags;
  drawing.blendMode = -1;
  // Applied to each local corner as scale, then rotate, then move to (x, y). With no centre flag
  // the corners are centred on the image, so an unrotated 64x32 sprite at (100, 50) and scale 1
  // spans 68..132 by 34..66.
  drawing.matrix = TMatrix2D::Translation(x, y) * TMatrix2D::Rotation(rotation) * TMatrix2D::Scale(scale, scale);
  // Only the mirror bits mean anything without a rectangle or centre.
  drawing.flags &= kDrawMirrorX | kDrawMirrorY;
  Draw(drawing);
}

int TTexture::GetWidth() const { return data_ ? data_->ImageWidth() : 0; }
int TTexture::GetHeight() const { return data_ ? data_->ImageHeight() : 0; }
TTextureSize TTexture::GetTextureSize() const { return data_ ? data_->TextureSize() : TTextureSize{}; }

bool TTexture::Lock(uint32_t*& pixels, int& pitch) {
  if (!data_) {
    pixels = nullptr;
    pitch = 0;
    return false;
  }
  return data_->Lock(pixels, pitch);
}

void TTexture::Unlock() {
  if (data_) data_->Unlock();
}

// Only created textures can be targets. Once the renderer accepts the target, the data is marked
// rendered-to so the next Lock reads the device pixels back instead of using the old copy.
bool TTexture::BeginRenderTarget() {
  TRenderer* renderer = CurrentRenderer();
  if (!data_ || !data_->IsRenderTarget() || !renderer) return false;
  TDeviceTexture* device = data_->DeviceTexture();
  if (!device || !renderer->BeginRenderTarget(device)) return false;
  data_->MarkRenderedTo();
  return true;
}

void TTexture::EndRenderTarget() {
  // Ends whatever target the renderer has, without checking that this texture began it.
  if (TRenderer* renderer = CurrentRenderer()) renderer->EndRenderTarget();
}

// --- blitting ---

static void BlitToScreen(TTextureData& source, const TEdgeRect& area, int x, int y) {
  // Copies the area through a temporary static device texture of exactly its size, drawn as one
  // unblended quad at (x, y); a new temporary is made on every call.
  TRenderDevice* device = CurrentRenderDevice();
  if (!device) return;
  int w = area.Width(), h = area.Height();
  auto temporary = device->CreateTexture(w, h, TTextureAccess::Static);
  if (!temporary) return;
  std::vector<uint32_t> rgba(static_cast<size_t>(w) * h);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // Source rows are textureSize().width apart, not image width, because the picture sits
      // inside the padded texture.
      uint32_t p = source.Pixels()[static_cast<size_t>(area.top + row) * source.TextureSize().width + area.left + col];
      // Swaps the red and blue bytes and keeps alpha and green: 0x80112233 becomes 0x80332211.
      rgba[static_cast<size_t>(row) * w + col] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    }
  device->UpdateTexture(*temporary, nullptr, rgba.data(), w * 4);
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // UVs 0..1 cover the whole temporary texture, which holds only the area.
  TVertex quad[4] = {{fx, fy, 0xffffffffu, 0, 0},
                     {fx + w, fy, 0xffffffffu, 1, 0},
                     {fx + w, fy + h, 0xffffffffu, 1, 1},
                     {fx, fy + h, 0xffffffffu, 0, 1}};
  device->DrawTriangles(temporary.get(), kBlendNone, quad, 4, kQuadFan, 6);
}

void TTexture::Blit(int x, int y, const TEdgeRect* sourceRect, TTexture* destination) {
  if (!data_) return;
  TRenderer* renderer = CurrentRenderer();
  if (renderer && renderer->InFrameOrTarget()) return;
  TEdgeRect image{0, 0, data_->ImageWidth(), data_->ImageHeight()};
  // The source rectangle is clipped to the image, not the padded texture; an empty result stops
  // the blit below.
  TEdgeRect area = sourceRect ? sourceRect->Intersect(image) : image;
  uint32_t* sourcePixels = nullptr;
  int sourcePitch = 0;
  // Locking a source that was rendered into reads it back first; if that fails the blit ends.
  if (area.Empty() || !data_->Lock(sourcePixels, sourcePitch)) return;
  if (!destination) {
    BlitToScreen(*data_, area, x, y);
    return;
  }
  // Copying onto the same data, including a texture that shares it, is skipped, since memcpy rows
  // could then overlap.
  if (!destination->data_ || destination->data_ == data_) return;
  TTextureData& target = *destination->data_;
  // Clip the destination rectangle to the destination image, moving the source with it.
  TEdgeRect to = TEdgeRect{x, y, x + area.Width(), y + area.Height()}.Intersect(
      {0, 0, target.ImageWidth(), target.ImageHeight()});
  if (to.Empty()) return;
  uint32_t* targetPixels = nullptr;
  int targetPitch = 0;
  if (!target.Lock(targetPixels, targetPitch)) return;
  // Example: x = -10 with a 50-wide area and a 100-wide destination clips to to.left = 0 and
  // to.right = 40, so fromX = area.left + 10 skips the ten columns that fell off.
  int fromX = area.left + (to.left - x), fromY = area.top + (to.top - y);
  // Each side is indexed with its own pitch, since the two padded widths can differ.
  for (int row = 0; row < to.Height(); ++row)
    std::memcpy(targetPixels + static_cast<size_t>(to.top + row) * targetPitch + to.left,
                sourcePixels + static_cast<size_t>(fromY + row) * sourcePitch + fromX,
                sizeof(uint32_t) * to.Width());
  // Only the changed rectangle is uploaded, and only if the destination has a device texture on
  // the current device.
  target.UploadRect(to);
}

}  // namespace Lanternkit
