/*
 * Picks an image decoder by the data's leading bytes rather than by its name, and gives each
 * format a name for messages. It also holds the size test for the limits kMaxImageSide and
 * kMaxImagePixels.
 */
#include "engine/textures/ImageDecoder.h"

#include <cstring>

namespace Lanternkit {

static bool StartsWith(const uint8_t* data, size_t size, const void* signature, size_t length) {
  // The size test comes first, so short data is never read past its end.
  return size >= length && std::memcmp(data, signature, length) == 0;
}

TImageFormat SniffImageFormat(const uint8_t* data, size_t size) {
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  static const uint8_t kJpeg[] = {0xff, 0xd8, 0xff};
  static const uint8_t kJp2[] = {0, 0, 0, 0x0c, 'j', 'P', ' ', ' ', 0x0d, 0x0a, 0x87, 0x0a};
  static const uint8_t kJ2k[] = {0xff, 0x4f, 0xff, 0x51};
  // Signatures are tried in order, and the first match wins.
  if (!data) return TImageFormat::Unknown;
  if (StartsWith(data, size, kPng, sizeof kPng)) return TImageFormat::Png;
  if (StartsWith(data, size, kJpeg, sizeof kJpeg)) return TImageFormat::Jpeg;
  if (StartsWith(data, size, kJp2, sizeof kJp2)) return TImageFormat::Jp2;
  if (StartsWith(data, size, kJ2k, sizeof kJ2k)) return TImageFormat::J2k;
  return TImageFormat::Unknown;
}

const char* ImageFormatName(TImageFormat format) {
  switch (format) {
    case TImageFormat::Png: return "PNG";
    case TImageFormat::Jpeg: return "JPEG";
    case TImageFormat::Jp2: return "JP2";
    case TImageFormat::J2k: return "J2K";
    default: return "unknown";
  }
}

bool ImageSizeAcceptable(int64_t width, int64_t height) {
  // The product is taken in 64 bits after each side is capped, so it cannot overflow. For example,
  // 16384 by 1024 is exactly the pixel limit and passes, while 16384 by 1025 fails.
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

// The image is emptied first, so a caller sees an empty image when the format is not recognised.
bool DecodeImage(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error) {
  image = TDecodedImage{};
  switch (SniffImageFormat(data, size)) {
    case TImageFormat::Png: return DecodePngImage(data, size, image, error);
    case TImageFormat::Jpeg: return DecodeJpegImage(data, size, image, error);
    case TImageFormat::Jp2:
    case TImageFormat::J2k: return DecodeJpeg2000Image(data, size, image, error);
    default:
      error = "not a PNG, JPEG or JPEG-2000 image";
      return false;
  }
}

}  // namespace Lanternkit
