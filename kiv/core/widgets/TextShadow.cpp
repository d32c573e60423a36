#include "kiv/core/widgets/TextShadow.h"

#include <cstdint>
#include <vector>

#include "engine/textures/Texture.h"

namespace KIV::Core {

namespace {

// One box-blur pass along rows (step 1) or columns (step = width) with a running sum.
void BoxBlurPass(const std::vector<int>& in, std::vector<int>& out, int width, int height, int radius, bool rows) {
  int lines = rows ? height : width, length = rows ? width : height;
  int stride = rows ? 1 : width, lineStep = rows ? width : 1;
  int span = 2 * radius + 1;
  for (int line = 0; line < lines; ++line) {
    const int base = line * lineStep;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
      if (i >= 0 && i < length) sum += in[base + i * stride];
    for (int i = 0; i < length; ++i) {
      out[base + i * stride] = sum / span;
      int leaving = i - radius, entering = i + radius + 1;
      if (leaving >= 0) sum -= in[base + leaving * stride];
      if (entering < length) sum += in[base + entering * stride];
    }
  }
}

}  // namespace

std::shared_ptr<Lanternkit::TTexture> MakeTextShadow(Lanternkit::TTexture& picture, int radius) {
  int sourceWidth = picture.GetWidth(), sourceHeight = picture.GetHeight();
  int width = sourceWidth + 2 * radius, height = sourceHeight + 2 * radius;
  uint32_t* pixels = nullptr;
  int pitch = 0;
  if (sourceWidth <= 0 || sourceHeight <= 0 || !picture.Lock(pixels, pitch) || !pixels) return nullptr;
  std::vector<int> alpha(static_cast<size_t>(width) * height, 0), scratch(alpha.size(), 0);
  for (int y = 0; y < sourceHeight; ++y)
    for (int x = 0; x < sourceWidth; ++x)
      alpha[static_cast<size_t>(y + radius) * width + x + radius] = static_cast<int>(pixels[y * pitch + x] >> 24);
  picture.Unlock();

  // Two box passes each way come close to a gaussian of the same reach.
  int half = radius / 2 > 0 ? radius / 2 : 1;
  for (int round = 0; round < 2; ++round) {
    BoxBlurPass(alpha, scratch, width, height, half, true);
    BoxBlurPass(scratch, alpha, width, height, half, false);
  }

  std::shared_ptr<Lanternkit::TTexture> shadow = Lanternkit::TTexture::Create(width, height, true);
  if (!shadow || !shadow->Lock(pixels, pitch) || !pixels) return nullptr;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[y * pitch + x] = (static_cast<uint32_t>(alpha[static_cast<size_t>(y) * width + x]) << 24) | 0x00ffffffu;
  shadow->Unlock();
  return shadow;
}

}  // namespace KIV::Core
