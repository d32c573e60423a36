/*
 * Keeps the process-wide name-to-asset cache as weak pointers, so lookups and the device-reset
 * passes only ever reach assets that someone else still holds. Find and the Live helper erase
 * expired entries when they meet them. ReleaseAll and RestoreAll act on strong copies taken
 * beforehand.
 */
#include "engine/assets/Asset.h"

#include <vector>

namespace Lanternkit {

TAssetManager& TAssetManager::Instance() {
  static TAssetManager manager;
  return manager;
}

std::shared_ptr<TAsset> TAssetManager::Find(const std::string& name) {
  auto it = assets_.find(name);
  if (it == assets_.end()) return nullptr;
  auto asset = it->second.lock();
  if (!asset) assets_.erase(it);  // a dead entry counts as absent
  return asset;
}

void TAssetManager::Store(const std::string& name, const std::shared_ptr<TAsset>& asset) {
  if (!asset) {
    assets_.erase(name);
    return;
  }
  assets_[name] = asset;
}

void TAssetManager::Remove(const std::string& name) { assets_.erase(name); }

// Takes strong references to the live assets and erases expired entries in the same pass. The
// copies keep each asset alive while the caller walks the list, even if a Release call drops other
// holders.
static std::vector<std::shared_ptr<TAsset>> Live(std::map<std::string, std::weak_ptr<TAsset>>& assets) {
  std::vector<std::shared_ptr<TAsset>> live;
  for (auto it = assets.begin(); it != assets.end();) {
    if (auto asset = it->second.lock()) {
      live.push_back(std::move(asset));
      ++it;
    } else {
      it = assets.erase(it);
    }
  }
  return live;
}

void TAssetManager::ReleaseAll() {
  for (auto& asset : Live(assets_)) asset->Release();
}

void TAssetManager::RestoreAll() {
  for (auto& asset : Live(assets_)) asset->Restore();
}

size_t TAssetManager::LiveCount() { return Live(assets_).size(); }

}  // namespace Lanternkit
