#include "kiv/core/widgets/TextShadow.h"

#include "engine/textures/Texture.h"
#include "kiv/core/display/TextureManager.h"

namespace KIV::Core {

std::shared_ptr<Lanternkit::TTexture> MakeTextShadow(Lanternkit::TTexture& picture, int radius) {
  if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0) return nullptr;
  int width = picture.GetWidth() + 2 * radius, height = picture.GetHeight() + 2 * radius;
  std::shared_ptr<Lanternkit::TTexture> shadow = Lanternkit::TTexture::Create(width, height, true);
  Texture::TextureManager& images = Texture::TextureManager::Instance();
  if (!shadow || !images.Copy(picture, *shadow, radius, radius)) return nullptr;
  // Two box passes each way come close to a gaussian of the same reach.
  int half = radius / 2 > 0 ? radius / 2 : 1;
  for (int round = 0; round < 2; ++round) images.BoxBlur(*shadow, half);
  // White with the blurred coverage: drawn tinted, it gives a shadow of any colour.
  auto white = Texture::TextureManager::Constant(255);
  if (!images.RemapChannels(*shadow, Texture::TextureManager::Identity(), white, white, white)) return nullptr;
  return shadow;
}

}  // namespace KIV::Core
