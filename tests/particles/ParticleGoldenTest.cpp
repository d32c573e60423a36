// Two deterministic effects (fixed seed) drawn on the real renderer (SDL on the offscreen driver) and
// compared with a golden picture: turned, scaled and tinted quads, alpha, an additive blend and the
// frames of an animated texture.
// SUNREEF_UPDATE_GOLDEN=1 rewrites the golden picture instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/particles/LuaParticleSystem.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlPlatform.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HeadlessRendererTest.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// The picture is 256 x 192, and kTolerance is how far the read-back picture may differ from the
// stored golden before ExpectMatchesGolden reports a mismatch.
constexpr int kWidth = 256, kHeight = 192;
constexpr int kTolerance = 3;

class ParticleGolden : public TestSupport::HeadlessRendererTest {
 protected:
  // The engine is seeded with 77 before any effect loads, so the random parts of both effects come
  // out the same on every run. The index is cleared and each fixture is registered under a
  // "golden/" name that maps to its source path, so loads reach only these five files. When the
  // base class skipped the test, the context is not touched.
  void SetUp() override {
    HeadlessRendererTest::SetUp();
    if (IsSkipped()) return;
    context_->Random().Seed(77);
    TFileIndex::Instance().Clear();
    for (const char* name : {"golden_star.png", "golden_confetti.png", "golden_confetti.xml", "pfx_golden_stars.lua",
                             "pfx_golden_confetti.lua"})
      TFileIndex::Instance().Insert(std::string("golden/") + name,
                                    TestSupport::SourcePath(std::string("tests/particles/fixtures/") + name));
  }
  // The index is cleared after the base teardown so that later tests never resolve the "golden/"
  // names.
  void TearDown() override {
    HeadlessRendererTest::TearDown();
    TFileIndex::Instance().Clear();
  }
};

TEST_F(ParticleGolden, EffectsMatchTheirGoldenPicture) {
  TestSupport::LogCapture log;
  TRgbaImage picture;
  picture.width = kWidth;
  picture.height = kHeight;
  // Four bytes per pixel, so 256 * 192 * 4 = 196608 bytes for ReadPixels to fill.
  picture.pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
  {
    // Both systems live only in this block. They are destroyed before the log is checked, so a Lua
    // error raised while they are torn down also fails the test.
    TLuaParticleSystem stars, confetti;
    ASSERT_TRUE(stars.Load("golden/pfx_golden_stars.lua")) << log.Joined();
    ASSERT_TRUE(confetti.Load("golden/pfx_golden_confetti.lua")) << log.Joined();
    stars.CreateParticles(12);
    confetti.CreateParticles(24);
    // Only the stars are advanced by one 12 ms step. The confetti is drawn as created, faded by
    // the system alpha of 0.8.
    stars.Update(12);
    confetti.SetAlpha(0.8f);
    TRenderer& renderer = *context_->Renderer();
    ASSERT_TRUE(renderer.BeginDraw());
    renderer.Clear({0.06f, 0.47f, 0.69f, 1});
    renderer.Begin2d();
    stars.Draw(TParticleDrawContext{{80, 96}, 0});
    confetti.Draw(TParticleDrawContext{{150, 110}, 0});
    renderer.End2d();
    // The pixels are read while the frame is still open, before EndDraw. The row pitch is kWidth *
    // 4 bytes.
    ASSERT_TRUE(platform_->RenderDevice()->ReadPixels({0, 0, kWidth, kHeight}, picture.pixels.data(), kWidth * 4));
    renderer.EndDraw(false);
  }
  EXPECT_FALSE(log.Contains("Lua error")) << log.Joined();
  // Every fourth byte, starting at index 3, is the alpha byte. Forcing it to 255 makes the
  // comparison depend on the colour bytes only.
  for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  TestSupport::ExpectMatchesGolden(picture, "tests/particles/golden/effects.png", "particles_golden.png", kTolerance);
}

}  // namespace
