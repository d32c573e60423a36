// Texture sizes: both sides are powers of two and the image sits in the top-left corner.
#pragma once

namespace Lanternkit {

// Largest texture side a non-"slow" texture may have.
constexpr int kTextureSizeLimit = 1024;

struct TTextureSize {
  int width = 0, height = 0;
  bool operator==(const TTextureSize&) const = default;
};

// The smallest power of two not below n; 1 for n below 2.
int NextPowerOfTwo(int n);

// Some renderers take only square textures; ours do not, but the rule is kept switchable.
void SetSquareTexturesRequired(bool required);
bool SquareTexturesRequired();

// Plain images are never squared: they do not go to the renderer.
TTextureSize TextureSizeFor(int imageWidth, int imageHeight, bool plainImage);

}  // namespace Lanternkit
