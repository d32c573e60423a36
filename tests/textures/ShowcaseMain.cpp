// texture_showcase OUT.png: renders the texture showcase scene headless and saves it.
#include <cstdio>
#include <fstream>

#include "engine/core/EngineContext.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/textures/ImageEncoder.h"
#include "tests/textures/Showcase.h"

using namespace Lanternkit;

// Exits with 2 on a wrong argument count, with 1 when there is no video or the scene fails, and
// with 0 after writing the file.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: texture_showcase OUT.png\n");
    return 2;
  }
  TSdlPlatformOptions options;
  options.headless = true;
  options.vsync = false;
  // Headless with no vsync, so nothing waits on a display.
  auto platform = TSdlPlatform::Create(options);
  if (!platform || !platform->HasVideo()) {
    std::fprintf(stderr, "texture_showcase: no video driver (set SDL_VIDEODRIVER=offscreen)\n");
    return 1;
  }
  TDecodedImage picture;
  bool ok = false;
  {
    // In this block the scene is destroyed before the context, so its textures are released while
    // the renderer still exists.
    TEngineContext context;
    context.SetRenderer(std::make_unique<TRenderer>(platform->RenderDevice()));
    TextureShowcase::Scene scene;
    ok = scene.Loaded() && scene.Render(picture);
  }
  std::string png;
  if (!ok || !EncodePngImage(picture, false, png)) {
    std::fprintf(stderr, "texture_showcase: the scene could not be rendered\n");
    return 1;
  }
  // The picture is saved as PNG without alpha.
  std::ofstream(argv[1], std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
  std::printf("%s: %dx%d, rendered with %s\n", argv[1], picture.width, picture.height,
              platform->RenderDevice()->Name().c_str());
  return 0;
}
