// Frame cost of the engine loop headless: an empty frame, and 1,000 textured quads per frame through
// the renderer facade (one SDL_RenderGeometry call per quad, as sprites are drawn one by one).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Renderer.h"
#include "engine/platform/SdlPlatform.h"

using namespace Lanternkit;

namespace {

// Builds the offscreen platform, the renderer and one 64×64 texture once, so the timed loops pay
// only for drawing.
struct Headless {
  Headless() {
    // Must run before the platform is created, since SDL reads the video driver choice at
    // start-up; the final 1 overwrites any existing value.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TSdlPlatformOptions options;
    options.headless = true;
    platform = TSdlPlatform::Create(options);
    renderer = std::make_unique<TRenderer>(platform->RenderDevice());
    texture = platform->RenderDevice()->CreateTexture(64, 64, TTextureAccess::Static);
    std::vector<uint32_t> pixels(64 * 64, 0xff80c0ffu);
    // The pitch is 64 × 4 bytes, one 32-bit pixel per texel in each row.
    platform->RenderDevice()->UpdateTexture(*texture, nullptr, pixels.data(), 64 * 4);
  }
  // Waits for the GPU so that the measured time includes the drawing itself.
  void Finish() {
    uint8_t pixel[4];
    platform->RenderDevice()->ReadPixels({0, 0, 1, 1}, pixel, 4);
  }
  std::unique_ptr<TSdlPlatform> platform;
  std::unique_ptr<TRenderer> renderer;
  std::shared_ptr<TDeviceTexture> texture;
};

// The function-local static is built on first use and shared by both benchmarks, so platform
// start-up never lands inside a timed loop.
Headless& Context() {
  static Headless headless;
  return headless;
}

void BM_EmptyFrame(benchmark::State& state) {
  auto& h = Context();
  for (auto _ : state) {
    h.renderer->BeginDraw();
    h.renderer->Begin2d();
    h.renderer->Clear({0, 0, 0, 1});
    h.renderer->End2d();
    // Finish runs before EndDraw, so the read-back happens inside the frame being measured.
    h.Finish();
    h.renderer->EndDraw();
  }
  // kIsRate divides the iteration count by elapsed time, giving frames per second.
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_TexturedQuads(benchmark::State& state) {
  auto& h = Context();
  const int quads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    h.renderer->BeginDraw();
    h.renderer->Begin2d();
    h.renderer->Clear({0, 0, 0, 1});
    // The texture is set once per frame; each quad then changes only the transform.
    h.renderer->SetTexture(h.texture.get());
    for (int i = 0; i < quads; ++i) {
      // The multipliers spread quads over a 760 × 560 area; i = 25 gives x = 925 % 760 = 165 and y
      // = 1325 % 560 = 205.
      float x = static_cast<float>((i * 37) % 760), y = static_cast<float>((i * 53) % 560);
      h.renderer->SetTransform(TMatrix2D::Translation(x, y) * TMatrix2D::Rotation(i * 0.01f));
      // A white 40 × 40 square in local space with texture coordinates from 0 to 1; drawn as a
      // fan, its four vertices make two triangles.
      TVertex v[4] = {{0, 0, 0xffffffffu, 0, 0}, {40, 0, 0xffffffffu, 1, 0}, {40, 40, 0xffffffffu, 1, 1},
                      {0, 40, 0xffffffffu, 0, 1}};
      h.renderer->DrawVertices(kTriangleFan, v, 4);
    }
    h.renderer->End2d();
    h.Finish();
    h.renderer->EndDraw();
  }
  // Total quads drawn divided by elapsed time.
  state.counters["quads/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * quads, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TexturedQuads)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
