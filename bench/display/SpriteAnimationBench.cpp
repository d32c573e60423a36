// Starting the animation of an animated sprite: Play and the first three steps of its script (the
// menu's seagull, "DoAnim"), the way a character starts a new walk or work animation; and the steps
// alone of an animation that is already running. Counter: starts_per_frame_at_60fps is how many
// starts fit in one 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/textures/AnimatedTexture.h"
#include "kiv/core/display/KivSprite.h"

using namespace Lanternkit;
using KIV::Core::KivAnimSprite;

namespace {

// The shipped assets with the player's folders in a scratch folder, and a renderer that draws
// nothing.
struct Scene {
  Scene() {
    userDir = std::filesystem::temp_directory_path() / "sunreef-sprite-bench";
    std::filesystem::create_directories(userDir);
    TFileIndex::Folders folders;
    folders.exeDir = std::string(SUNREEF_SOURCE_DIR) + "/";
    folders.userDir = userDir.string() + "/";
    folders.commonDir = folders.userDir;
    folders.desktopDir = folders.userDir;
    TFileIndex::Instance().Build(folders);
    context = std::make_unique<TEngineContext>();
    context->SetRenderer(std::make_unique<TRenderer>(std::make_shared<TNullRenderDevice>()));
    seagull = TAnimatedTexture::Get("ui/menu/seagull");
  }
  ~Scene() {
    seagull.reset();
    context.reset();
    TFileIndex::Instance().Clear();
    std::filesystem::remove_all(userDir);
  }

  std::filesystem::path userDir;
  std::unique_ptr<TEngineContext> context;
  std::shared_ptr<TAnimatedTexture> seagull;
};

void BM_StartAnimation(benchmark::State& state) {
  Scene scene;
  if (!scene.seagull) {
    state.SkipWithError("the seagull animation does not load");
    return;
  }
  // Sprites of one texture share its script; a few of them take turns as characters would.
  std::vector<std::unique_ptr<KivAnimSprite>> sprites;
  for (int i = 0; i < 16; ++i) sprites.push_back(std::make_unique<KivAnimSprite>(scene.seagull));
  size_t next = 0;
  for (auto _ : state) {
    KivAnimSprite& sprite = *sprites[next++ % sprites.size()];
    sprite.Play("*");
    for (int step = 0; step < 3; ++step) sprite.Step(100);
    benchmark::DoNotOptimize(sprite.GetFrameIndex());
  }
  if (!sprites.front()->IsAnimating()) state.SkipWithError("the animation did not run");
  state.counters["starts_per_frame_at_60fps"] = benchmark::Counter(
      static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartAnimation)->Unit(benchmark::kMicrosecond);

void BM_StepRunningAnimation(benchmark::State& state) {
  Scene scene;
  if (!scene.seagull) {
    state.SkipWithError("the seagull animation does not load");
    return;
  }
  KivAnimSprite sprite(scene.seagull);
  sprite.Play("*");
  for (auto _ : state) {
    sprite.Step(100);
    benchmark::DoNotOptimize(sprite.GetFrameIndex());
  }
  if (!sprite.IsAnimating()) state.SkipWithError("the animation stopped");
}
BENCHMARK(BM_StepRunningAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
