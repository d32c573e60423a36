// The SDL back end on the offscreen driver: every blend mode's arithmetic, render targets, clipping.
#include <gtest/gtest.h>

#include "engine/core/Renderer.h"
#include "engine/platform/SdlPlatform.h"

using namespace Lanternkit;

namespace {

class SdlDeviceTest : public ::testing::Test {
 protected:
  // Skips when only the "null" device exists. white_ is one white pixel, so the vertex colour
  // alone decides what a quad draws.
  void SetUp() override {
    TSdlPlatformOptions options;
    options.headless = true;
    platform_ = TSdlPlatform::Create(options);
    device_ = platform_->RenderDevice();
    if (device_->Name() == "null") GTEST_SKIP() << "no video driver on this machine";
    white_ = device_->CreateTexture(1, 1, TTextureAccess::Static);
    uint32_t pixel = 0xffffffffu;
    // All four channels are 255, with a row pitch of 4 bytes.
    device_->UpdateTexture(*white_, nullptr, &pixel, 4);
  }

  // Draws two triangles, (0,1,2) and (0,2,3), that cover the rectangle and map the whole texture
  // onto it.
  void Quad(TDeviceTexture* texture, int mode, uint32_t color, float x = 0, float y = 0, float w = 8, float h = 8) {
    TVertex v[4] = {{x, y, color, 0, 0}, {x + w, y, color, 1, 0}, {x + w, y + h, color, 1, 1}, {x, y + h, color, 0, 1}};
    int indices[6] = {0, 1, 2, 0, 2, 3};
    device_->DrawTriangles(texture, mode, v, 4, indices, 6);
  }

  // Reads one pixel and returns its four bytes in order; the tests read them as red, green, blue,
  // alpha.
  std::array<int, 4> Pixel(int x, int y) {
    uint8_t p[4] = {};
    device_->ReadPixels({x, y, 1, 1}, p, 4);
    return {p[0], p[1], p[2], p[3]};
  }

  // Red goes in the low byte and alpha in the high byte, so Rgba(255, 0, 0, 128) is 0x800000FF.
  static uint32_t Rgba(int r, int g, int b, int a) {
    return static_cast<uint32_t>(r) | (g << 8) | (b << 16) | (static_cast<uint32_t>(a) << 24);
  }

  std::unique_ptr<TSdlPlatform> platform_;
  std::shared_ptr<TRenderDevice> device_;
  std::shared_ptr<TDeviceTexture> white_;
};

}  // namespace

TEST_F(SdlDeviceTest, BlendModeArithmetic) {
  struct Case {
    const char* name;
    int mode;
    uint32_t source;
    // Over grey 128: normal at half alpha gives 255*128/255 + 128*127/255, about 191. Subtractive
    // gives 128*(1 - 64/255), about 96. Multiplicative gives 128*128/255, about 64.
    std::array<int, 3> expected;  // over grey 128
  } cases[] = {
      {"normal, half alpha", kBlendNormal, Rgba(255, 0, 0, 128), {191, 64, 64}},
      {"none replaces", kBlendNone, Rgba(64, 32, 0, 255), {64, 32, 0}},
      {"additive", kBlendAdditiveAlpha, Rgba(64, 32, 0, 255), {192, 160, 128}},
      {"additive scaled by alpha", kBlendAdditiveAlpha, Rgba(100, 100, 100, 128), {178, 178, 178}},
      {"subtractive darkens by the source colour", kBlendSubtractive, Rgba(64, 32, 0, 255), {96, 112, 128}},
      {"multiplicative", kBlendMultiplicative, Rgba(255, 128, 64, 255), {128, 64, 32}},
  };
  for (const auto& c : cases) {
    // Blend modes this device lacks are skipped instead of failed.
    if (!device_->SupportsBlendMode(c.mode)) continue;
    device_->SetRenderTarget(nullptr);
    device_->Clear({128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
    Quad(white_.get(), c.mode, c.source);
    auto p = Pixel(4, 4);
    // A tolerance of 2 absorbs rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.expected[i], 2) << c.name << " channel " << i;
  }
}

// Draws a green 4 by 4 square on a red 16 by 16 target, then draws the target onto the screen at
// 16 by 16 with a clip 8 pixels wide. Pixel (12, 12) lies past that width and keeps the black
// clear colour.
TEST_F(SdlDeviceTest, RenderTargetAndClip) {
  auto target = device_->CreateTexture(16, 16, TTextureAccess::Target);
  ASSERT_TRUE(target);
  ASSERT_TRUE(device_->SetRenderTarget(target.get()));
  device_->Clear({1, 0, 0, 1});
  Quad(white_.get(), kBlendNone, Rgba(0, 255, 0, 255), 0, 0, 4, 4);
  EXPECT_EQ(Pixel(1, 1), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(10, 10), (std::array<int, 4>{255, 0, 0, 255}));
  ASSERT_TRUE(device_->SetRenderTarget(nullptr));
  device_->Clear({0, 0, 0, 1});
  TIntRect clip{0, 0, 8, 100};
  device_->SetClipRect(&clip);
  Quad(target.get(), kBlendNone, 0xffffffffu, 0, 0, 16, 16);
  device_->SetClipRect(nullptr);
  EXPECT_EQ(Pixel(2, 2), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(6, 12), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(12, 12), (std::array<int, 4>{0, 0, 0, 255})) << "outside the clip rectangle";
  EXPECT_FALSE(device_->SetRenderTarget(white_.get())) << "a static texture is not a target";
}

TEST_F(SdlDeviceTest, FacadeTransformsVertices) {
  TRenderer renderer(device_);
  ASSERT_TRUE(renderer.BeginDraw());
  renderer.Begin2d();
  renderer.Clear({0, 0, 0, 1});
  renderer.SetTexture(white_.get());
  renderer.SetBlendMode(kBlendNone);
  // The scale applies first, so the unit quad covers (100, 50) to (110, 60): pixel (105, 55) is
  // inside it and (95, 55) is left of it.
  renderer.SetTransform(TMatrix2D::Translation(100, 50) * TMatrix2D::Scale(10, 10));
  TVertex quad[4] = {{0, 0, Rgba(0, 0, 255, 255), 0, 0},
                     {1, 0, Rgba(0, 0, 255, 255), 1, 0},
                     {1, 1, Rgba(0, 0, 255, 255), 1, 1},
                     {0, 1, Rgba(0, 0, 255, 255), 0, 1}};
  renderer.DrawVertices(kTriangleFan, quad, 4);
  EXPECT_EQ(Pixel(105, 55), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(95, 55), (std::array<int, 4>{0, 0, 0, 255}));
  renderer.End2d();
  renderer.EndDraw();
}
