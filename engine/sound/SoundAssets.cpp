/*
 * Registers the Sound loader, which rejoins "file?query" and gets the sound in memory mode.
 */
#include "engine/sound/SoundAssets.h"

#include "engine/assets/AssetMap.h"
#include "engine/sound/Sound.h"

namespace Lanternkit {

void RegisterSoundAssetLoader() {
  TAssetMap::RegisterLoader(TAssetKind::Sound, [](const TString& file, const TString& query) {
    return std::static_pointer_cast<TAsset>(TSound::Get(query.empty() ? file : file + "?" + query, true));
  });
}

}  // namespace Lanternkit
