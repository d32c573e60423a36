// Decoding each image format from memory: exact pixels for the lossless ones, alpha detection, and
// clean refusal of damaged, truncated and oversized data.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "engine/textures/ImageDecoder.h"
#include "tests/textures/ImageFixtures.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

// Largest absolute difference over all four 8-bit channels of each 32-bit pixel; b must have at
// least as many pixels as a.
int MaxChannelDifference(const TDecodedImage& a, const TDecodedImage& b) {
  int worst = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) -
                                       static_cast<int>((b.pixels[i] >> shift) & 0xff)));
  return worst;
}

bool Decode(const std::string& bytes, TDecodedImage& image, std::string& error) {
  return DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, error);
}

// Writes value as width big-endian bytes at offset at; for example, 20000 with width 4 gives 00 00
// 4E 20.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xff);
}

}  // namespace

TEST(ImageDecoder, LosslessFormatsGiveThePixelsBack) {
  struct Case {
    const char* name;
    std::string bytes;
    TImageFormat format;
    bool alpha;
  };
  // The odd size of 37 x 21 makes row and edge handling visible in the exact comparison.
  TDecodedImage withAlpha = Pattern(37, 21, true), opaque = Pattern(37, 21, false);
  Case cases[] = {
      {"PNG with alpha", EncodePng(withAlpha, true), TImageFormat::Png, true},
      {"PNG without alpha", EncodePng(opaque, false), TImageFormat::Png, false},
      {"JP2 with alpha", EncodeJpeg2000(withAlpha, false, true), TImageFormat::Jp2, true},
      {"JP2 without alpha", EncodeJpeg2000(opaque, false, false), TImageFormat::Jp2, false},
      {"J2K code stream", EncodeJpeg2000(withAlpha, true, true), TImageFormat::J2k, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    EXPECT_EQ(SniffImageFormat(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()), c.format);
    TDecodedImage image;
    std::string error;
    ASSERT_TRUE(Decode(c.bytes, image, error)) << error;
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 21);
    EXPECT_EQ(image.hasAlpha, c.alpha);
    // The lossless formats must match to the bit; each case is compared with the source picture it
    // was encoded from.
    EXPECT_EQ(MaxChannelDifference(image, c.alpha ? withAlpha : opaque), 0);
  }
}

TEST(ImageDecoder, JpegIsCloseAndOpaque) {
  TDecodedImage source = Solid(40, 24, 0xff3080c0u);
  TDecodedImage image;
  std::string error;
  ASSERT_TRUE(Decode(EncodeJpeg(source, 95), image, error)) << error;
  EXPECT_EQ(image.width, 40);
  EXPECT_EQ(image.height, 24);
  EXPECT_FALSE(image.hasAlpha);
  // JPEG is lossy, so each channel may differ by up to 4 at quality 95.
  EXPECT_LE(MaxChannelDifference(image, source), 4);
  // JPEG has no alpha, so every pixel must come back fully opaque.
  for (uint32_t p : image.pixels) ASSERT_EQ(p >> 24, 0xffu);
}

TEST(ImageDecoder, DamagedDataIsRefusedWithAReason) {
  TDecodedImage source = Pattern(64, 48, true);
  std::string files[] = {EncodePng(source, true), EncodeJpeg(source), EncodeJpeg2000(source, false, true),
                         EncodeJpeg2000(source, true, false)};
  for (const auto& file : files) {
    // Every cut keeps the signature but loses some of the picture data.
    for (size_t cut : {size_t{12}, file.size() / 3, file.size() / 2, file.size() - 16}) {
      SCOPED_TRACE(std::string(ImageFormatName(SniffImageFormat(reinterpret_cast<const uint8_t*>(file.data()), file.size()))) +
                   " cut at " + std::to_string(cut));
      TDecodedImage image;
      std::string error;
      EXPECT_FALSE(Decode(file.substr(0, cut), image, error));
      EXPECT_FALSE(error.empty());
      // A failed decode leaves no pixels behind, along with a non-empty reason.
      EXPECT_TRUE(image.pixels.empty());
    }
  }
  TDecodedImage image;
  std::string error;
  EXPECT_FALSE(Decode("GIF89a not supported", image, error));
  EXPECT_FALSE(Decode("", image, error));
  // A null pointer is refused even when a non-zero size is given.
  EXPECT_FALSE(DecodeImage(nullptr, 10, image, error));
}

