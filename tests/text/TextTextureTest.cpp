// Text drawn into a locked texture (0xAARRGGBB words), limited to the texture's image.
#include <gtest/gtest.h>

#include "engine/text/TextTexture.h"
#include "tests/text/TextFixture.h"

using namespace Lanternkit;
using namespace TextTests;

TEST_F(TextTest, DrawsIntoALockedTextureInItsWordFormat) {
  auto texture = TTexture::Create(20, 20, true);  // a 32 x 32 texture with a 20 x 20 image
  ASSERT_NE(texture, nullptr);
  auto text = TTextGraphic::Create("<font color='#FF8000'>aaa", 100, 100, 0, "fonts/box.mvec", 20, TColor{});
  text->SetReplaceMode();
  ASSERT_TRUE(DrawTextIntoTexture(*text, *texture, TTextDrawParams{}));
  uint32_t* pixels = nullptr;
  int pitch = 0;
  ASSERT_TRUE(texture->Lock(pixels, pitch));
  EXPECT_EQ(pixels[10 * pitch + 4], 0xFFFF8000u);  // inside the first "a"
  EXPECT_EQ(pixels[10 * pitch + 22], 0u);          // the third "a" lies past the image
  EXPECT_EQ(pixels[2 * pitch + 4], 0u);
  texture->Unlock();
}

TEST_F(TextTest, BlendKeepsTheTexturesAlpha) {
  auto texture = TTexture::Create(16, 16, true);
  uint32_t* pixels = nullptr;
  int pitch = 0;
  ASSERT_TRUE(texture->Lock(pixels, pitch));
  for (int i = 0; i < pitch * 16; ++i) pixels[i] = 0x400000FFu;  // blue, alpha 64
  texture->Unlock();
  auto text = TTextGraphic::Create("a", 100, 100, 0, "fonts/box.mvec", 20, TColor{1, 1, 1, 1});
  ASSERT_TRUE(DrawTextIntoTexture(*text, *texture, TTextDrawParams{}));
  ASSERT_TRUE(texture->Lock(pixels, pitch));
  EXPECT_EQ(pixels[10 * pitch + 4], 0x40FFFFFFu);
  EXPECT_EQ(pixels[10 * pitch + 12], 0x400000FFu);
  texture->Unlock();
}
