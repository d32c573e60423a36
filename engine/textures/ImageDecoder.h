// Decoding of PNG, JPEG and JPEG-2000 images from memory into 32-bit pixels. The format is picked by
// the file's signature, so a misnamed file still decodes. Every decoder refuses absurd sizes before
// allocating and never exits or aborts on bad data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Lanternkit {

// Pixels are 32-bit words 0xAARRGGBB (bytes blue, green, red, alpha in memory), rows top to bottom,
// no padding.
struct TDecodedImage {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<uint32_t> pixels;

  bool Empty() const { return width <= 0 || height <= 0; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

enum class TImageFormat { Unknown, Png, Jpeg, Jp2, J2k };

TImageFormat SniffImageFormat(const uint8_t* data, size_t size);
const char* ImageFormatName(TImageFormat format);

// Largest accepted image: each side and the pixel count. A header claiming more is refused before
// any pixel memory is allocated.
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = 16 * 1024 * 1024;
bool ImageSizeAcceptable(int64_t width, int64_t height);

// False with a short reason in `error` when the data is not a decodable image.
bool DecodeImage(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error);

bool DecodePngImage(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error);
bool DecodeJpegImage(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error);
bool DecodeJpeg2000Image(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error);

}  // namespace Lanternkit
