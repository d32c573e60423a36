// Packing frames into a sheet: placement without overlap, shared identical frames, registration
// points, the size limit, and byte-identical output for identical input.
#include <gtest/gtest.h>

#include "engine/textures/AnimationXml.h"
#include "engine/textures/ImageEncoder.h"
#include "engine/textures/SheetPacker.h"
#include "tests/textures/ImageFixtures.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

// Each size gives one Pattern frame with alpha, named f0, f1 and so on in order.
std::vector<TSheetFrame> Frames(std::initializer_list<std::pair<int, int>> sizes) {
  std::vector<TSheetFrame> frames;
  int n = 0;
  for (auto [w, h] : sizes) {
    TDecodedImage image = Pattern(w, h, true);
    // Pattern's pixel (0, 0) is always 0 (transparent black). Without this line, two frames of one
    // size would be identical and the packer would merge them. The blue byte now carries the frame
    // index.
    image.pixels[0] = 0xff000000u | static_cast<uint32_t>(n);  // every frame different
    TString name = "f";
    name += std::to_string(n++);
    frames.push_back({name, std::move(image)});
  }
  return frames;
}

// Rectangles are half-open, so frames that only touch do not overlap. For a at x 0 with w 10 and b
// at x 10, the test b.x < a.x + a.w is 10 < 10, which is false.
bool Overlap(const TAnimationFrame& a, const TAnimationFrame& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(SheetPacker, FramesLandWhereTheSequenceSays) {
  auto frames = Frames({{30, 40}, {64, 20}, {10, 10}, {50, 40}, {33, 17}});
  TSheetOptions options;
  options.name = "hero";
  TPackedSheet packed;
  TString error;
  // On failure, error holds the packer's message, which is printed with the assertion.
  ASSERT_TRUE(PackSheet(frames, options, packed, error)) << error;
  const auto& s = packed.sequence;
  EXPECT_EQ(s.name, "hero");
  EXPECT_EQ(s.image, "hero.png");
  EXPECT_EQ(s.width, packed.sheet.width);
  EXPECT_EQ(s.height, packed.sheet.height);
  ASSERT_EQ(s.frames.size(), frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto& f = s.frames[i];
    EXPECT_EQ(f.name, frames[i].name);
    EXPECT_EQ(f.w, frames[i].image.width);
    // Integer halving: the 33 x 17 frame expects registration (16, 8).
    EXPECT_EQ(f.regX, f.w / 2) << "the frame centre by default";
    EXPECT_EQ(f.regY, f.h / 2);
    ASSERT_LE(f.x + f.w, packed.sheet.width);
    ASSERT_LE(f.y + f.h, packed.sheet.height);
    // Every frame pixel must appear unchanged at its placed position in the sheet.
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x)
        ASSERT_EQ(packed.sheet.At(f.x + x, f.y + y), frames[i].image.At(x, y)) << f.name;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(f, s.frames[j])) << i << " and " << j;
  }
  EXPECT_EQ(s.script, DefaultAnimationScript(5));
  // The five frames cover 5141 pixels. The sheet, rounded up to powers of two, must stay within
  // 128 x 128.
  EXPECT_LE(NextPowerOfTwo(packed.sheet.width) * NextPowerOfTwo(packed.sheet.height), 128 * 128);
}

TEST(SheetPacker, IdenticalFramesShareOnePlace) {
  auto frames = Frames({{16, 16}, {16, 16}});
  // The copy has the same pixels as frame 0 under a new name. The packer must store it once but
  // still list it, at frame 0's position.
  frames.push_back(frames[0]);
  frames.back().name = "again";
  TSheetOptions options;
  options.name = "blink";
  // With fixed registration, every frame gets the given point, negative values included, instead
  // of its own centre.
  options.fixedRegistration = true;
  options.regX = 3;
  options.regY = -2;
  options.script = "function DoAnim() frames{1,3}; end";
  TPackedSheet packed;
  TString error;
  ASSERT_TRUE(PackSheet(frames, options, packed, error)) << error;
  EXPECT_EQ(packed.uniqueFrames, 2);
  const auto& f = packed.sequence.frames;
  EXPECT_EQ(f[2].x, f[0].x);
  EXPECT_EQ(f[2].y, f[0].y);
  EXPECT_EQ(f[2].name, "again");
  for (const auto& frame : f) {
    EXPECT_EQ(frame.regX, 3);
    EXPECT_EQ(frame.regY, -2);
  }
  EXPECT_EQ(packed.sequence.regX, 3);
  EXPECT_TRUE(packed.sequence.hasScript);
  EXPECT_EQ(packed.sequence.script, options.script);
}

TEST(SheetPacker, RefusesWhatCannotBeATexture) {
  TPackedSheet packed;
  TString error;
  TSheetOptions options;
  options.name = "x";
  // An empty frame list is refused.
  EXPECT_FALSE(PackSheet({}, options, packed, error));
  // A frame 1100 wide exceeds the 1024 x 1024 limit, and the message must say so.
  EXPECT_FALSE(PackSheet(Frames({{1100, 4}}), options, packed, error));
  EXPECT_NE(error.find("1024x1024"), TString::npos) << error;
  // Two 600-pixel sides never fit side by side within 1024, so three such squares cannot be
  // placed.
  EXPECT_FALSE(PackSheet(Frames({{600, 600}, {600, 600}, {600, 600}}), options, packed, error));
  std::vector<TSheetFrame> empty(1);
  // A single default-constructed frame is refused.
  EXPECT_FALSE(PackSheet(empty, options, packed, error));
  // Here 600 + 400 = 1000 fits in one row of 1024.
  EXPECT_TRUE(PackSheet(Frames({{600, 600}, {400, 600}}), options, packed, error)) << error;
}

// Packing the same frames twice must give byte-identical PNG sheets and identical XML.
TEST(SheetPacker, SameInputSameBytes) {
  auto frames = Frames({{20, 30}, {31, 7}, {5, 40}, {12, 12}, {20, 30}});
  TSheetOptions options;
  options.name = "run";
  TPackedSheet a, b;
  TString error;
  ASSERT_TRUE(PackSheet(frames, options, a, error));
  ASSERT_TRUE(PackSheet(frames, options, b, error));
  std::string pngA, pngB;
  ASSERT_TRUE(EncodePngImage(a.sheet, true, pngA));
  ASSERT_TRUE(EncodePngImage(b.sheet, true, pngB));
  EXPECT_EQ(pngA, pngB);
  EXPECT_EQ(WriteAnimationXml(a.sequence), WriteAnimationXml(b.sequence));
}
