// Frame cost of a display tree of 5,010 objects (10 containers of 10 containers of 49 pictures; one
// picture in ten animated by a looping keyframe animation): the update alone, the tree walk of
// update and draw without the renderer, and full frames through the renderer on the in-memory
// device and on the headless SDL device.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "bench/support/HeadlessPlatform.h"
#include "engine/core/EngineContext.h"
#include "engine/platform/SdlPlatform.h"
#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/animation/Animator.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/tweening/FunctionEase.h"
#include "tests/kiv/core/display/TextureLeaf.h"

using namespace Lanternkit;
using namespace KIV::Core;
using namespace KIV::Core::Tweening;
using DisplayTest::TextureLeaf;

namespace {

class Folder : public DisplayObjectContainer {};

KeyframeTimeline LoopTimeline() {
  std::vector<Keyframe> keys;
  Keyframe start(0);
  auto ease = std::make_unique<FunctionEase>("Sine", "easeInOut");
  start.tweens.push_back(std::move(ease));
  keys.push_back(std::move(start));
  Keyframe middle(15);
  middle.SetValue(kChannelX, 12);
  middle.SetValue(kChannelSkewX, 30);
  middle.SetValue(kChannelSkewY, 30);
  middle.SetValue(kChannelScaleX, 1.3f);
  middle.SetValue(kChannelAlpha, 0.5f);
  middle.tweens.push_back(std::make_unique<FunctionEase>("Quadratic", "easeOut"));
  keys.push_back(std::move(middle));
  Keyframe end(30);
  end.SetValue(kChannelX, 0);
  end.SetValue(kChannelSkewX, 0);
  end.SetValue(kChannelSkewY, 0);
  end.SetValue(kChannelScaleX, 1);
  end.SetValue(kChannelAlpha, 1);
  keys.push_back(std::move(end));
  return KeyframeTimeline(std::move(keys));
}

struct Tree {
  explicit Tree(const std::vector<std::shared_ptr<TTexture>>& textures) {
    int leaves = 0;
    for (int i = 0; i < 10; ++i) {
      auto* top = new Folder();
      top->SetPosition(static_cast<float>(i % 5) * 150, static_cast<float>(i / 5) * 280);
      top->SetRotation(static_cast<float>(i));
      stage.AddChild(top);
      for (int j = 0; j < 10; ++j) {
        auto* group = new Folder();
        group->SetPosition(static_cast<float>(j % 3) * 40, static_cast<float>(j / 3) * 60);
        group->SetAlpha(0.9f);
        group->SetEnableZSorting(j % 2 == 0);
        top->AddChild(group);
        for (int k = 0; k < 49; ++k, ++leaves) {
          auto* leaf = new TextureLeaf(textures.empty() ? nullptr : textures[leaves % textures.size()]);
          leaf->SetPosition(static_cast<float>(k % 7) * 9, static_cast<float>(k / 7) * 7 + static_cast<float>(k % 3));
          leaf->SetTint({1, 0.9f, 0.8f, 1});
          group->AddChild(leaf, false);
          if (leaves % 10 == 0) {
            AnimatorSettings settings;
            settings.repeatCount = 0;
            leaf->SetAnimator(std::make_unique<Animator>(settings, LoopTimeline(), std::make_unique<AnimatedEntity>(leaf)));
            leaf->GetAnimator()->GotoFrame(leaves % 30, false);
            leaf->GetAnimator()->Play();
          }
        }
      }
    }
  }
  Stage stage;
};

std::vector<std::shared_ptr<TTexture>> MakeTextures(int count = 4) {
  std::vector<std::shared_ptr<TTexture>> textures;
  for (int i = 0; i < count; ++i) {
    uint32_t colour = 0xff000000u | (0x40u << (8 * (i % 3))) | 0x303030u;
    textures.push_back(DisplayTest::MakeTexture(16, 16, [colour](int x, int y) {
      return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 64 ? colour : 0u;
    }));
  }
  return textures;
}

void CountObjects(benchmark::State& state) {
  state.counters["objects"] = 5010;
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_UpdateOnly(benchmark::State& state) {
  Tree tree({});
  for (auto _ : state) tree.stage.Update();
  CountObjects(state);
}
BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMicrosecond);

// Update and the draw walk (world records composed for every picture) without the renderer.
void BM_TreeWalk(benchmark::State& state) {
  TEngineContext context;
  context.SetRenderer(std::make_unique<TRenderer>(std::make_shared<TNullRenderDevice>()));
  auto textures = MakeTextures();
  Tree tree(textures);
  TextureLeaf::SetDrawingEnabled(false);
  for (auto _ : state) {
    tree.stage.Update();
    tree.stage.Draw(IdentityDrawSpec());
  }
  TextureLeaf::SetDrawingEnabled(true);
  CountObjects(state);
}
BENCHMARK(BM_TreeWalk)->Unit(benchmark::kMicrosecond);

// Full frames through the renderer facade on the in-memory device (quads built, nothing rasterised).
void BM_FrameNullDevice(benchmark::State& state) {
  TEngineContext context;
  context.SetRenderer(std::make_unique<TRenderer>(std::make_shared<TNullRenderDevice>()));
  auto textures = MakeTextures();
  Tree tree(textures);
  TRenderer& renderer = *context.Renderer();
  for (auto _ : state) {
    tree.stage.Update();
    renderer.BeginDraw();
    renderer.Clear({0, 0, 0, 1});
    renderer.Begin2d();
    tree.stage.Draw(IdentityDrawSpec());
    renderer.End2d();
    renderer.EndDraw();
  }
  CountObjects(state);
}
BENCHMARK(BM_FrameNullDevice)->Unit(benchmark::kMicrosecond);

// Full frames on the headless SDL device (offscreen video, GL ES 2), waiting for the GPU each frame;
// the argument is the number of textures the pictures take turns with (1: no texture switches).
void BM_FrameHeadlessSdl(benchmark::State& state) {
  auto platform = BenchSupport::OpenHeadlessGl(state);
  if (!platform) return;
  {
    TEngineContext context;
    context.SetRenderer(std::make_unique<TRenderer>(platform->RenderDevice()));
    auto textures = MakeTextures(static_cast<int>(state.range(0)));
    Tree tree(textures);
    TRenderer& renderer = *context.Renderer();
    uint8_t pixel[4];
    for (auto _ : state) {
      tree.stage.Update();
      renderer.BeginDraw();
      renderer.Clear({0, 0, 0, 1});
      renderer.Begin2d();
      tree.stage.Draw(IdentityDrawSpec());
      renderer.End2d();
      platform->RenderDevice()->ReadPixels({0, 0, 1, 1}, pixel, 4);
      renderer.EndDraw();
    }
    CountObjects(state);
  }
}
BENCHMARK(BM_FrameHeadlessSdl)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
