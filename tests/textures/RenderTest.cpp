// Drawing on the real renderer (SDL on the offscreen driver): a picture drawn 1:1 comes out exactly,
// and the showcase scene matches its golden image within a small tolerance per channel.
// SUNREEF_UPDATE_GOLDEN=1 rewrites the golden image instead of comparing.
#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/platform/PngFile.h"
#include "engine/textures/Texture.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HeadlessRendererTest.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/Showcase.h"

using namespace Lanternkit;

namespace {

constexpr int kTolerance = 3;

using RenderTest = TestSupport::HeadlessRendererTest;

// The picture's colours as RGBA bytes, opaque: the golden file has no alpha channel.
TRgbaImage OpaqueRgba(const TDecodedImage& image) {
  TRgbaImage rgba;
  rgba.width = image.width;
  rgba.height = image.height;
  rgba.pixels.reserve(image.pixels.size() * 4);
  for (uint32_t p : image.pixels) {
    for (int shift : {16, 8, 0}) rgba.pixels.push_back(static_cast<uint8_t>((p >> shift) & 0xff));
    rgba.pixels.push_back(255);
  }
  return rgba;
}

}  // namespace

TEST_F(RenderTest, OneToOneDrawingIsExact) {
  TDecodedImage source = TextureFixtures::Pattern(37, 23, false);
  std::string png = TextureFixtures::EncodePng(source, false);
  RegisterMemoryFile("render/pattern.png", png.data(), png.size());
  auto texture = TTexture::Get("render/pattern.png");
  ASSERT_TRUE(texture);
  TRenderer& renderer = *context_->Renderer();
  renderer.BeginDraw();
  renderer.Clear({0, 0, 0, 1});
  renderer.Begin2d();
  TDrawSpec drawing;
  drawing.flags = kDrawHasCenter;  // top-left corner at (10, 20)
  drawing.matrix = TMatrix2D::Translation(10, 20);
  texture->Draw(drawing);
  renderer.End2d();
  std::vector<uint8_t> rgba(37 * 23 * 4);
  ASSERT_TRUE(platform_->RenderDevice()->ReadPixels({10, 20, 37, 23}, rgba.data(), 37 * 4));
  renderer.EndDraw(false);
  int worst = 0;
  for (int i = 0; i < 37 * 23; ++i) {
    uint32_t p = source.pixels[i];
    worst = std::max({worst, std::abs(rgba[i * 4] - static_cast<int>((p >> 16) & 0xff)),
                      std::abs(rgba[i * 4 + 1] - static_cast<int>((p >> 8) & 0xff)),
                      std::abs(rgba[i * 4 + 2] - static_cast<int>(p & 0xff))});
  }
  EXPECT_EQ(worst, 0) << "a texture drawn at its own size must not be resampled";
  texture.reset();
  RegisterMemoryFile("render/pattern.png", nullptr, 0);
}

TEST_F(RenderTest, ShowcaseMatchesItsGoldenImage) {
  TDecodedImage picture;
  {
    TextureShowcase::Scene scene;
    ASSERT_TRUE(scene.Loaded());
    ASSERT_TRUE(scene.Render(picture));
  }
  TestSupport::ExpectMatchesGolden(OpaqueRgba(picture), "tests/textures/golden/showcase.png", "texture_showcase.png",
                                   kTolerance);
}
