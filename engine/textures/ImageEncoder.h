// PNG encoding of 0xAARRGGBB pictures (sprite sheets made by the tools, test pictures). The output
// depends only on the pixels, so the same picture always gives the same bytes.
#pragma once

#include <string>

#include "engine/textures/ImageDecoder.h"

namespace Lanternkit {

// With `withAlpha` false the alpha channel is left out of the file.
bool EncodePngImage(const TDecodedImage& image, bool withAlpha, std::string& bytes);

}  // namespace Lanternkit
