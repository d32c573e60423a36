/*
 * Draws through an SDL renderer made for the platform's window and wraps its textures for the
 * engine. Create tries render drivers in order, records the limits of the one it gets, and maps
 * the engine's blend modes to SDL modes, with built-in substitutes on the software renderer.
 * Textures share the device's alive_ flag, so once the device is gone their calls fail or do
 * nothing. Drawing sets the blend mode on the texture or the renderer, then passes the engine's
 * vertices to SDL_RenderGeometryRaw.
 */
#include "engine/platform/SdlRenderDevice.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Lanternkit {

namespace {

// SDL frees every texture with its renderer, so a texture that outlives the device must not free
// its SDL texture again.
class TSdlTexture : public TDeviceTexture {
 public:
  // Holds a flag shared with the device; the device clears it before destroying the renderer.
  TSdlTexture(SDL_Texture* texture, int w, int h, TTextureAccess access, std::shared_ptr<bool> rendererAlive)
      : TDeviceTexture(w, h, access), texture_(texture), rendererAlive_(std::move(rendererAlive)) {}
  ~TSdlTexture() override {
    // Once the renderer is gone, SDL has already freed this texture, so it is not destroyed again.
    if (texture_ && *rendererAlive_) SDL_DestroyTexture(texture_);
  }
  // Returns null after the device is gone, which makes SdlTexture and every call using it fail or
  // do nothing.
  SDL_Texture* Get() const { return *rendererAlive_ ? texture_ : nullptr; }

 private:
  SDL_Texture* texture_;
  std::shared_ptr<bool> rendererAlive_;
};

// Looks up the driver's index by name; returns null when no driver has that name or creation
// fails.
SDL_Renderer* TryCreate(SDL_Window* window, const char* driver, Uint32 flags) {
  int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, driver) == 0)
      return SDL_CreateRenderer(window, i, flags);
  }
  return nullptr;
}

}  // namespace

SDL_Texture* TSdlRenderDevice::SdlTexture(TDeviceTexture& texture) {
  auto* sdl = dynamic_cast<TSdlTexture*>(&texture);
  return sdl ? sdl->Get() : nullptr;
}

std::shared_ptr<TSdlRenderDevice> TSdlRenderDevice::Create(SDL_Window* window, int logicalWidth, int logicalHeight,
                                                           bool vsync) {
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  // Choosing a driver by index turns SDL's command batching off unless it is asked for; every
  // access to the renderer goes through this device, so batching is safe.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The environment's SDL_RENDER_DRIVER hint, if any, comes first; then the preferred order.
  std::vector<std::string> order;
  // A hint such as "opengles2" is tried first and again later in the fixed list if it fails.
  if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint) order.emplace_back(hint);
  for (const char* name : {"opengles2", "opengl", "software"}) order.emplace_back(name);

  SDL_Renderer* renderer = nullptr;
  for (const auto& driver : order) {
    renderer = TryCreate(window, driver.c_str(), flags);
    if (renderer) break;
  }
  if (!renderer) {
    LogPrintf("Renderer: no SDL renderer could be created (%s)", SDL_GetError());
    return nullptr;
  }
  auto device = std::shared_ptr<TSdlRenderDevice>(new TSdlRenderDevice());
  device->renderer_ = renderer;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  device->name_ = info.name;
  // The smaller reported limit applies to both sides. 2048 is used when the driver reports no
  // limit.
  device->maxTextureSize_ = info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height) : 2048;
  device->software_ = device->name_ == "software";
  if (device->software_)
    LogMessage("Renderer: using SDL's software renderer; subtractive blending is drawn as multiplicative");
  else
    LogPrintf("Renderer: SDL %s driver, textures up to %d pixels", device->name_.c_str(), device->maxTextureSize_);

  device->modes_[kBlendNormal] = SDL_BLENDMODE_BLEND;
  device->modes_[kBlendNone] = SDL_BLENDMODE_NONE;
  // The color is source times source alpha plus destination; the destination alpha is kept.
  device->modes_[kBlendAdditiveAlpha] =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  // The color is destination times one minus source color, so source 0.25 turns destination 200
  // into 150. Alpha is kept.
  device->modes_[kBlendSubtractive] =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  device->modes_[kBlendMultiplicative] = SDL_BLENDMODE_MOD;
  // The software renderer takes built-in additive and multiplicative modes in place of the custom
  // ones.
  if (device->software_) {
    device->modes_[kBlendAdditiveAlpha] = SDL_BLENDMODE_ADD;
    device->modes_[kBlendSubtractive] = SDL_BLENDMODE_MOD;
  }
  const char* video = SDL_GetCurrentVideoDriver();
  // glFinish is looked up only for an OpenGL-family renderer on the offscreen video driver;
  // Present runs FinishOffscreenFrame after each frame.
  if (video && std::string_view(video) == "offscreen" && device->name_.rfind("opengl", 0) == 0)
    device->finishAfterPresent_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  device->SetLogicalSize(logicalWidth, logicalHeight);
  return device;
}

