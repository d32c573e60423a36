// The drawing back end behind the renderer facade: textures, triangle lists, render targets and
// read-back. The SDL implementation lives in engine/platform; TNullRenderDevice keeps textures in
// memory for tests that need no display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace Lanternkit {

// Position in target pixels, colour as bytes R, G, B, A in memory order, texture coordinates.
struct TVertex {
  float x = 0, y = 0;
  uint32_t color = 0xffffffffu;
  float u = 0, v = 0;
};

enum class TTextureAccess { Static, Streaming, Target };

// Blend modes: written colour = source * source factor + destination * destination factor.
enum TBlendMode : int {
  kBlendNormal = 0,          // src alpha, 1 - src alpha
  kBlendNone = 1,            // source replaces destination
  kBlendAdditiveAlpha = 2,   // src alpha, 1
  kBlendSubtractive = 3,     // 0, 1 - src colour
  kBlendMultiplicative = 4,  // 0, src colour
};

class TDeviceTexture {
 public:
  virtual ~TDeviceTexture() = default;
  int Width() const { return width_; }
  int Height() const { return height_; }
  TTextureAccess Access() const { return access_; }

 protected:
  TDeviceTexture(int w, int h, TTextureAccess access) : width_(w), height_(h), access_(access) {}
  int width_, height_;
  TTextureAccess access_;
};

class TRenderDevice {
 public:
  virtual ~TRenderDevice() = default;

  virtual std::string Name() const = 0;
  virtual int MaxTextureSize() const = 0;
  virtual bool SupportsBlendMode(int mode) const = 0;

  // Pixels are RGBA bytes. A null rect means the whole texture.
  virtual std::shared_ptr<TDeviceTexture> CreateTexture(int width, int height, TTextureAccess access) = 0;
  virtual bool UpdateTexture(TDeviceTexture& texture, const TIntRect* rect, const void* rgba, int pitch) = 0;
  virtual void SetTextureFiltering(TDeviceTexture& texture, bool linear) = 0;

  // Null target: the screen (the game's 800x600 logical surface).
  virtual bool SetRenderTarget(TDeviceTexture* target) = 0;
  virtual void Clear(const TColor& color) = 0;
  virtual void SetClipRect(const TIntRect* rect) = 0;
  // Indexed triangle list in target pixels; texture may be null (vertex colour only).
  virtual bool DrawTriangles(TDeviceTexture* texture, int blendMode, const TVertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // Reads the current target (before Present for the screen).
  virtual bool ReadPixels(const TIntRect& rect, void* rgba, int pitch) = 0;
  virtual void Present() = 0;
  virtual void SetVSync(bool on) { (void)on; }

  // Size of the screen target in game pixels.
  virtual int TargetWidth() const = 0;
  virtual int TargetHeight() const = 0;

  // True once after the device lost texture contents (targets or everything); the facade then
  // restores assets and re-runs the restore tasks.
  virtual bool TakeDeviceReset() { return false; }
};

// A device without a display: textures are byte arrays, drawing only counts calls. ReadPixels of
// the screen returns the clear colour; of a texture target, its bytes.
class TNullRenderDevice : public TRenderDevice {
 public:
  TNullRenderDevice(int width = 800, int height = 600) : width_(width), height_(height) {}

  std::string Name() const override { return "null"; }
  int MaxTextureSize() const override { return 8192; }
  bool SupportsBlendMode(int mode) const override { return mode >= 0 && mode <= 4; }
  std::shared_ptr<TDeviceTexture> CreateTexture(int width, int height, TTextureAccess access) override;
  bool UpdateTexture(TDeviceTexture& texture, const TIntRect* rect, const void* rgba, int pitch) override;
  void SetTextureFiltering(TDeviceTexture&, bool) override {}
  bool SetRenderTarget(TDeviceTexture* target) override;
  void Clear(const TColor& color) override;
  void SetClipRect(const TIntRect* rect) override;
  bool DrawTriangles(TDeviceTexture* texture, int blendMode, const TVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  bool ReadPixels(const TIntRect& rect, void* rgba, int pitch) override;
  void Present() override { ++presents; }
  int TargetWidth() const override { return width_; }
  int TargetHeight() const override { return height_; }

  // Counters for tests.
  int drawCalls = 0;
  int trianglesDrawn = 0;
  int presents = 0;
  int lastBlendMode = -1;
  TDeviceTexture* lastTexture = nullptr;
  std::vector<TVertex> lastVertices;
  bool hasClip = false;
  TIntRect clip;

  // Bytes of a texture made by this device.
  static std::vector<uint8_t>* PixelsOf(TDeviceTexture& texture);

 private:
  int width_, height_;
  uint32_t clearColor_ = 0;
  TDeviceTexture* target_ = nullptr;
};

}  // namespace Lanternkit
