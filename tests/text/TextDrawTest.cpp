// Drawing: into caller pixels in the three write modes, styles, clipping, and onto the screen through
// the renderer with the cached texture.
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/Asset.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/StatisticsOverlay.h"
#include "tests/text/TextFixture.h"

using namespace Lanternkit;
using namespace TextTests;

namespace {

using Pixel = std::array<int, 4>;

struct Pixels {
  int width, height;
  std::vector<uint8_t> bytes;
  Pixels(int w, int h, Pixel fill) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(fill[i % 4]);
  }
  TPixelTarget Target() { return {bytes.data(), width, height, width * 4}; }
  Pixel At(int x, int y) const {
    const uint8_t* p = bytes.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  long AlphaSum() const {
    long sum = 0;
    for (size_t i = 3; i < bytes.size(); i += 4) sum += bytes[i];
    return sum;
  }
};

const Pixel kBlue{0, 0, 255, 100};

// "a" of the box font at size 20 drawn at (0, 0): its bar covers x 1.8 .. 8.2, y 6.2 .. 15.8.
constexpr int kInsideX = 4, kInsideY = 10;
constexpr int kEdgeX = 1, kEdgeY = 10;  // the edge 1.8 rounds to 1.75: a quarter covered
constexpr int kOutsideX = 20, kOutsideY = 10;

}  // namespace

TEST_F(TextTest, WriteModesIntoPixels) {
  struct Case {
    const char* name;
    void (TTextGraphic::*select)();
    Pixel inside;
    int edgeAlphaMin, edgeAlphaMax;
  } cases[] = {
      {"blend", nullptr, {255, 255, 255, 100}, 100, 100},
      {"replace", &TTextGraphic::SetReplaceMode, {255, 255, 255, 255}, 64, 64},
      {"accumulate", &TTextGraphic::SetAccumulateMode, {255, 255, 255, 255}, 138, 140},  // 64 + 100 * 3/4
  };
  for (const auto& c : cases) {
    auto text = Make("a");
    if (c.select) (text.get()->*c.select)();
    Pixels pixels(30, 30, kBlue);
    TPixelTarget target = pixels.Target();
    text->Draw({0, 0}, 1000, 1, 0, 1, &target);
    EXPECT_EQ(pixels.At(kInsideX, kInsideY), c.inside) << c.name;
    EXPECT_EQ(pixels.At(kOutsideX, kOutsideY), kBlue) << c.name;
    Pixel edge = pixels.At(kEdgeX, kEdgeY);
    EXPECT_GE(edge[3], c.edgeAlphaMin) << c.name;
    EXPECT_LE(edge[3], c.edgeAlphaMax) << c.name;
    EXPECT_GT(edge[0], 0) << c.name;
  }
}

TEST_F(TextTest, ReplaceWritesTheColourWithCoverageTimesAlpha) {
  auto text = TTextGraphic::Create("<font color='#FF000080'>a", 100, 100, 0, "fonts/box.mvec", 20, TColor{});
  text->SetReplaceMode();
  Pixels pixels(30, 30, kBlue);
  TPixelTarget target = pixels.Target();
  text->Draw({0, 0}, 1000, 1, 0, 0.5f, &target);
  EXPECT_EQ(pixels.At(kInsideX, kInsideY), (Pixel{255, 0, 0, 64}));
}

TEST_F(TextTest, NegativeScaleDrawsNothingAndMaxHeightStopsLines) {
  auto text = Make("a\na");
  Pixels pixels(30, 60, kBlue);
  TPixelTarget target = pixels.Target();
  long untouched = pixels.AlphaSum();
  text->Draw({0, 0}, 1000, -1, 0, 1, &target);
  EXPECT_EQ(pixels.AlphaSum(), untouched);

  text->SetReplaceMode();
  text->Draw({0, 0}, 19, 1, 0, 1, &target);  // the second line starts at 20
  EXPECT_EQ(pixels.At(kInsideX, kInsideY)[3], 255);
  EXPECT_EQ(pixels.At(kInsideX, kInsideY + 20), kBlue);
  text->Draw({0, 0}, 20, 1, 0, 1, &target);
  EXPECT_EQ(pixels.At(kInsideX, kInsideY + 20)[3], 255);
}

TEST_F(TextTest, PositionScaleAndLineSpacingMoveTheGlyphs) {
  auto text = Make("a\na");
  text->SetReplaceMode();
  Pixels pixels(60, 120, {0, 0, 0, 0});
  TPixelTarget target = pixels.Target();
  text->Draw({10, 5}, 1000, 2, 10, 1, &target);
  EXPECT_EQ(pixels.At(10 + 2 * kInsideX, 5 + 2 * kInsideY)[3], 255);
  EXPECT_EQ(pixels.At(10 + 2 * kInsideX, 5 + 2 * (kInsideY + 30))[3], 255);  // line 2 at (20 + 10) * 2
  EXPECT_EQ(pixels.At(10 + 2 * kInsideX, 5 + 2 * (kInsideY + 20) + 2)[3], 0);
}

