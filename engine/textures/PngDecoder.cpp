// PNG through libpng's simplified API: any colour type and bit depth comes out as 8-bit BGRA.
#include <png.h>

#include <bit>
#include <cstring>

#include "engine/textures/ImageDecoder.h"

namespace Lanternkit {

static_assert(std::endian::native == std::endian::little, "BGRA bytes are read as 0xAARRGGBB words");

bool DecodePngImage(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error) {
  image = TDecodedImage{};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!data || !png_image_begin_read_from_memory(&png, data, size)) {
    error = png.message[0] ? png.message : "unreadable PNG header";
    png_image_free(&png);
    return false;
  }
  if (!ImageSizeAcceptable(png.width, png.height)) {
    error = "PNG size out of range";
    png_image_free(&png);
    return false;
  }
  // Even at one bit a pixel and deflate's best ratio (about 1032:1) the data cannot be shorter than
  // this; a header that claims more is refused before the picture's memory is allocated.
  uint64_t leastRaw = uint64_t{png.height} * (1 + (uint64_t{png.width} + 7) / 8);
  if (leastRaw > uint64_t{size} * 1032 + 1024) {
    error = "PNG data too short for its size";
    png_image_free(&png);
    return false;
  }
  bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_BGRA;
  std::vector<uint32_t> pixels(static_cast<size_t>(png.width) * png.height);
  if (!png_image_finish_read(&png, nullptr, pixels.data(), static_cast<png_int_32>(png.width * 4), nullptr)) {
    error = png.message[0] ? png.message : "corrupt PNG data";
    png_image_free(&png);
    return false;
  }
  png_image_free(&png);
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.hasAlpha = alpha;
  image.pixels = std::move(pixels);
  return true;
}

}  // namespace Lanternkit
