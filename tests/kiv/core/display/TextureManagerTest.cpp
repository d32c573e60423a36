// The image operations behind generated pictures such as text shadows: channel tables, clipping,
// the box blur and copying, on small textures whose every pixel is checked.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/textures/Texture.h"
#include "kiv/core/display/TextureManager.h"
#include "tests/textures/TextureTestBase.h"

namespace {

using KIV::Core::Texture::TextureManager;
using Lanternkit::TEdgeRect;
using Lanternkit::TTexture;

class TextureManagerTest : public TextureTestBase {
 protected:
  // Pixels are given row by row, width x height of them; rows in the texture are addressed through
  // the pitch from Lock rather than through the width.
  std::shared_ptr<TTexture> Make(int width, int height, const std::vector<uint32_t>& pixels) {
    auto texture = TTexture::Create(width, height, true);
    uint32_t* data = nullptr;
    int pitch = 0;
    EXPECT_TRUE(texture->Lock(data, pitch));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) data[y * pitch + x] = pixels[static_cast<size_t>(y) * width + x];
    texture->Unlock();
    return texture;
  }
  // If Lock fails, Read returns an empty vector, which then fails any comparison with expected
  // pixels.
  std::vector<uint32_t> Read(TTexture& texture) {
    uint32_t* data = nullptr;
    int pitch = 0;
    std::vector<uint32_t> pixels;
    if (!texture.Lock(data, pitch)) return pixels;
    for (int y = 0; y < texture.GetHeight(); ++y)
      for (int x = 0; x < texture.GetWidth(); ++x) pixels.push_back(data[y * pitch + x]);
    texture.Unlock();
    return pixels;
  }
  TextureManager& images = TextureManager::Instance();
};

TEST_F(TextureManagerTest, ChannelTablesRemapEachChannelOnItsOwn) {
  auto texture = Make(2, 1, {0x80102030u, 0xff000000u});
  TextureManager::ChannelTable inverted{};
  for (int i = 0; i < 256; ++i) inverted[i] = static_cast<uint8_t>(255 - i);
  // The tables go alpha, red, green, blue: 0x80102030 keeps alpha 0x80, red 0x10 becomes 0xef,
  // green becomes 7 and blue stays 0x30.
  ASSERT_TRUE(images.RemapChannels(*texture, TextureManager::Identity(), inverted, TextureManager::Constant(7),
                                   TextureManager::Identity()));
  EXPECT_EQ(Read(*texture), (std::vector<uint32_t>{0x80ef0730u, 0xffff0700u}));
}

TEST_F(TextureManagerTest, ClipKeepsTheRectangleOnTheTexture) {
  auto texture = Make(10, 5, std::vector<uint32_t>(50, 0));
  struct Case {
    TEdgeRect in, out;
  };
  // Rectangles are left, top, right, bottom, clipped to 0..10 by 0..5. One lying wholly past the
  // right edge, or one with no width, becomes empty.
  for (const Case& c : {Case{{2, 1, 4, 3}, {2, 1, 4, 3}}, Case{{-3, -2, 4, 9}, {0, 0, 4, 5}},
                        Case{{8, 4, 20, 20}, {8, 4, 10, 5}}, Case{{11, 0, 15, 5}, {}}, Case{{3, 3, 3, 4}, {}}}) {
    EXPECT_EQ(images.ClipRect(*texture, c.in), c.out) << c.in.left << "," << c.in.top << "," << c.in.right;
  }
}

TEST_F(TextureManagerTest, BoxBlurAveragesAlongRowsThenColumnsWithBlackBeyondTheEdges) {
  // One white opaque pixel in the middle of a 3 x 3 transparent picture, radius 1: every pixel
  // becomes a ninth of it (integer division after each pass: 255 / 3 = 85, 85 / 3 = 28).
  std::vector<uint32_t> pixels(9, 0);
  pixels[4] = 0xffffffffu;
  auto texture = Make(3, 3, pixels);
  ASSERT_TRUE(images.BoxBlur(*texture, 1));
  // Black beyond the edges still counts in the average: the row pass gives 85 only in the middle
  // row, and the column pass gives 85 / 3 = 28 (0x1c) everywhere, corners included, in every
  // channel.
  EXPECT_EQ(Read(*texture), std::vector<uint32_t>(9, 0x1c1c1c1cu));
  auto untouched = Make(2, 1, {0x12345678u, 0x9abcdef0u});
  // A radius of 0 still succeeds and leaves every pixel as it was.
  ASSERT_TRUE(images.BoxBlur(*untouched, 0));
  EXPECT_EQ(Read(*untouched), (std::vector<uint32_t>{0x12345678u, 0x9abcdef0u}));
}

TEST_F(TextureManagerTest, CopyPlacesTheSourceAtAnOffsetAndLeavesOutWhatFallsOff) {
  auto source = Make(2, 2, {1, 2, 3, 4});
  auto destination = Make(3, 3, std::vector<uint32_t>(9, 9));
  // At offset (2, -1) only source pixel (0, 1), value 3, lands on the destination, at (2, 0); the
  // other three fall off.
  ASSERT_TRUE(images.Copy(*source, *destination, 2, -1));
  EXPECT_EQ(Read(*destination), (std::vector<uint32_t>{9, 9, 3, 9, 9, 9, 9, 9, 9}));
  // Copying a texture onto itself is refused.
  EXPECT_FALSE(images.Copy(*destination, *destination, 0, 0)) << "a texture onto itself";
  // A copy that lands wholly off the destination still succeeds and changes nothing.
  ASSERT_TRUE(images.Copy(*source, *destination, 5, 5)) << "entirely off: nothing to do";
  EXPECT_EQ(Read(*destination)[8], 9u);
}

}  // namespace