TEST_F(TextTest, BoldOutlineUnderlineAndItalicChangeTheInk) {
  auto coverage = [&](const std::string& markup, int x, int y) {
    auto text = Make(markup);
    text->SetReplaceMode();
    Pixels pixels(40, 30, {0, 0, 0, 0});
    TPixelTarget target = pixels.Target();
    text->Draw({0, 0}, 1000, 1, 0, 1, &target);
    return std::make_pair(pixels.AlphaSum(), pixels.At(x, y));
  };
  auto plain = coverage("a", 0, 0);
  auto bold = coverage("<b>a", 0, 0);
  EXPECT_GT(bold.first, plain.first);
  // The outline reaches two pixels around the glyph, in the outline colour, under the glyph; the line
  // starts two pixels in, so the bar covers 3.8 .. 10.2 and the outline 1.8 .. 12.2.
  auto outline = coverage("<outline color='00ff00' size='2'>a", 11, 10);
  EXPECT_EQ(outline.second, (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(coverage("<outline color='00ff00' size='2'>a", kInsideX, kInsideY).second, (Pixel{255, 255, 255, 255}));
  // The underline runs under the baseline (15.8) along the run.
  EXPECT_EQ(coverage("a", 4, 17).second[3], 0);
  EXPECT_GT(coverage("<u>a", 4, 17).second[3], 0);
  // Italic leans right at the top: the top-right corner gains ink.
  EXPECT_EQ(coverage("a", 10, 7).second[3], 0);
  EXPECT_GT(coverage("<i>a", 10, 7).second[3], 0);
}

TEST_F(TextTest, TallGlyphsAreDrawnWithTheirDrawScale) {
  auto text = Make("\xC3\x89");  // 10 units tall in an 8-unit ascent: drawn at 0.8
  text->SetReplaceMode();
  Pixels pixels(30, 30, {0, 0, 0, 0});
  TPixelTarget target = pixels.Target();
  text->Draw({0, 0}, 1000, 1, 0, 1, &target);
  // Top at baseline - 10 * 1.6 * 0.8 = 15.8 - 12.8 = 3.0: row 2 stays empty, row 3 is covered.
  EXPECT_EQ(pixels.At(4, 2)[3], 0);
  EXPECT_EQ(pixels.At(4, 3)[3], 255);
}

namespace {
class CountingDevice : public TNullRenderDevice {
 public:
  std::shared_ptr<TDeviceTexture> CreateTexture(int w, int h, TTextureAccess access) override {
    ++creates;
    return TNullRenderDevice::CreateTexture(w, h, access);
  }
  bool UpdateTexture(TDeviceTexture& t, const TIntRect* r, const void* rgba, int pitch) override {
    ++updates;
    return TNullRenderDevice::UpdateTexture(t, r, rgba, pitch);
  }
  int creates = 0, updates = 0;
};
}  // namespace

TEST_F(TextTest, ScreenDrawingRasterisesOnceAndDrawsAQuad) {
  auto device = std::make_shared<CountingDevice>();
  TRenderer renderer(device);
  ASSERT_TRUE(renderer.BeginDraw());
  renderer.Begin2d();
  auto text = Make("ab");
  text->DrawOnScreen(renderer, {{10, 20}});
  text->DrawOnScreen(renderer, {{30, 40}, 1000, 1, 0, 0.5f});  // whole-pixel move, alpha, no line cut: same picture
  EXPECT_EQ(device->creates, 1);
  EXPECT_EQ(device->updates, 1);
  EXPECT_EQ(device->drawCalls, 2);
  ASSERT_EQ(device->lastVertices.size(), 4u);
  EXPECT_EQ(device->lastVertices[0].color >> 24, 128u);  // alpha in the vertex colour
  EXPECT_EQ(device->lastBlendMode, kBlendNormal);
  ASSERT_NE(device->lastTexture, nullptr);
  const auto* texels = TNullRenderDevice::PixelsOf(*device->lastTexture);
  ASSERT_NE(texels, nullptr);
  int opaque = 0;
  for (size_t i = 3; i < texels->size(); i += 4) opaque += (*texels)[i] == 255;
  EXPECT_GT(opaque, 80);

  text->DrawOnScreen(renderer, {{30.5f, 40}});  // half a pixel: rasterised again
  EXPECT_EQ(device->updates, 2);
  text->SetText("abc");
  text->DrawOnScreen(renderer, {{30.5f, 40}});
  EXPECT_EQ(device->updates, 3);
  int creates = device->creates;
  TAssetManager::Instance().RestoreAll();  // the device lost its textures: a fresh one
  text->DrawOnScreen(renderer, {{30.5f, 40}});
  EXPECT_EQ(device->updates, 4);
  EXPECT_EQ(device->creates, creates + 1);
  EXPECT_EQ(renderer.Texture(), nullptr);
  renderer.End2d();
  renderer.EndDraw();
}

TEST_F(TextTest, StatisticsOverlayDrawsThroughTheRenderer) {
  auto device = std::make_shared<CountingDevice>();
  TRenderer renderer(device);
  InstallStatisticsOverlay(renderer);
  renderer.SetStatisticsOverlay(true);
  ASSERT_TRUE(renderer.BeginDraw());
  renderer.EndDraw();
  EXPECT_EQ(device->drawCalls, 1);
  ASSERT_NE(device->lastTexture, nullptr);
  EXPECT_GT(device->lastTexture->Height(), 40);  // four lines of text
}

TEST_F(TextTest, CachedGlyphsDrawLikeFreshOnes) {
  auto text = Make("<b>ab</b> <i>ab</i> <outline>ab</outline> ab", 1000);
  auto render = [&](TPoint at) {
    TTextCanvas canvas;
    text->RenderToCanvas({at}, canvas);
    return std::vector<uint8_t>(canvas.Pixels(), canvas.Pixels() + canvas.Width() * canvas.Height() * 4);
  };
  TGlyphCache::Instance().Clear();
  std::vector<uint8_t> fresh = render({0.3f, 0.6f});
  EXPECT_GT(TGlyphCache::Instance().Bytes(), 0u);
  EXPECT_EQ(render({0.3f, 0.6f}), fresh);
  EXPECT_EQ(render({7.3f, 11.6f}), fresh);  // moved by whole pixels: the same picture, moved
}
