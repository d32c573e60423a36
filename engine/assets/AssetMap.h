// A named collection of assets that keeps them alive and loads them by name, guessing the file
// extension when the name has none. Used by the particle system, screens and preloading.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Types.h"

namespace Lanternkit {

enum class TAssetKind { Texture, AnimatedTexture, Sound, Script, Model };

// Loads (or finds in the asset cache) the asset of a file name; `query` is the text after "?" in the
// requested name (texture flags, for example). Null on failure. Each asset service registers its own.
using TAssetLoader = std::function<std::shared_ptr<TAsset>(const TString& fileName, const TString& query)>;

class TAssetMap {
 public:
  // Installs the loader of a kind (replacing an earlier one); an empty function removes it.
  static void RegisterLoader(TAssetKind kind, TAssetLoader loader);
  static bool HasLoader(TAssetKind kind);
  // The kind loaded for a file extension ("png", "anm", "ogg", ...), false when none.
  static bool KindOfExtension(const TString& extension, TAssetKind& kind);
  // The file an asset name stands for: the name itself when it exists, else the name with the first
  // of ".xml", ".anm", ".jpg", ".jp2", ".png", ".spx", ".ogg", ".mesh", ".lua" that exists; empty
  // when none does.
  static TString FindAssetFile(const TString& name);

  // Loads the asset and keeps it under the name as given ("\\" turned into "/", query dropped).
  bool AddAsset(const TString& name, bool silent = false);
  bool HasAsset(const TString& name) const;
  void RemoveAsset(const TString& name);
  void Clear() { assets_.clear(); }
  size_t Size() const { return assets_.size(); }

  // Textures include animated textures. On a miss with autoLoad set, the asset is added and looked up
  // again; a final miss logs (textures and sounds) and gives null.
  std::shared_ptr<TAsset> GetTexture(const TString& name);
  std::shared_ptr<TAsset> GetSound(const TString& name);
  std::shared_ptr<TAsset> GetScript(const TString& name);
  std::shared_ptr<TAsset> GetModel(const TString& name);

  template <class T>
  static std::shared_ptr<T> As(const std::shared_ptr<TAsset>& asset) {
    return asset && asset->IsKindOf(T::TypeToken()) ? std::static_pointer_cast<T>(asset) : nullptr;
  }

  bool autoLoad = false;

 private:
  struct Entry {
    TAssetKind kind;
    std::shared_ptr<TAsset> asset;
  };
  std::shared_ptr<TAsset> Get(const TString& name, bool (*accepts)(TAssetKind));

  std::map<TString, Entry> assets_;
};

}  // namespace Lanternkit
