// Texture benchmarks.
//  - Decoding: time per megapixel for PNG, JPEG and JPEG-2000 (a 1024 x 1024 picture with smooth
//    shading and some noise, like painted art).
//  - Drawing: one frame of 2,000 animated sprites through TAnimatedTexture::Draw and the renderer
//    facade, against the same 2,000 copies drawn with plain SDL_RenderCopy on the same SDL renderer
//    (headless: SDL_VIDEODRIVER=offscreen, SDL_RENDER_DRIVER=opengles2). Each frame is cleared and
//    presented, so the counters include what the GL driver does with the calls.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/AnimationXml.h"
#include "engine/textures/ImageEncoder.h"
#include "tests/textures/ImageFixtures.h"

using namespace Lanternkit;

namespace {

constexpr int kSide = 1024;
constexpr int kSprites = 2000;
constexpr int kFrames = 8;
constexpr int kFrameSide = 32;

TDecodedImage PaintedPicture() {
  TDecodedImage image = TextureFixtures::Solid(kSide, kSide, 0);
  image.hasAlpha = true;
  uint32_t noise = 12345;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      noise = noise * 1103515245u + 12345u;
      int n = static_cast<int>((noise >> 16) & 7);
      uint32_t r = static_cast<uint32_t>((x / 4 + n) & 0xff), g = static_cast<uint32_t>((y / 4 + n) & 0xff);
      uint32_t b = static_cast<uint32_t>(((x + y) / 8) & 0xff), a = (x / 32 + y / 32) % 3 ? 0xffu : 0x80u;
      image.pixels[static_cast<size_t>(y) * kSide + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  return image;
}

const std::string& Encoded(int format) {
  static std::vector<std::string> files = [] {
    TDecodedImage picture = PaintedPicture();
    TDecodedImage opaque = picture;
    for (auto& p : opaque.pixels) p |= 0xff000000u;
    return std::vector<std::string>{TextureFixtures::EncodePng(picture, true), TextureFixtures::EncodeJpeg(opaque, 90),
                                    TextureFixtures::EncodeJpeg2000(picture, false, true)};
  }();
  return files[static_cast<size_t>(format)];
}

void BM_Decode(benchmark::State& state) {
  const std::string& file = Encoded(static_cast<int>(state.range(0)));
  TDecodedImage image;
  std::string error;
  for (auto _ : state) {
    if (!DecodeImage(reinterpret_cast<const uint8_t*>(file.data()), file.size(), image, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(image.pixels.data());
  }
  // Megapixels per CPU second; its inverse is the time per megapixel.
  state.counters["Mpixel_per_s"] = benchmark::Counter(kSide * kSide / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file_kB"] = static_cast<double>(file.size()) / 1024.0;
  state.SetLabel(state.range(0) == 0 ? "PNG" : state.range(0) == 1 ? "JPEG q90" : "JPEG-2000 lossless");
}
BENCHMARK(BM_Decode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// kFrames square frames side by side in one sheet, each turning about its middle.
TAnimationSequence FrameStrip(const char* image) {
  TAnimationSequence s;
  s.image = image;
  for (int i = 0; i < kFrames; ++i) {
    TAnimationFrame f;
    f.x = i * kFrameSide;
    f.w = f.h = kFrameSide;
    f.regX = f.regY = kFrameSide / 2;
    s.frames.push_back(f);
  }
  return s;
}

// One SDL renderer, the sprite sheet on it and the sprites' places, shared by both drawing benchmarks.
struct SpriteScene {
  SpriteScene() {
    TSdlPlatformOptions options;
    options.headless = true;
    options.vsync = false;
    platform = TSdlPlatform::Create(options);
    if (!platform || !platform->HasVideo() || !dynamic_cast<TSdlRenderDevice*>(platform->RenderDevice().get())) return;
    context = std::make_unique<TEngineContext>();
    context->SetRenderer(std::make_unique<TRenderer>(platform->RenderDevice()));

    TDecodedImage sheet = TextureFixtures::Pattern(kFrames * kFrameSide, kFrameSide, true);
    TAnimationSequence s = FrameStrip("bench.png");
    s.name = "bench";
    EncodePngImage(sheet, true, png);
    xml = WriteAnimationXml(s);
    RegisterMemoryFile("bench/bench.png", png.data(), png.size());
    RegisterMemoryFile("bench/anim.xml", xml.data(), xml.size());
    animation = TAnimatedTexture::Get("bench/anim.xml");
    if (!animation || !animation->DeviceTexture()) return;
    sdlTexture = TSdlRenderDevice::SdlTexture(*animation->DeviceTexture());
    uint32_t seed = 99;
    for (int i = 0; i < kSprites; ++i) {
      seed = seed * 1664525u + 1013904223u;
      float x = static_cast<float>(kFrameSide / 2 + (seed >> 8) % (800 - kFrameSide));
      seed = seed * 1664525u + 1013904223u;
      float y = static_cast<float>(kFrameSide / 2 + (seed >> 8) % (600 - kFrameSide));
      places.push_back({x, y});
    }
  }
  ~SpriteScene() {
    animation.reset();  // device textures go before the renderer
    context.reset();
    platform.reset();
  }
  bool Ready() const { return sdlTexture != nullptr; }
  TSdlRenderDevice& Device() const { return *static_cast<TSdlRenderDevice*>(platform->RenderDevice().get()); }
  SDL_Renderer* Sdl() const { return Device().Renderer(); }

  std::unique_ptr<TSdlPlatform> platform;
  std::unique_ptr<TEngineContext> context;
  std::string png, xml;
  std::shared_ptr<TAnimatedTexture> animation;
  SDL_Texture* sdlTexture = nullptr;
  std::vector<TPoint> places;
};

SpriteScene& Scene() {
  static SpriteScene scene;
  return scene;
}

void BM_AnimatedSprites(benchmark::State& state) {
  SpriteScene& scene = Scene();
  if (!scene.Ready()) {
    state.SkipWithError("no SDL video renderer (SDL_VIDEODRIVER=offscreen?)");
    return;
  }
  TRenderer& renderer = *scene.context->Renderer();
  int frame = 0;
  for (auto _ : state) {
    renderer.BeginDraw();
    renderer.Clear({0.2f, 0.2f, 0.25f, 1});
    renderer.Begin2d();
    renderer.SetBlendMode(kBlendNormal);
    TDrawSpec drawing;
    for (int i = 0; i < kSprites; ++i) {
      scene.animation->SetFrame((i + frame) % kFrames);
      drawing.matrix = TMatrix2D::Translation(scene.places[i].x, scene.places[i].y);
      scene.animation->Draw(drawing);
    }
    renderer.End2d();
    renderer.EndDraw(true);
    ++frame;
  }
  state.counters["sprites_per_frame"] = kSprites;
  state.SetLabel(scene.platform->RenderDevice()->Name());
}
// Wall time: the GL driver (llvmpipe) rasterises on its own threads.
BENCHMARK(BM_AnimatedSprites)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_SdlRenderCopy(benchmark::State& state) {
  SpriteScene& scene = Scene();
  if (!scene.Ready()) {
    state.SkipWithError("no SDL video renderer (SDL_VIDEODRIVER=offscreen?)");
    return;
  }
  SDL_Renderer* sdl = scene.Sdl();
  SDL_SetTextureBlendMode(scene.sdlTexture, SDL_BLENDMODE_BLEND);
  int frame = 0;
  for (auto _ : state) {
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 51, 51, 64, 255);
    SDL_RenderClear(sdl);
    for (int i = 0; i < kSprites; ++i) {
      int f = (i + frame) % kFrames;
      SDL_Rect source{f * kFrameSide, 0, kFrameSide, kFrameSide};
      SDL_FRect target{scene.places[i].x - kFrameSide / 2, scene.places[i].y - kFrameSide / 2, kFrameSide, kFrameSide};
      SDL_RenderCopyF(sdl, scene.sdlTexture, &source, &target);
    }
    SDL_RenderPresent(sdl);
    scene.Device().FinishOffscreenFrame();  // as the engine's Present does: both sides pay for the rasterising
    ++frame;
  }
  state.counters["sprites_per_frame"] = kSprites;
}
BENCHMARK(BM_SdlRenderCopy)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The engine's own share of the sprite cost: the same 2,000 draws into the in-memory device, which
// only records them.
void BM_AnimatedSpritesEngineOnly(benchmark::State& state) {
  TEngineContext context;
  context.SetRenderer(std::make_unique<TRenderer>(std::make_shared<TNullRenderDevice>()));
  TDecodedImage sheet = TextureFixtures::Pattern(kFrames * kFrameSide, kFrameSide, true);
  std::string png;
  EncodePngImage(sheet, true, png);
  TAnimationSequence s = FrameStrip("engine_only.png");
  std::string xml = WriteAnimationXml(s);
  RegisterMemoryFile("bench/engine_only.png", png.data(), png.size());
  RegisterMemoryFile("bench/engine_only.xml", xml.data(), xml.size());
  auto animation = TAnimatedTexture::Get("bench/engine_only.xml");
  if (!animation) {
    state.SkipWithError("animation not loaded");
    return;
  }
  TRenderer& renderer = *context.Renderer();
  int frame = 0;
  for (auto _ : state) {
    renderer.BeginDraw();
    renderer.Begin2d();
    TDrawSpec drawing;
    for (int i = 0; i < kSprites; ++i) {
      animation->SetFrame((i + frame) % kFrames);
      drawing.matrix = TMatrix2D::Translation(static_cast<float>(i % 800), static_cast<float>(i % 600));
      animation->Draw(drawing);
    }
    renderer.End2d();
    renderer.EndDraw(false);
    ++frame;
  }
  animation.reset();
  RegisterMemoryFile("bench/engine_only.png", nullptr, 0);
  RegisterMemoryFile("bench/engine_only.xml", nullptr, 0);
}
BENCHMARK(BM_AnimatedSpritesEngineOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The same environment as the headless tests, unless the caller chose otherwise.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