TEST(ImageDecoder, OversizedHeadersAreRefusedBeforeDecoding) {
  std::string png = EncodePng(Solid(1, 1, 0xffffffffu), true);
  // After the 8-byte signature, the 4-byte chunk length and the 4-byte "IHDR" type, width sits at
  // 16 and height at 20.
  PutBigEndian(png, 16, 20000, 4);  // IHDR width
  PutBigEndian(png, 20, 20000, 4);  // IHDR height
  // The CRC covers the type and the 13 data bytes, 17 bytes from offset 12, and is stored right
  // after them at 29, so the chunk still checks out.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  PutBigEndian(png, 29, static_cast<uint32_t>(crc), 4);

  std::string jpeg = EncodeJpeg(Solid(8, 8, 0xff808080u));
  // After the 2-byte SOF0 marker come a 2-byte length and a 1-byte precision, so height sits at +5
  // and width at +7.
  size_t sof = jpeg.find("\xff\xc0", 2);
  ASSERT_NE(sof, std::string::npos);
  PutBigEndian(jpeg, sof + 5, 60000, 2);  // height
  PutBigEndian(jpeg, sof + 7, 60000, 2);  // width

  // Sizes within the limits, but far more than such short data can hold.
  std::string shortPng = png, shortJpeg = jpeg;
  // 4000 is within the 4096 limit, so these files must fail on their length rather than on their
  // size.
  PutBigEndian(shortPng, 16, 4000, 4);
  PutBigEndian(shortPng, 20, 4000, 4);
  crc = crc32(0, reinterpret_cast<const Bytef*>(shortPng.data() + 12), 17);
  PutBigEndian(shortPng, 29, static_cast<uint32_t>(crc), 4);
  PutBigEndian(shortJpeg, sof + 5, 4000, 2);
  PutBigEndian(shortJpeg, sof + 7, 4000, 2);

  struct Case {
    const std::string* file;
    const char* reason;
  } cases[] = {{&png, "size out of range"}, {&jpeg, "size out of range"}, {&shortPng, "too short"},
               {&shortJpeg, "too short"}};
  for (const auto& c : cases) {
    TDecodedImage image;
    std::string error;
    EXPECT_FALSE(Decode(*c.file, image, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // A JPEG-2000 code stream of 37 x 16000 pixels in 1 x 1 tiles: refused before OpenJPEG sets up
  // more than half a million tiles.
  std::string j2k = EncodeJpeg2000(Pattern(37, 21, false), true, false);
  ASSERT_EQ(j2k.substr(0, 4), "\xff\x4f\xff\x51");
  // Height 16000 with 1 x 1 tiles makes 37 * 16000 = 592,000 tiles.
  PutBigEndian(j2k, 12, 16000, 4);  // Ysiz
  PutBigEndian(j2k, 24, 1, 4);      // XTsiz
  PutBigEndian(j2k, 28, 1, 4);      // YTsiz
  TDecodedImage tiled;
  std::string tiledError;
  EXPECT_FALSE(Decode(j2k, tiled, tiledError));
  EXPECT_NE(tiledError.find("too many tiles"), std::string::npos) << tiledError;

  // Up to 4096 per side is accepted; one more on either side is refused, as is 16385 x 1 despite
  // its small area, and a zero side.
  EXPECT_TRUE(ImageSizeAcceptable(4096, 4096));
  EXPECT_FALSE(ImageSizeAcceptable(4097, 4096));
  EXPECT_FALSE(ImageSizeAcceptable(16385, 1));
  EXPECT_FALSE(ImageSizeAcceptable(0, 5));
}
