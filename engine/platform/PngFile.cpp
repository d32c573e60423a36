/*
 * Reads, writes and compares whole RGBA8 images through libpng's simplified png_image interface.
 * Reading from a file and from memory goes through one shared finishing step, which forces RGBA
 * output, bounds the size and leaves an empty image on any failure.
 */
#include "engine/platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

namespace Lanternkit {

bool WritePngFile(const std::string& path, const TRgbaImage& image) {
  // A pixel buffer shorter than width × height × 4 bytes is refused rather than read past.
  if (image.Empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // Writing to a side file and then renaming it means path holds either its old contents or a
  // complete image, never a partial one; a failed write removes the side file.
  std::string temporary = path + ".tmp";
  bool ok = png_image_write_to_file(&png, temporary.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
  png_image_free(&png);
  if (!ok) {
    std::remove(temporary.c_str());
    return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

static bool FinishRead(png_image& png, TRgbaImage& image) {
  png.format = PNG_FORMAT_RGBA;
  // Refuse absurd sizes before allocating (a header can claim anything).
  if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
    png_image_free(&png);
    return false;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    image = TRgbaImage{};
    return false;
  }
  return true;
}

bool ReadPngFile(const std::string& path, TRgbaImage& image) {
  image = TRgbaImage{};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  return FinishRead(png, image);
}

bool DecodePng(const uint8_t* data, size_t size, TRgbaImage& image) {
  image = TRgbaImage{};
  if (!data || size == 0) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return false;
  return FinishRead(png, image);
}

TImageDifference CompareImages(const TRgbaImage& a, const TRgbaImage& b, int tolerance) {
  TImageDifference d;
  // On a size mismatch the other fields stay zero.
  if (a.width != b.width || a.height != b.height) {
    d.sizeMismatch = true;
    return d;
  }
  size_t count = static_cast<size_t>(a.width) * a.height;
  for (size_t i = 0; i < count; ++i) {
    int worst = 0;
    // Bytes are promoted to int before subtracting, so 190 against 200 gives 10, not a wrapped
    // value.
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.pixels[i * 4 + c] - b.pixels[i * 4 + c]));
    d.maxChannelDelta = std::max(d.maxChannelDelta, worst);
    if (worst > tolerance) ++d.pixelsOverTolerance;
  }
  return d;
}

}  // namespace Lanternkit
