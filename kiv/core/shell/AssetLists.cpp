/*
 * Loads asset lists step by step and keeps a stack of loaded maps. A loader runs its list script
 * once in Start, collecting names and sound aliases, and each Step adds one name to the map. The
 * stack pairs each map with its aliases. It answers sound look-ups from the top map only,
 * resolving aliases from every entry.
 */
#include "kiv/core/shell/AssetLists.h"

#include <algorithm>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/script/LuaValue.h"
#include "engine/script/Script.h"
#include "engine/sound/Sound.h"

namespace KIV::Core {

namespace {

// A list has at most this many entries (a level needs a few hundred).
constexpr int kMaxEntries = 4096;

}  // namespace

AssetListLoader::AssetListLoader(Lanternkit::TAssetMap& map, std::string listPath)
    : map_(map), path_(std::move(listPath)) {}

void AssetListLoader::Start(Lanternkit::TScript* script) {
  if (started_) return;
  // Marked started before any check, so a missing file or script still ends as a done, empty list.
  started_ = true;
  if (path_.empty()) return;
  std::string text;
  if (!Lanternkit::FileExists(path_) || !Lanternkit::ReadWholeFile(path_, text, true)) {
    Lanternkit::LogPrintf("Asset list %s not found: nothing to load", path_.c_str());
    return;
  }
  if (!script) return;
  std::unique_ptr<Lanternkit::TLuaTable> globals{script->RunInOwnEnvironment(text, path_)};
  if (!globals) return;  // logged by the script host
  if (std::unique_ptr<Lanternkit::TLuaTable> list = globals->Table("assets")) {
    // Lua arrays start at 1. Reading stops at kMaxEntries, and non-string entries are skipped.
    for (int i = 1; i <= list->Length() && i <= kMaxEntries; ++i)
      if (list->FieldType(i) == LUA_TSTRING) names_.push_back(list->GetString(i));
  } else {
    Lanternkit::LogPrintf("Asset list %s sets no \"assets\" table", path_.c_str());
  }
  if (std::unique_ptr<Lanternkit::TLuaTable> aliases = globals->Table("soundAliases")) {
    aliases->ForEach([this](const Lanternkit::TLuaObjectWrapper& key, const Lanternkit::TLuaObjectWrapper& value) {
      if (key.IsString() && value.IsString()) aliases_[key.ToString()] = value.ToString();
    });
  }
}

bool AssetListLoader::Step() {
  if (!started_ || next_ >= names_.size()) return false;
  const std::string& name = names_[next_++];
  // A name already in the map is not added again, so a duplicate costs one look-up.
  if (!map_.HasAsset(name)) map_.AddAsset(name, false);  // a missing entry logs and is skipped
  // False once the last entry has been tried, which ends LoadAll's loop.
  return next_ < names_.size();
}

void AssetListLoader::LoadAll() {
  while (Step()) {
  }
}

std::shared_ptr<Lanternkit::TAssetMap> AssetListStack::Push() {
  auto map = std::make_shared<Lanternkit::TAssetMap>();
  maps_.push_back({map, {}});
  return map;
}

void AssetListStack::Remove(const std::shared_ptr<Lanternkit::TAssetMap>& map) {
  // Every entry holding this map goes, together with its aliases.
  std::erase_if(maps_, [&](const Entry& entry) { return entry.map == map; });
}

void AssetListStack::Clear() { maps_.clear(); }

void AssetListStack::AddAliases(const std::shared_ptr<Lanternkit::TAssetMap>& map,
                                const std::map<std::string, std::string>& aliases) {
  for (Entry& entry : maps_)
    if (entry.map == map) entry.aliases.insert(aliases.begin(), aliases.end());
}

std::string AssetListStack::ResolveAlias(const std::string& name) const {
  // Searched from the top, so a later list's alias wins. The result is not resolved a second time.
  for (auto entry = maps_.rbegin(); entry != maps_.rend(); ++entry)
    if (auto alias = entry->aliases.find(name); alias != entry->aliases.end()) return alias->second;
  return name;
}

std::shared_ptr<Lanternkit::TSound> AssetListStack::FindSound(const std::string& name) const {
  if (maps_.empty() || name.empty()) return nullptr;
  Lanternkit::TAssetMap& top = *maps_.back().map;
  std::string resolved = ResolveAlias(name);
  // Example: "audio/fx/win.ogg?group=1000" is looked up as "audio/fx/win.ogg".
  resolved = resolved.substr(0, resolved.find('?'));  // a list keeps its entries without their query
  // Looked up quietly: a name the list does not hold is found as a file by the caller.
  if (!top.HasAsset(resolved)) return nullptr;
  return Lanternkit::TAssetMap::As<Lanternkit::TSound>(top.GetSound(resolved));
}

}  // namespace KIV::Core
