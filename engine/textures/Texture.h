// TTexture: the shared image asset. Loaded from PNG, JPEG or JPEG-2000 (optionally with a separate
// alpha mask), cached by name through the asset manager, drawn through the renderer facade between
// Begin2d and End2d.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Types.h"
#include "engine/textures/DrawSpec.h"
#include "engine/textures/TextureData.h"
#include "engine/textures/TextureName.h"
#include "engine/textures/TextureSize.h"

namespace Lanternkit {

class TTexture : public TAsset {
  LK_ASSET_TYPE(TTexture, TAsset)

 public:
  // `flags`: kGetMipmap, kGetForceAlpha, kGetForceOpaque. The name may carry "?slow", "?simple",
  // "?alpha", "?mipmap". Null (and one log line) when the image is missing or cannot be used.
  static std::shared_ptr<TTexture> Get(const TString& name, int flags = 0);
  // An image whose alpha comes from the grey values of a second image.
  static std::shared_ptr<TTexture> GetMasked(const TString& image, const TString& mask, bool mipmap = false);
  // A plain image (not drawable; Blit source, lockable), alpha decided by the image.
  static std::shared_ptr<TTexture> GetSimple(const TString& name);
  // A drawable texture made in memory (render targets, text, pixel work), initially transparent.
  static std::shared_ptr<TTexture> Create(int width, int height, bool hasAlpha);

  // The same loaders without the log line on failure, for callers that try several names.
  static std::shared_ptr<TTexture> TryGet(const TString& name, int flags = 0);
  static std::shared_ptr<TTexture> TryGetMasked(const TString& image, const TString& mask, bool mipmap = false);

  TTexture() = default;
  ~TTexture() override = default;

  void Release() override;
  void Restore() override;
  virtual void Draw(const TDrawSpec& drawing);
  // Scale, then rotation (radians), then translation: the picture turns about its centre.
  virtual void DrawSprite(float x, float y, float alpha, float scale, float rotation, int flags);
  // Copies the source rectangle (clipped to the image; null = all of it) to (x, y) of the destination,
  // or of the screen when it is null. Does nothing while a frame or render target is being drawn.
  virtual void Blit(int x, int y, const TEdgeRect* sourceRect, TTexture* destination);
  virtual int GetWidth() const;
  virtual int GetHeight() const;

  // The pixels as 0xAARRGGBB words and the row pitch in pixels; false without pixel data. After
  // changing them, Unlock sends them to the renderer.
  bool Lock(uint32_t*& pixels, int& pitch);
  void Unlock();
  TTextureSize GetTextureSize() const;
  bool HasAlpha() const { return (Flags() & kTextureHasAlpha) != 0; }
  bool IsPlainImage() const { return (Flags() & kTexturePlain) != 0; }
  int Flags() const { return data_ ? data_->Flags() : 0; }
  const TString& FileName() const { return file_; }
  const TString& MaskName() const { return mask_; }

  // For code that draws with its own vertices (particles, text): the device texture, made on first
  // use; null for plain images and without a renderer.
  TDeviceTexture* DeviceTexture() { return data_ ? data_->DeviceTexture() : nullptr; }
  // Drawing into this texture (a created one) through the renderer.
  bool BeginRenderTarget();
  void EndRenderTarget();

 protected:
  // Shares another texture's pixels (an animated texture draws from its sheet's data).
  void SharePixelsOf(const TTexture& other);
  std::shared_ptr<TTextureData> data_;

 private:
  static std::shared_ptr<TTexture> GetNamed(const TString& name, int getFlags, bool quiet);
  static std::shared_ptr<TTexture> Load(const TString& key, const TString& name, const TString& mask, int flags,
                                        bool quiet);
  TString file_, mask_;
};

}  // namespace Lanternkit
