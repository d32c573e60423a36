// Fuzz harness: the bytes as an image through the decoders, then through the texture loader as an
// image file and as the mask of a fixed picture, and finally drawn and locked.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/textures/ImageEncoder.h"
#include "engine/textures/Texture.h"

using namespace Lanternkit;

namespace {

struct TSetup {
  TSetup() {
    context.SetRenderer(std::make_unique<TRenderer>(std::make_shared<TNullRenderDevice>()));
    TDecodedImage base;
    base.width = 64;
    base.height = 48;
    base.pixels.assign(64 * 48, 0xff336699u);
    EncodePngImage(base, false, basePng);
    RegisterMemoryFile("fuzz/base.png", basePng.data(), basePng.size());
  }
  TEngineContext context;
  std::string basePng;
};

void Exercise(TTexture* texture) {
  if (!texture) return;
  TRenderer& renderer = *TEngineContext::Current()->Renderer();
  renderer.BeginDraw();
  renderer.Begin2d();
  texture->DrawSprite(10, 10, 1, 1.5f, 0.3f, 1);
  renderer.End2d();
  renderer.EndDraw(false);
  uint32_t* pixels = nullptr;
  int pitch = 0;
  if (texture->Lock(pixels, pitch)) texture->Unlock();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TSetup setup;
  TDecodedImage image;
  std::string error;
  DecodeImage(data, size, image, error);

  static const uint8_t kEmpty = 0;
  RegisterMemoryFile("fuzz/input.png", data ? data : &kEmpty, size);
  Exercise(TTexture::TryGet("fuzz/input.png").get());
  Exercise(TTexture::TryGetMasked("fuzz/base.png", "fuzz/input.png").get());
  RegisterMemoryFile("fuzz/input.png", nullptr, 0);
  return 0;
}
