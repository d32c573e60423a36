// Asset maps load textures and animated textures through the registered loaders.
#include <gtest/gtest.h>

#include "engine/assets/AssetMap.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/AnimationXml.h"
#include "engine/textures/TextureAssets.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/TextureTestBase.h"

using namespace Lanternkit;
using namespace TextureFixtures;

// SetUp registers the texture loaders. TearDown clears both with nullptr so later tests start
// without them.
class TextureAssets : public TextureTestBase {
 protected:
  void SetUp() override {
    TextureTestBase::SetUp();
    RegisterTextureAssetLoaders();
  }
  void TearDown() override {
    TAssetMap::RegisterLoader(TAssetKind::Texture, nullptr);
    TAssetMap::RegisterLoader(TAssetKind::AnimatedTexture, nullptr);
    TextureTestBase::TearDown();
  }
};

TEST_F(TextureAssets, ImagesAndAnimationsByName) {
  AddAsset("images/logo.png", EncodePng(Solid(8, 8, 0xffffffffu), true));
  // At 1500 pixels wide, this picture is over the texture size limit.
  AddAsset("images/wide.png", EncodePng(Solid(1500, 2, 0xffffffffu), true));
  TAnimationSequence s;
  s.name = "spin";
  // The animation uses the logo picture, with two 4 x 4 frames.
  s.image = "logo.png";
  s.frames.resize(2);
  for (auto& f : s.frames) f.w = f.h = 4;
  AddAsset("images/spin.xml", WriteAnimationXml(s));

  TAssetMap map;
  // Asset names are given without an extension; the loaded texture reports the .png file.
  ASSERT_TRUE(map.AddAsset("images/logo"));
  auto logo = TAssetMap::As<TTexture>(map.GetTexture("images/logo"));
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->FileName(), "images/logo.png");
  EXPECT_FALSE(logo->IsKindOf(TAnimatedTexture::TypeToken()));

  ASSERT_TRUE(map.AddAsset("images/spin"));
  auto spin = TAssetMap::As<TAnimatedTexture>(map.GetTexture("images/spin"));
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->GetFrameCount(), 2);

  // Loading with true must fail for the oversized picture.
  EXPECT_FALSE(map.AddAsset("images/wide", true)) << "over the size limit";
  // The ?slow suffix is passed to the loader, which then accepts the same picture as a plain
  // image.
  ASSERT_TRUE(map.AddAsset("images/wide?slow")) << "the flags reach the loader";
  EXPECT_TRUE(TAssetMap::As<TTexture>(map.GetTexture("images/wide"))->IsPlainImage());
}
