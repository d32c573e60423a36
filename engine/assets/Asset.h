// Shared, cached assets (textures, animated textures, sounds, compiled scripts): one live instance
// per name while anybody holds it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Lanternkit {

// Class identity for IsKindOf: the address of a per-class function.
using TAssetTypeToken = const void*;

#define LK_ASSET_TYPE(ClassName, BaseName)                                                        \
 public:                                                                                          \
  static TAssetTypeToken TypeToken() {                                                            \
    static const char token = 0;                                                                  \
    return &token;                                                                                \
  }                                                                                               \
  const char* GetClassName() const override { return #ClassName; }                               \
  bool IsKindOf(TAssetTypeToken type) const override { return type == TypeToken() || BaseName::IsKindOf(type); }

class TAsset : public std::enable_shared_from_this<TAsset> {
 public:
  static TAssetTypeToken TypeToken() {
    static const char token = 0;
    return &token;
  }
  virtual const char* GetClassName() const { return "TAsset"; }
  virtual bool IsKindOf(TAssetTypeToken type) const { return type == TypeToken(); }
  virtual ~TAsset() = default;
  // Device resources (textures on the graphics card) are dropped and re-created around a device reset.
  virtual void Release() {}
  virtual void Restore() {}
};

// Weak cache by name: never keeps an asset alive.
class TAssetManager {
 public:
  static TAssetManager& Instance();

  std::shared_ptr<TAsset> Find(const std::string& name);
  template <class T>
  std::shared_ptr<T> FindAs(const std::string& name) {
    auto asset = Find(name);
    return asset && asset->IsKindOf(T::TypeToken()) ? std::static_pointer_cast<T>(asset) : nullptr;
  }
  void Store(const std::string& name, const std::shared_ptr<TAsset>& asset);
  void Remove(const std::string& name);
  // Calls Release or Restore on every live asset.
  void ReleaseAll();
  void RestoreAll();
  size_t LiveCount();

 private:
  TAssetManager() = default;
  std::map<std::string, std::weak_ptr<TAsset>> assets_;
};

}  // namespace Lanternkit
