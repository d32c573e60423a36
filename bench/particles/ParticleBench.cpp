// Particle benchmarks, 20,000 live particles.
//  - Anim pass: one Update(12) of a typical effect (velocity, gravity, drag, turning, fading, two
//    expiry tests; 44 stream entries per particle) with every particle staying alive. The script's
//    own Update is empty, so the figure is the native pass.
//    "AfterChurn" runs the same pass once half the particles have died and been replaced, so the live
//    list no longer follows memory order.
//  - Creation: making 20,000 particles through the init stream (7 statements).
//  - Draw: building the 80,000 vertices and handing them to the in-memory device (the engine's own
//    share), and whole frames on the headless SDL device (offscreen video, GL ES 2) that wait for the
//    GPU by reading a pixel back.
//  - Loading an effect: a fresh script environment, the library and one effect file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/HeadlessPlatform.h"
#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/RenderDevice.h"
#include "engine/particles/LuaParticleSystem.h"
#include "engine/platform/SdlPlatform.h"

using namespace Lanternkit;

namespace {

constexpr int kParticles = 20000;

const char kEffect[] = R"(
RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pAngle = Allocate(1)
SetNumParticles(20000)
pPosition:Init(Vec2(400, 300) + f2dRadius(fRange(0, 200)))
pVelocity:Init(fRange(Vec2(-40, -80), Vec2(40, -20)))
pLife:Init(fRange(1.0e8, 2.0e8))
pAngle:Init(fRange(0, 6.28))
pScale:Init(fRange(0.5, 1.2))
pColor:Init(fPick(Color(1, 0.85, 0.29, 1), Color(0.37, 0.86, 0.82, 1)))
pUp:Init(f2dRotation(pAngle))
pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.999)
SetUpGravity(1)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(pAngle + pAge * 0.001))
pColor:Anim(fAlpha(pColor, fFade(pAge, 1, 600, 0.8)))
Anim(fExpire(fLess(pLife, pAge)))
Anim(fExpire(fGreater(pPosition[2], 100000)))
)";

std::unique_ptr<TLuaParticleSystem> FullSystem() {
  auto system = std::make_unique<TLuaParticleSystem>();
  if (!system->Load(kEffect)) return nullptr;
  system->CreateParticles(kParticles);
  return system;
}

void BM_AnimPass(benchmark::State& state) {
  TEngineContext context;
  auto system = FullSystem();
  if (!system || system->GetParticleCount() != kParticles) {
    state.SkipWithError("effect did not load");
    return;
  }
  for (auto _ : state) system->Update(12);
  state.counters["particles"] = system->GetParticleCount();
  state.counters["entries"] = static_cast<double>(system->AnimStream().size());
  state.counters["ns/particle"] =
      benchmark::Counter(kParticles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimPass)->Unit(benchmark::kMillisecond);

void BM_AnimPassAfterChurn(benchmark::State& state) {
  TEngineContext context;
  auto system = std::make_unique<TLuaParticleSystem>();
  std::string churning = kEffect;
  churning.replace(churning.find("pLife:Init(fRange(1.0e8, 2.0e8))"), 32, "pLife:Init(fPick(30, 1.0e8))    ");
  if (!system->Load(churning)) {
    state.SkipWithError("effect did not load");
    return;
  }
  for (int round = 0; round < 4; ++round) {
    system->CreateParticles(kParticles);
    for (int i = 0; i < 4; ++i) system->Update(12);
  }
  system->RunScriptText("pLife:Anim(1.0e8)");  // no more deaths while measuring
  system->CreateParticles(kParticles);
  for (auto _ : state) system->Update(12);
  state.counters["particles"] = system->GetParticleCount();
}
BENCHMARK(BM_AnimPassAfterChurn)->Unit(benchmark::kMillisecond);

void BM_CreateParticles(benchmark::State& state) {
  TEngineContext context;
  TLuaParticleSystem system;
  if (!system.Load(kEffect)) {
    state.SkipWithError("effect did not load");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    system.RunScriptText("SetNumParticles(20000)");
    state.ResumeTiming();
    system.CreateParticles(kParticles);
  }
}
BENCHMARK(BM_CreateParticles)->Unit(benchmark::kMillisecond);

void BM_DrawNullDevice(benchmark::State& state) {
  TEngineContext context;
  auto device = std::make_shared<TNullRenderDevice>();
  context.SetRenderer(std::make_unique<TRenderer>(device));
  auto system = FullSystem();
  TRenderer& renderer = *context.Renderer();
  for (auto _ : state) {
    renderer.BeginDraw();
    renderer.Begin2d();
    system->Draw({});
    renderer.End2d();
    renderer.EndDraw();
  }
  state.counters["triangles/frame"] = benchmark::Counter(device->trianglesDrawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawNullDevice)->Unit(benchmark::kMillisecond);

void BM_FrameHeadlessSdl(benchmark::State& state) {
  auto platform = BenchSupport::OpenHeadlessGl(state);
  if (!platform) return;
  {
    TEngineContext context;
    context.SetRenderer(std::make_unique<TRenderer>(platform->RenderDevice()));
    auto system = FullSystem();
    TRenderer& renderer = *context.Renderer();
    uint8_t pixel[4];
    for (auto _ : state) {
      renderer.BeginDraw();
      renderer.Clear({0, 0, 0, 1});
      renderer.Begin2d();
      system->Draw({});
      renderer.End2d();
      platform->RenderDevice()->ReadPixels({0, 0, 1, 1}, pixel, 4);
      renderer.EndDraw();
    }
  }
}
BENCHMARK(BM_FrameHeadlessSdl)->Unit(benchmark::kMillisecond);

void BM_LoadEffect(benchmark::State& state) {
  TEngineContext context;
  for (auto _ : state) {
    TLuaParticleSystem system;
    benchmark::DoNotOptimize(system.Load("SetNumParticles(100)\npPosition:Anim(pPosition + Vec2(1, 0))"));
  }
}
BENCHMARK(BM_LoadEffect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
