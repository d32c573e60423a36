// The drawing back end on SDL's renderer: SDL_RenderGeometry triangle lists, custom blend modes,
// render-target textures and read-back. Prefers the opengles2 driver (every blend mode), then
// opengl, then the software renderer (logged: it cannot blend subtractively).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/RenderDevice.h"

namespace Lanternkit {

class TSdlRenderDevice : public TRenderDevice {
 public:
  // Null when no renderer could be created on the window (logged).
  static std::shared_ptr<TSdlRenderDevice> Create(SDL_Window* window, int logicalWidth, int logicalHeight,
                                                  bool vsync);
  ~TSdlRenderDevice() override;

  std::string Name() const override { return name_; }
  int MaxTextureSize() const override { return maxTextureSize_; }
  bool SupportsBlendMode(int mode) const override;
  std::shared_ptr<TDeviceTexture> CreateTexture(int width, int height, TTextureAccess access) override;
  bool UpdateTexture(TDeviceTexture& texture, const TIntRect* rect, const void* rgba, int pitch) override;
  void SetTextureFiltering(TDeviceTexture& texture, bool linear) override;
  bool SetRenderTarget(TDeviceTexture* target) override;
  void Clear(const TColor& color) override;
  void SetClipRect(const TIntRect* rect) override;
  bool DrawTriangles(TDeviceTexture* texture, int blendMode, const TVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  bool ReadPixels(const TIntRect& rect, void* rgba, int pitch) override;
  void Present() override;
  void SetVSync(bool on) override;
  int TargetWidth() const override { return logicalWidth_; }
  int TargetHeight() const override { return logicalHeight_; }
  bool TakeDeviceReset() override;

  // The game's logical size; the window shows it scaled with letterboxing.
  void SetLogicalSize(int width, int height);
  void NoteDeviceReset() { deviceReset_ = true; }

  SDL_Renderer* Renderer() const { return renderer_; }
  static SDL_Texture* SdlTexture(TDeviceTexture& texture);
  // Off screen, waits for the GL driver to finish the presented frame (see finishAfterPresent_);
  // Present does this itself.
  void FinishOffscreenFrame() const {
    if (finishAfterPresent_) finishAfterPresent_();
  }

 private:
  TSdlRenderDevice() = default;
  SDL_BlendMode BlendModeFor(int mode);

  SDL_Renderer* renderer_ = nullptr;
  std::string name_;
  int maxTextureSize_ = 2048;
  int logicalWidth_ = 800, logicalHeight_ = 600;
  bool software_ = false;
  bool warnedSubtractive_ = false;
  bool deviceReset_ = false;
  // Off screen, presenting a frame never waits for the GL driver, which then keeps the storage of
  // every frame's vertex buffers until it is asked to finish: one glFinish after each frame.
  void (*finishAfterPresent_)() = nullptr;
  SDL_BlendMode modes_[5] = {};
  TDeviceTexture* target_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Lanternkit
