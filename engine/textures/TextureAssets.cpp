/*
 * Registers loaders that let asset maps build textures: a texture's query text is rejoined to its
 * file with "?" so that TTexture::Get parses its flags, while animated textures ignore the query.
 */
#include "engine/textures/TextureAssets.h"

#include "engine/assets/AssetMap.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/Texture.h"

namespace Lanternkit {

void RegisterTextureAssetLoaders() {
  TAssetMap::RegisterLoader(TAssetKind::Texture, [](const TString& file, const TString& query) {
    return std::static_pointer_cast<TAsset>(TTexture::Get(query.empty() ? file : file + "?" + query));
  });
  TAssetMap::RegisterLoader(TAssetKind::AnimatedTexture, [](const TString& file, const TString&) {
    return std::static_pointer_cast<TAsset>(TAnimatedTexture::Get(file));
  });
}

}  // namespace Lanternkit
