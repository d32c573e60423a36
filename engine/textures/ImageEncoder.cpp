/*
 * Writes a decoded 0xAARRGGBB picture into an in-memory PNG through libpng's simplified API,
 * either straight from its 32-bit words as BGRA or, without alpha, from a packed three-byte BGR
 * copy.
 */
#include "engine/textures/ImageEncoder.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace Lanternkit {

bool EncodePngImage(const TDecodedImage& image, bool withAlpha, std::string& bytes) {
  bytes.clear();
  if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = withAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  const void* pixels = image.pixels.data();
  png_int_32 stride = image.width * 4;
  std::vector<uint8_t> bgr;
  if (!withAlpha) {
    bgr.resize(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      uint32_t p = image.pixels[i];
      // Each word is split low byte first, so 0x80112233 becomes the bytes 0x33, 0x22, 0x11 (blue,
      // green, red) and its 0x80 alpha is dropped.
      bgr[i * 3] = static_cast<uint8_t>(p & 0xff);
      bgr[i * 3 + 1] = static_cast<uint8_t>((p >> 8) & 0xff);
      bgr[i * 3 + 2] = static_cast<uint8_t>((p >> 16) & 0xff);
    }
    pixels = bgr.data();
    stride = image.width * 3;
  }
  png_alloc_size_t size = 0;
  // The first call has no buffer and only reports the size needed. The second call writes into a
  // string of that size, and the string is then trimmed to the size actually written.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels, stride, nullptr) || size == 0) {
    png_image_free(&png);
    return false;
  }
  bytes.resize(size);
  bool ok = png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, stride, nullptr) != 0;
  png_image_free(&png);
  bytes.resize(ok ? size : 0);
  return ok;
}

}  // namespace Lanternkit
