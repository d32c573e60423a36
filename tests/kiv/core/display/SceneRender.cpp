// A small display tree drawn on the real renderer (SDL on the offscreen driver) against a golden
// image: nested containers, rotation, scale, alpha, tint, mirror bits, every blend mode, depth
// sorting and an animator half-way through its timeline.
// SUNREEF_UPDATE_GOLDEN=1 rewrites the golden image instead of comparing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/EngineContext.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlPlatform.h"
#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/display/Stage.h"
#include "tests/kiv/core/animation/AnimatorTestSupport.h"
#include "tests/kiv/core/display/TestObjects.h"
#include "tests/kiv/core/display/TextureLeaf.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HeadlessRendererTest.h"
#include "tests/support/TestSupport.h"

using namespace DisplayTest;
using namespace Lanternkit;
using KIV::Core::Stage;

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr int kTolerance = 3;

uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(b);
}

struct Pictures {
  std::shared_ptr<TTexture> white = MakeTexture(8, 8, [](int, int) { return 0xffffffffu; });
  std::shared_ptr<TTexture> ball = MakeTexture(48, 48, [](int x, int y) {
    float dx = x + 0.5f - 24, dy = y + 0.5f - 24;
    float edge = std::clamp(24 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
    float light = std::clamp(1 - std::hypot(dx + 8, dy + 8) / 38.0f, 0.0f, 1.0f);
    if (edge <= 0) return 0u;  // clear pixels carry no colour (subtractive blending ignores alpha)
    return Argb(static_cast<int>(edge * 255), 80 + static_cast<int>(175 * light), 120 + static_cast<int>(100 * light), 60);
  });
  std::shared_ptr<TTexture> checker = MakeTexture(32, 32, [](int x, int y) {
    return ((x / 8 + y / 8) % 2) ? Argb(255, 230, 230, 230) : Argb(255, 200, 60, 160);
  });
  // An "F" whose mirror images all differ.
  std::shared_ptr<TTexture> arrow = MakeTexture(24, 32, [](int x, int y) {
    bool on = (x >= 2 && x < 8) || y < 6 || (y >= 13 && y < 19 && x < 18);
    if (y < 6 && x >= 20) return Argb(255, 230, 30, 30);
    return on ? Argb(255, 250, 250, 250) : 0u;
  });
};

TextureLeaf* Leaf(const std::shared_ptr<TTexture>& texture, float x, float y) {
  auto* leaf = new TextureLeaf(texture);
  leaf->SetPosition(x, y);
  return leaf;
}

Group* Container(float x, float y) {
  auto* group = new Group();
  group->SetPosition(x, y);
  return group;
}

void BuildScene(Stage& stage, const Pictures& p) {
  TextureLeaf* background = Leaf(p.white, kWidth / 2.0f, kHeight / 2.0f);
  background->SetScale(kWidth / 8.0f, kHeight / 8.0f);
  background->SetTint({0.15f, 0.2f, 0.35f, 1});
  stage.AddChild(background);

  // Depth sorting: added out of order, drawn by their y.
  Group* row = Container(30, 40);
  row->SetEnableZSorting(true);
  row->AddChild(Leaf(p.ball, 0, 20), false);
  row->AddChild(Leaf(p.ball, 24, 0), false);
  row->AddChild(Leaf(p.ball, 48, 10), false);
  row->SortChildrenByDepth();
  stage.AddChild(row);

  // Nested containers: rotation, scale, alpha and tint compose; the inner one adds its colours.
  Group* panel = Container(200, 70);
  panel->SetRotation(20);
  panel->SetScale(1.5f, 1);
  panel->SetAlpha(0.7f);
  panel->SetTint({1, 0.7f, 0.4f, 1});
  panel->AddChild(Leaf(p.checker, 0, 0));
  Group* inner = Container(30, 10);
  inner->SetRotation(-40);
  inner->SetScale(0.6f);
  inner->SetBlendMode(kBlendAdditiveAlpha);
  inner->AddChild(Leaf(p.ball, 0, 0));
  TextureLeaf* normal = Leaf(p.ball, 30, 0);
  normal->SetTint({0.4f, 0.6f, 1, 1});
  normal->SetBlendMode(kBlendNormal);
  inner->AddChild(normal);
  panel->AddChild(inner);
  stage.AddChild(panel);

  // Multiplicative and subtractive leaves over a ball each.
  stage.AddChild(Leaf(p.ball, 60, 170));
  TextureLeaf* multiply = Leaf(p.checker, 60, 170);
  multiply->SetBlendMode(kBlendMultiplicative);
  stage.AddChild(multiply);
  stage.AddChild(Leaf(p.ball, 120, 170));
  TextureLeaf* subtract = Leaf(p.ball, 135, 175);
  subtract->SetBlendMode(kBlendSubtractive);
  subtract->SetScale(0.6f);
  stage.AddChild(subtract);

  // Mirror bits: own x mirror; a vertically mirrored container around an x-mirrored leaf.
  stage.AddChild(Leaf(p.arrow, 190, 160));
  TextureLeaf* mirrored = Leaf(p.arrow, 220, 160);
  mirrored->DrawSpec().flags = kDrawMirrorX;
  stage.AddChild(mirrored);
  Group* flipper = Container(250, 160);
  flipper->DrawSpec().flags = kDrawMirrorY;
  TextureLeaf* both = Leaf(p.arrow, 0, 0);
  both->DrawSpec().flags = kDrawMirrorX;
  flipper->AddChild(both);
  stage.AddChild(flipper);

  // An animator half-way: position, rotation, scale, alpha and colour all in between.
  TextureLeaf* animated = Leaf(p.ball, 30, 210);
  stage.AddChild(animated);
  Keyframe end = Key(10, {{kChannelX, 100}, {kChannelY, -20}, {kChannelSkewX, 90}, {kChannelSkewY, 90},
                          {kChannelScaleX, 0.5f}, {kChannelAlpha, 0.4f}});
  end.color = TColor{1, 0.2f, 0.2f, 1};
  Keyframe start = Linear(Key(0));
  start.color = TColor{1, 1, 1, 1};
  KeyframeTimeline timeline = Timeline(std::move(start), std::move(end));
  animated->SetAnimator(std::make_unique<Animator>(AnimatorSettings{}, std::move(timeline),
                                                   std::make_unique<AnimatedEntity>(animated)));
  animated->GetAnimator()->Play();
  for (int i = 0; i < 5; ++i) stage.Update();
}

class SceneRenderTest : public TestSupport::HeadlessRendererTest {};

}  // namespace

TEST_F(SceneRenderTest, SceneMatchesItsGoldenImage) {
  TRgbaImage picture;
  picture.width = kWidth;
  picture.height = kHeight;
  picture.pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
  {
    Pictures pictures;
    Stage stage;
    BuildScene(stage, pictures);
    TRenderer& renderer = *context_->Renderer();
    ASSERT_TRUE(renderer.BeginDraw());
    renderer.Clear({0, 0, 0, 1});
    renderer.Begin2d();
    stage.Draw(KIV::Core::IdentityDrawSpec());
    renderer.End2d();
    ASSERT_TRUE(platform_->RenderDevice()->ReadPixels({0, 0, kWidth, kHeight}, picture.pixels.data(), kWidth * 4));
    renderer.EndDraw(false);
  }
  for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;  // colour only
  TestSupport::ExpectMatchesGolden(picture, "tests/kiv/core/display/golden/scene.png", "display_scene.png", kTolerance);
}
