// Drawing on the real renderer (SDL on the offscreen driver): a picture drawn 1:1 comes out exactly,
// and the showcase scene matches its golden image within a small tolerance per channel.
// SUNREEF_UPDATE_GOLDEN=1 rewrites the golden image instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/textures/ImageEncoder.h"
#include "engine/textures/Texture.h"
#include "tests/support/TestSupport.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/Showcase.h"

using namespace Lanternkit;

namespace {

constexpr int kTolerance = 3;

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    TSdlPlatformOptions options;
    options.headless = true;
    options.vsync = false;
    platform_ = TSdlPlatform::Create(options);
    if (!platform_ || !platform_->HasVideo() || platform_->RenderDevice()->Name() == "null")
      GTEST_SKIP() << "no video driver on this machine";
    if (platform_->RenderDevice()->Name() == "software") GTEST_SKIP() << "the golden images are made with GL";
    context_ = std::make_unique<TEngineContext>();
    context_->SetRenderer(std::make_unique<TRenderer>(platform_->RenderDevice()));
  }
  void TearDown() override {
    context_.reset();  // textures go before the renderer that made them
    platform_.reset();
  }

  std::unique_ptr<TSdlPlatform> platform_;
  std::unique_ptr<TEngineContext> context_;
};

struct Difference {
  int worst = 0;
  long over = 0;
};

// Colour channels only: the golden file has no alpha channel.
Difference Compare(const TDecodedImage& a, const TDecodedImage& b) {
  Difference d;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    int pixelWorst = 0;
    for (int shift = 0; shift < 24; shift += 8)
      pixelWorst = std::max(pixelWorst, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) -
                                                 static_cast<int>((b.pixels[i] >> shift) & 0xff)));
    d.worst = std::max(d.worst, pixelWorst);
    if (pixelWorst > kTolerance) ++d.over;
  }
  return d;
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
  TDrawSpec spec;
  spec.flags = kDrawHasCenter;  // top-left corner at (10, 20)
  spec.matrix = TMatrix2D::Translation(10, 20);
  texture->Draw(spec);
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
  std::string png;
  ASSERT_TRUE(EncodePngImage(picture, false, png));
  const char* build = std::getenv("SUNREEF_BUILD_DIR");
  TestSupport::WriteFileBytes(std::string(build && *build ? build : ".") + "/texture_showcase.png", png);

  std::string goldenPath = TestSupport::SourcePath("tests/textures/golden/showcase.png");
  const char* update = std::getenv("SUNREEF_UPDATE_GOLDEN");
  if (update && *update == '1') {
    TestSupport::WriteFileBytes(goldenPath, png);
    GTEST_SKIP() << "golden image written to " << goldenPath;
  }
  std::string goldenBytes = TestSupport::ReadFileBytes(goldenPath);
  ASSERT_FALSE(goldenBytes.empty()) << "missing " << goldenPath << " (run with SUNREEF_UPDATE_GOLDEN=1)";
  TDecodedImage golden;
  std::string error;
  ASSERT_TRUE(DecodeImage(reinterpret_cast<const uint8_t*>(goldenBytes.data()), goldenBytes.size(), golden, error));
  ASSERT_EQ(golden.width, picture.width);
  ASSERT_EQ(golden.height, picture.height);
  Difference d = Compare(picture, golden);
  EXPECT_EQ(d.over, 0) << "largest channel difference " << d.worst << "; see texture_showcase.png in the build folder";
}
