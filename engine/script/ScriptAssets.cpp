/*
 * Registers a loader for script assets that fetches compiled code through the cache, with the
 * engine search path as LUA_PATH.
 */
#include "engine/script/ScriptAssets.h"

#include "engine/assets/AssetMap.h"
#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptCode.h"

namespace Lanternkit {

void RegisterScriptAssetLoader() {
  TAssetMap::RegisterLoader(TAssetKind::Script, [](const TString& file, const TString&) {
    TString error;
    auto code = TScriptCode::Get(file, TScript::GetSearchPath(), error);
    // A failed compile is logged and yields a null asset.
    if (!code) LogPrintf("Script asset %s does not compile: %s", file.c_str(), error.c_str());
    return std::static_pointer_cast<TAsset>(code);
  });
}

}  // namespace Lanternkit