TSdlRenderDevice::~TSdlRenderDevice() {
  *alive_ = false;
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void TSdlRenderDevice::SetLogicalSize(int width, int height) {
  logicalWidth_ = width;
  logicalHeight_ = height;
  SDL_RenderSetLogicalSize(renderer_, width, height);
}

bool TSdlRenderDevice::SupportsBlendMode(int mode) const {
  // Only modes 0 to 4 exist. Subtractive counts as unsupported on the software renderer, though
  // DrawTriangles still draws it with its substitute.
  if (mode < 0 || mode > 4) return false;
  return !(software_ && mode == kBlendSubtractive);
}

SDL_BlendMode TSdlRenderDevice::BlendModeFor(int mode) {
  // Out-of-range modes draw as normal blending.
  if (mode < 0 || mode > 4) mode = kBlendNormal;
  return modes_[mode];
}

std::shared_ptr<TDeviceTexture> TSdlRenderDevice::CreateTexture(int width, int height, TTextureAccess access) {
  // Sizes must be positive and within the driver's limit; otherwise null is returned without
  // calling SDL.
  if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) return nullptr;
  int sdlAccess = access == TTextureAccess::Target      ? SDL_TEXTUREACCESS_TARGET
                  : access == TTextureAccess::Streaming ? SDL_TEXTUREACCESS_STREAMING
                                                        : SDL_TEXTUREACCESS_STATIC;
  // ABGR8888 is R, G, B, A in memory order on little-endian machines.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, sdlAccess, width, height);
  if (!texture) {
    LogPrintf("Renderer: cannot create a %dx%d texture (%s)", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<TSdlTexture>(texture, width, height, access, alive_);
}

bool TSdlRenderDevice::UpdateTexture(TDeviceTexture& texture, const TIntRect* rect, const void* rgba, int pitch) {
  SDL_Texture* sdl = SdlTexture(texture);
  if (!sdl || !rgba) return false;
  SDL_Rect r;
  if (rect) {
    // The rectangle must lie wholly inside the texture: on a 64-wide texture, x 60 with width 8
    // reaches 68 and is refused. A null rect updates the whole texture.
    if (rect->x < 0 || rect->y < 0 || rect->w <= 0 || rect->h <= 0 || rect->x + rect->w > texture.Width() ||
        rect->y + rect->h > texture.Height())
      return false;
    r = {rect->x, rect->y, rect->w, rect->h};
  }
  return SDL_UpdateTexture(sdl, rect ? &r : nullptr, rgba, pitch) == 0;
}

void TSdlRenderDevice::SetTextureFiltering(TDeviceTexture& texture, bool linear) {
  if (SDL_Texture* sdl = SdlTexture(texture)) SDL_SetTextureScaleMode(sdl, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

bool TSdlRenderDevice::SetRenderTarget(TDeviceTexture* target) {
  SDL_Texture* sdl = nullptr;
  if (target) {
    // Only Target-access textures can be drawn into; a null target selects the window again.
    // target_ changes only when SDL accepts the switch.
    if (target->Access() != TTextureAccess::Target) return false;
    sdl = SdlTexture(*target);
    if (!sdl) return false;
  }
  if (SDL_SetRenderTarget(renderer_, sdl) != 0) {
    LogPrintf("Renderer: cannot select the render target (%s)", SDL_GetError());
    return false;
  }
  target_ = target;
  return true;
}

void TSdlRenderDevice::Clear(const TColor& color) {
  uint32_t c = color.ToRGBA8();
  // ToRGBA8 puts red in the lowest byte and alpha in the highest, so 0x80FF0000 is blue with alpha
  // 128.
  SDL_SetRenderDrawColor(renderer_, c & 255, (c >> 8) & 255, (c >> 16) & 255, c >> 24);
  SDL_RenderClear(renderer_);
}

void TSdlRenderDevice::SetClipRect(const TIntRect* rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Negative sizes become 0.
  SDL_Rect r{rect->x, rect->y, std::max(0, rect->w), std::max(0, rect->h)};
  SDL_RenderSetClipRect(renderer_, &r);
}

bool TSdlRenderDevice::DrawTriangles(TDeviceTexture* texture, int blendMode, const TVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
  if (!vertices || vertexCount <= 0) return false;
  // Warns once per device.
  if (blendMode == kBlendSubtractive && software_ && !warnedSubtractive_) {
    warnedSubtractive_ = true;
    LogMessage("Renderer: subtractive blending is not available; drawing it as multiplicative");
  }
  SDL_BlendMode mode = BlendModeFor(blendMode);
  SDL_Texture* sdl = texture ? SdlTexture(*texture) : nullptr;
  // Sets the blend mode on every draw: on the texture when there is one, otherwise on the renderer
  // for untextured geometry.
  if (sdl) SDL_SetTextureBlendMode(sdl, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  const int stride = static_cast<int>(sizeof(TVertex));
  // Positions, colors and texture coordinates all come from one vertex array, using the vertex
  // size as stride. Texture coordinates are passed only with a texture. Indices are 4-byte ints;
  // with none, SDL takes the vertices in order, three per triangle.
  return SDL_RenderGeometryRaw(renderer_, sdl, &vertices[0].x, stride, reinterpret_cast<const SDL_Color*>(&vertices[0].color),
                               stride, sdl ? &vertices[0].u : nullptr, sdl ? stride : 0, vertexCount, indices,
                               indices ? indexCount : 0, indices ? 4 : 0) == 0;
}

bool TSdlRenderDevice::ReadPixels(const TIntRect& rect, void* rgba, int pitch) {
  SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  // Reads from the current render target in the same byte order as the textures.
  return SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, rgba, pitch) == 0;
}

void TSdlRenderDevice::Present() {
  SDL_RenderPresent(renderer_);
  FinishOffscreenFrame();
}

void TSdlRenderDevice::SetVSync(bool on) { SDL_RenderSetVSync(renderer_, on ? 1 : 0); }

bool TSdlRenderDevice::TakeDeviceReset() {
  // Returns the flag and clears it, so several resets before one call are reported once.
  bool reset = deviceReset_;
  deviceReset_ = false;
  return reset;
}

}  // namespace Lanternkit
