/*
 * Picks padded power-of-two texture sizes, square or not according to one switch shared by all
 * callers.
 */
#include "engine/textures/TextureSize.h"

#include <algorithm>

namespace Lanternkit {

static bool gSquareOnly = false;

int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

void SetSquareTexturesRequired(bool required) { gSquareOnly = required; }
bool SquareTexturesRequired() { return gSquareOnly; }

TTextureSize TextureSizeFor(int imageWidth, int imageHeight, bool plainImage) {
  if (plainImage || !gSquareOnly) return {NextPowerOfTwo(imageWidth), NextPowerOfTwo(imageHeight)};
  // Example: 300x200 gives 512x512.
  int side = NextPowerOfTwo(std::max(imageWidth, imageHeight));
  return {side, side};
}

}  // namespace Lanternkit
