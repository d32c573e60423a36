// Test pictures made in code and encoded with the same libraries the game decodes with.
#pragma once

#include <cstdint>
#include <string>

#include "engine/textures/ImageDecoder.h"

namespace TextureFixtures {

using Lanternkit::TDecodedImage;

// 0xAARRGGBB
TDecodedImage Solid(int width, int height, uint32_t argb);
// A picture where every pixel differs: red follows x, green follows y, blue and alpha mix both.
TDecodedImage Pattern(int width, int height, bool withAlpha);
// A grey ramp from left (black) to right (white).
TDecodedImage GreyRamp(int width, int height);

std::string EncodePng(const TDecodedImage& image, bool withAlpha);
std::string EncodeJpeg(const TDecodedImage& image, int quality = 95, bool progressive = false);
// Lossless JPEG-2000: a JP2 file, or a raw J2K code stream.
std::string EncodeJpeg2000(const TDecodedImage& image, bool rawCodestream, bool withAlpha);

}  // namespace TextureFixtures
