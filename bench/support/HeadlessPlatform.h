// The headless GL device frame benchmarks draw on: SDL's offscreen video driver with GL ES 2 and no
// vertical sync. Benchmarks that need it are marked skipped on machines without a video driver.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/SdlPlatform.h"

namespace BenchSupport {

inline std::unique_ptr<Lanternkit::TSdlPlatform> OpenHeadlessGl(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "opengles2", 1);
  Lanternkit::TSdlPlatformOptions options;
  options.headless = true;
  options.vsync = false;
  auto platform = Lanternkit::TSdlPlatform::Create(options);
  if (!platform || !platform->HasVideo()) {
    state.SkipWithError("no video driver");
    return nullptr;
  }
  state.SetLabel(platform->RenderDevice()->Name());
  return platform;
}

}  // namespace BenchSupport
