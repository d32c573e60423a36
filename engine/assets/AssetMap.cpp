/*
 * Maps requested names to loaded assets held by strong pointers, and hands loading to per-kind
 * loader functions kept in a process-wide table. A request gets '/' separators and loses its '?'
 * query, then FindAssetFile resolves it to an existing file. The file's extension picks the kind,
 * and that kind's loader is called with the file name and the query. Get lookups accept only the
 * kinds their predicate allows, and with autoLoad set they try a load on a miss.
 */
#include "engine/assets/AssetMap.h"

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"

namespace Lanternkit {

namespace {

// A function-local static means the table exists before the first RegisterLoader call, whatever
// the order of static initialization.
std::map<TAssetKind, TAssetLoader>& Loaders() {
  static std::map<TAssetKind, TAssetLoader> loaders;
  return loaders;
}

TString WithSlashes(TString name) {
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  return name;
}

// Takes the text after the last dot, passed through NormalizeLogicalName. A dot followed later by
// '/' belongs to a folder, so "a.b/c" gives empty while "dir/c.PNG" gives the normalized "PNG".
TString LowerExtension(const TString& fileName) {
  size_t dot = fileName.rfind('.');
  if (dot == TString::npos || fileName.find('/', dot) != TString::npos) return {};
  return NormalizeLogicalName(fileName.substr(dot + 1));
}

bool IsTexture(TAssetKind kind) { return kind == TAssetKind::Texture || kind == TAssetKind::AnimatedTexture; }
bool IsSound(TAssetKind kind) { return kind == TAssetKind::Sound; }
bool IsScript(TAssetKind kind) { return kind == TAssetKind::Script; }
bool IsModel(TAssetKind kind) { return kind == TAssetKind::Model; }

}  // namespace

void TAssetMap::RegisterLoader(TAssetKind kind, TAssetLoader loader) {
  if (loader)
    Loaders()[kind] = std::move(loader);
  else
    Loaders().erase(kind);
}

bool TAssetMap::HasLoader(TAssetKind kind) { return Loaders().count(kind) != 0; }

bool TAssetMap::KindOfExtension(const TString& extension, TAssetKind& kind) {
  static const std::map<TString, TAssetKind> kinds = {
      {"jpg", TAssetKind::Texture},         {"png", TAssetKind::Texture}, {"jp2", TAssetKind::Texture},
      {"xml", TAssetKind::AnimatedTexture}, {"anm", TAssetKind::AnimatedTexture},
      {"ogg", TAssetKind::Sound},           {"spx", TAssetKind::Sound},   {"lua", TAssetKind::Script},
      {"mesh", TAssetKind::Model}};
  auto it = kinds.find(NormalizeLogicalName(extension));
  if (it == kinds.end()) return false;
  kind = it->second;
  return true;
}

TString TAssetMap::FindAssetFile(const TString& name) {
  if (FileExists(name)) return name;
  // The extensions are tried in this fixed order, so with both "logo.xml" and "logo.png" present,
  // "logo" resolves to the animated texture.
  for (const char* extension : {".xml", ".anm", ".jpg", ".jp2", ".png", ".spx", ".ogg", ".mesh", ".lua"}) {
    TString candidate = name + extension;
    if (FileExists(candidate)) return candidate;
  }
  return {};
}

bool TAssetMap::AddAsset(const TString& requested, bool silent) {
  TString name = WithSlashes(requested);
  TString query;
  size_t mark = name.find('?');
  // Everything after the first '?' goes to the loader as the query, but the map key drops it. So
  // "a.png?x" and "a.png?y" share one entry, and the later load replaces the earlier one.
  if (mark != TString::npos) {
    query = name.substr(mark + 1);
    name.resize(mark);
  }
  TString fileName = FindAssetFile(name);
  if (fileName.empty()) {
    if (!silent)
      LogPrintf("TAssetMap::AddAsset: Failed to find asset %s with any standard extension (jpg/jp2/png/anm/xml/ogg/mesh)",
                name.c_str());
    return false;
  }
  TAssetKind kind;
  std::shared_ptr<TAsset> asset;
  // An unknown extension or a kind with no registered loader leaves asset null, and is reported
  // just like a loader failure.
  if (KindOfExtension(LowerExtension(fileName), kind)) {
    auto loader = Loaders().find(kind);
    if (loader != Loaders().end()) asset = loader->second(fileName, query);
  }
  if (!asset) {
    if (!silent) LogPrintf("TAssetMap::AddAsset: Error loading %s", fileName.c_str());
    return false;
  }
  // The key is the requested name, not the resolved file name, so a later Get of the same bare
  // name finds this entry.
  assets_[name] = {kind, std::move(asset)};
  return true;
}

bool TAssetMap::HasAsset(const TString& name) const { return assets_.count(WithSlashes(name)) != 0; }

void TAssetMap::RemoveAsset(const TString& name) { assets_.erase(WithSlashes(name)); }

std::shared_ptr<TAsset> TAssetMap::Get(const TString& requested, bool (*accepts)(TAssetKind)) {
  TString name = WithSlashes(requested);
  auto it = assets_.find(name);
  // With autoLoad set, an entry of the wrong kind also triggers a load, which may replace it under
  // the same name. The kind is checked again before returning.
  if ((it == assets_.end() || !accepts(it->second.kind)) && autoLoad) {
    AddAsset(name, false);
    it = assets_.find(name);
  }
  return it != assets_.end() && accepts(it->second.kind) ? it->second.asset : nullptr;
}

std::shared_ptr<TAsset> TAssetMap::GetTexture(const TString& name) {
  auto asset = Get(name, IsTexture);
  if (!asset) LogPrintf("Texture asset not found: %s (auto load set to %s)", name.c_str(), autoLoad ? "true" : "false");
  return asset;
}

std::shared_ptr<TAsset> TAssetMap::GetSound(const TString& name) {
  auto asset = Get(name, IsSound);
  if (!asset) LogPrintf("Sound asset not found: %s", name.c_str());
  return asset;
}

std::shared_ptr<TAsset> TAssetMap::GetScript(const TString& name) { return Get(name, IsScript); }

std::shared_ptr<TAsset> TAssetMap::GetModel(const TString& name) { return Get(name, IsModel); }

}  // namespace Lanternkit
