// Loading a texture's picture through the file system: extension guessing, decoding, the separate or
// automatically merged alpha mask, the alpha decision and the texture size check.
#pragma once

#include <string>

#include "engine/core/Types.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/TextureSize.h"

namespace Lanternkit {

// Image files above this size are refused before reading.
constexpr long kMaxImageFileBytes = 64L << 20;

struct TImageRequest {
  TString file;  // without the "?" part
  TString mask;  // empty: no separate mask
  int flags = 0; // TTextureFlags
};

struct TLoadedImage {
  TDecodedImage image;
  TString file;          // the file actually read (after extension guessing)
  TString mask;          // the mask actually applied, or empty
  int flags = 0;         // the request's flags with the alpha decision made
  TTextureSize textureSize;
};

// False with the reason in `error` (one short phrase, for one log line).
bool LoadTextureImage(const TImageRequest& request, TLoadedImage& result, TString& error);

// The whole file through the file system, refusing files above kMaxImageFileBytes.
bool ReadImageBytes(const TString& name, std::string& bytes, TString& error);

// Alpha of each image pixel from the grey value of the mask pixel at the same place. Pixels the
// mask does not cover become transparent; `uncovered` tells whether there were any.
void MergeMask(TDecodedImage& image, const TDecodedImage& mask, bool& uncovered);
// Whether a mask of this size is applied to an image of that size.
bool MaskMatchesImage(int imageWidth, int imageHeight, int maskWidth, int maskHeight);

}  // namespace Lanternkit
